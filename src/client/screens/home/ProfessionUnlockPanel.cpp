/*
 * Draws two screens over the same technology data: a list of unlocked unit technologies, and the
 * level tree of one of them, opened from a row's detail click. Rows of both kinds share the
 * profession previews and the upgrade call. An upgrade goes through the player data and is then
 * saved; both panels redraw on the TechnologyChange event, so no row updates itself after a click.
 * The current level is read afresh at each draw and decides a row's state, price and button.
 */
#include "client/screens/home/ProfessionUnlockPanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/Widgets.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/common/RoleSimpleInfoPanel.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/RoomConfig.h"
#include "core/DebugInfo.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "world/MainGame.h"
#include "world/WorldUtils.h"

namespace Varnok::Client {

namespace {

// Without a player the level counts as 0, so a row can still be drawn.
int32_t CurLevel(int32_t techId) {
    const auto& player = Base::MainGame::playerData;
    return player ? player->shipData->GetTechnologyCurLevel(techId) : 0;
}

}  // namespace

void ProfessionPreviewItem::DrawToDo(const Config::ProfessionConfig* const& profession) {
    if (!profession) return;
    if (nameText) nameText->SetText(profession->GetDisplayName());
    const std::string portrait = profession->GetPortrait(-1);
    // When the profession names no portrait or the image is not found, the icon keeps the sprite
    // it had.
    if (const auto* sprite = portrait.empty() ? nullptr : ResourceManager::Instance().GetUnitImage(portrait, true))
        icon->SetSprite(sprite);
}

void ProfessionLevelItemBase::DrawProfessions(const std::vector<int32_t>& professionIds) {
    // The list is made on the first draw and kept, so later draws only refill it.
    if (!unlockUnits_) unlockUnits_ = UIList<const Config::ProfessionConfig*, ProfessionPreviewItem>::Create(unlockUnitLstRoot, false);
    std::vector<const Config::ProfessionConfig*> professions;
    // An id without a config row is dropped, so there may be fewer previews than ids.
    for (int32_t id : professionIds)
        if (const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(id)) professions.push_back(row);
    unlockUnits_->Init(professions, nullptr, [](const Config::ProfessionConfig* const& profession, ProfessionPreviewItem*) {
        HandleOnClickProfessionPreview(profession);
    });
}

void ProfessionLevelItemBase::HandleOnClickProfessionPreview(const Config::ProfessionConfig* profession) {
    if (!profession) return;
    // The popup shows an adventurer generated for this click, not one of the player's own.
    auto sample = Base::Utils::GetAdventurer(*profession, 1, 1, true);
    UIManager::Instance().Open<RoleSimpleInfoPanel>({sample}, true);
}

void ProfessionLevelItemBase::Upgrade(int32_t techId) {
    const auto& player = Base::MainGame::playerData;
    // A missing player and a refused upgrade give the same hint, and neither saves.
    if (!player || !player->UpgradeTechnology(techId)) {
        GameHelper::ShowHint("物资不足！");
        return;
    }
    // The price is gone from the store: keep the paid level even if the game stops now.
    ClientCore::Instance().SavePlayerData();
}

void ProfessionUnlockItem::DrawToDo(const Config::RoomConfig* const& row) {
    if (!row) return;
    const int32_t cur = CurLevel(row->ID);
    nameText->SetText(Common::StrFormat("{0} Lv.{1}", row->GetDisplayName(), cur));
    // At the maximum level there is no next level to look up, so the price, the button and the
    // lookup below are all skipped. With a maximum of 5, level 4 is open and level 5 is not.
    const bool open = cur != row->GetMaxLevel();
    upgradeObj->SetActive(open);
    costRoot->gameObject()->SetActive(open);
    stateSelect->SetSelectIdx(open ? Open : AtMaximum);
    if (!open) {
        // Nothing is left to unlock: the row shows no professions.
        DrawProfessions({});
        return;
    }
    // The row previews the level to be bought, not the one owned: at level 2 it shows the price
    // and professions of level 3.
    const auto& next = Base::Utils::GetTechnologyNextLevelConfig(row->ID);
    costRoot->Init(next.levelUpData.items);
    DrawProfessions(next.unlockUnitLst);
}

void ProfessionUnlockItem::ClickDetail() {
    if (data) UIManager::Instance().Open<ProfessionTreePanel>({data});
}

void ProfessionUnlockItem::ClickUpgrade() {
    if (data) Upgrade(data->ID);
}

void ProfessionUnlockPanel::OnOpen() {
    if (!uiLst_) uiLst_ = UIList<const Config::RoomConfig*, ProfessionUnlockItem>::Create(roomLstRoot, false);
    Refresh();
}

void ProfessionUnlockPanel::AddListeners() {
    AddListener(Base::EEvent::TechnologyChange, [this](const Base::MsgParam&) { Refresh(); });
}

void ProfessionUnlockPanel::Refresh() {
    const auto& player = Base::MainGame::playerData;
    // Without a player the list is filled with nothing, which clears rows drawn earlier.
    uiLst_->Init(player ? player->GetUnlockedTechnologyLst(Base::ETechnologyType::Unit) : std::vector<const Config::RoomConfig*>{});
}

void ProfessionTreeItem::DrawToDo(const Config::TechnologyLevelData* const& levelData) {
    if (!config || !levelData || config->levelLst.empty()) return;
    // The level number is the entry's index in levelLst, found by pointer subtraction. The pointer
    // must therefore point into this config's own levelLst; a pointer to a copy of the entry would
    // give a meaningless level.
    const int32_t level = static_cast<int32_t>(levelData - config->levelLst.data());
    const int32_t cur = CurLevel(config->ID);
    // With a current level of 2, rows 0 to 2 are Owned, row 3 is Next and row 4 onwards is Later.
    stateSelect->SetSelectIdx(level <= cur ? Owned : level == cur + 1 ? Next : Later);
    nameText->SetText(Common::StrFormat("Lv.{0}", level));
    const auto& own = config->GetCurLevel(level);
    DrawProfessions(own.unlockUnitLst);
    // Levels already reached hide their price. Every later level shows its own price, not the
    // total from the current level up to it.
    costRoot->gameObject()->SetActive(level > cur);
    if (level > cur) costRoot->Init(own.levelUpData.items);
}

void ProfessionTreeItem::ClickUpgrade() {
    // Only the technology id is passed on, so the level bought depends on the player's current
    // level and not on this row's.
    if (config) Upgrade(config->ID);
}

void ProfessionTreePanel::OnOpen() {
    if (!treeLst_) treeLst_ = UIList<const Config::TechnologyLevelData*, ProfessionTreeItem>::Create(treeLstRoot, false);
    // Refresh reads this copy, so it has to be set first; later TechnologyChange events redraw the
    // same technology from it.
    config = args.config;
    Refresh();
}

void ProfessionTreePanel::AddListeners() {
    AddListener(Base::EEvent::TechnologyChange, [this](const Base::MsgParam&) { Refresh(); });
}

void ProfessionTreePanel::Refresh() {
    std::vector<const Config::TechnologyLevelData*> levels;
    // The address of each stored entry is taken, hence the loop by reference: the rows work out
    // their level from where the entry lies in levelLst.
    if (config)
        for (const auto& level : config->levelLst) levels.push_back(&level);
    const auto* row = config;
    // Each row needs its config before it is drawn, as its DrawToDo returns at once without one;
    // the setup callback supplies it.
    treeLst_->Init(levels, [row](ProfessionTreeItem* item) { item->Setup(row); });
}

namespace {
// The first technology that unlocks professions.
const Config::RoomConfig* FirstUnitTechnology() {
    const auto& player = Base::MainGame::playerData;
    if (!player) return nullptr;
    const auto rows = player->GetUnlockedTechnologyLst(Base::ETechnologyType::Unit);
    // An empty list gives null rather than calling front(), which is undefined on an empty vector.
    return rows.empty() ? nullptr : rows.front();
}
}  // namespace

VARNOK_CLASSES(ProfessionUnlockPanel) {
    using Engine::Registry;
    Registry::Register<ProfessionPreviewItem>("ProfessionPreviewItem", "BaseUIItem")
        .Field("icon", &ProfessionPreviewItem::icon).Required()
        .Field("nameText", &ProfessionPreviewItem::nameText);
    Registry::Register<ProfessionUnlockItem>("ProfessionUnlockItem", "BaseUIItem")
        .Field("nameText", &ProfessionUnlockItem::nameText).Required()
        .Field("stateSelect", &ProfessionUnlockItem::stateSelect).Required()
        .Field("upgradeObj", &ProfessionUnlockItem::upgradeObj).Required()
        .Field("costRoot", &ProfessionUnlockItem::costRoot).Required()
        .Field("unlockUnitLstRoot", &ProfessionUnlockItem::unlockUnitLstRoot).Required()
        .Bind("ClickDetail", &ProfessionUnlockItem::ClickDetail)
        .Bind("ClickUpgrade", &ProfessionUnlockItem::ClickUpgrade);
    Registry::Register<ProfessionTreeItem>("ProfessionTreeItem", "BaseUIItem")
        .Field("nameText", &ProfessionTreeItem::nameText).Required()
        .Field("stateSelect", &ProfessionTreeItem::stateSelect).Required()
        .Field("costRoot", &ProfessionTreeItem::costRoot).Required()
        .Field("unlockUnitLstRoot", &ProfessionTreeItem::unlockUnitLstRoot).Required()
        .Bind("ClickUpgrade", &ProfessionTreeItem::ClickUpgrade);
}

VARNOK_SCREEN(ProfessionUnlockPanel) {
    screen.Field("roomLstRoot", &ProfessionUnlockPanel::roomLstRoot).Required()
        .Bind("ClickClose", &ProfessionUnlockPanel::ClickClose)
        .Preview([] { return PanelArgs{}; });
}

VARNOK_SCREEN(ProfessionTreePanel) {
    screen.Arg("config", &ProfessionTreePanel::Args::config).Required()
        .Field("treeLstRoot", &ProfessionTreePanel::treeLstRoot).Required()
        .Bind("ClickClose", &ProfessionTreePanel::ClickClose)
        .Preview([] { return PanelArgs{FirstUnitTechnology()}; });
}

}  // namespace Varnok::Client
