/*
 * Sells heroes as levels of technologies, one card for each row of the hero unlock list. A card
 * works out its state, price and hero from the technology's current level and keeps the hero's id
 * for its info click. Buying asks for confirmation, upgrades the technology and saves; the panel
 * redraws its cards when it hears TechnologyChange.
 */
#include "client/screens/home/HeroUnlockPanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/common/ResBars.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RoomConfig.h"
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

// Without a player or ship data the level counts as 0, as if nothing was bought.
int32_t LevelOf(const Config::RoomConfig& row) {
    const auto& player = Base::MainGame::playerData;
    return player && player->shipData ? player->shipData->GetTechnologyCurLevel(row.ID) : 0;
}

}  // namespace

// Guards the lookups of a next level: PriceText and DrawToDo test it first, since at the maximum
// there is none. With a maximum of 3, level 2 still has one and level 3 does not.
bool HeroUnlockItem::FullyBought(const Config::RoomConfig& row) { return LevelOf(row) >= row.GetMaxLevel(); }

std::string HeroUnlockItem::PriceText(const Config::RoomConfig& row) {
    if (FullyBought(row)) return "";
    std::string text;
    for (const auto& stack : Base::Utils::GetTechnologyNextLevelConfig(row.ID).levelUpData.items) {
        const auto* item = Config::ItemConfigManager::GetConfig(stack.itemId);
        text += Common::StrFormat("{0} x {1}", item ? item->Name : std::string(), stack.count);
    }
    return text;
}

void HeroUnlockItem::DrawToDo(const Config::RoomConfig* const& row) {
    if (!row) return;
    const bool full = FullyBought(*row);
    stateSelect->SetSelectIdx(full ? 1 : 0);
    const int32_t level = LevelOf(*row);
    const Config::TechnologyLevelData* levelData = nullptr;
    if (!full) {
        levelData = &Base::Utils::GetTechnologyNextLevelConfig(row->ID);
        costRoot->Init(levelData->levelUpData.items);
    } else if (level >= 0 && level < static_cast<int32_t>(row->levelLst.size())) {
        // A finished technology shows the hero of its current level. The index is checked first:
        // with 4 entries, level 3 is read, while level 4 would leave no hero.
        levelData = &row->GetCurLevel(level);
    }
    // Kept so that OnClickInfo opens the same hero the card shows; 0 when there is no level data.
    heroId = levelData ? levelData->heroUnlock : 0;
    const auto* hero = Config::ProfessionConfigManager::Instance().GetConfig(heroId);
    const std::string portrait = hero ? hero->GetPortrait(-1) : std::string();
    // An empty portrait name is not looked up; the sprite is set to null instead.
    heroSprite->SetSprite(portrait.empty() ? nullptr : ResourceManager::Instance().GetUnitImage(portrait, false));
    nameText->SetText(row->Name);
}

void HeroUnlockItem::OnClickUpgrade() {
    const auto* row = data;
    // Every level bought: nothing left to buy (the card shows no price then).
    if (!row || FullyBought(*row)) return;
    // The id is copied because the answer comes later, when the card may show another row or be
    // gone; the callback therefore captures nothing of the card and looks up the player again.
    const int32_t techId = row->ID;
    GameHelper::ShowConfirmMessageBox("是否花费" + PriceText(*row) + "解锁英雄？", [techId] {
        auto& player = Base::MainGame::playerData;
        if (!player) return;
        // A refused upgrade ends with the hint and saves nothing.
        if (!player->UpgradeTechnology(techId)) {
            GameHelper::ShowHint("物资不足!");
            return;
        }
        ClientCore::Instance().SavePlayerData();
    });
}

void HeroUnlockItem::OnClickInfo() {
    const auto* hero = Config::ProfessionConfigManager::Instance().GetConfig(heroId);
    if (!hero) return;
    // The unit is built just for the info screen and is not added to the player here.
    auto unit = Base::Utils::GetAdventurer(*hero, 1, 1, true);
    if (!unit) return;
    unit->SetName(hero->Name);
    UIManager::Instance().OpenTopPanel(UIPanelType::RoleSimpleInfoPanel, unit);
}

void HeroUnlockPanel::OnOpen() {
    // Created on the first open and kept for later ones; it must exist before Refresh, which uses
    // it unchecked.
    if (!heroLst_) heroLst_ = UIList<const Config::RoomConfig*, HeroUnlockItem>::Create(lstRoot, false);
    Refresh();
}

void HeroUnlockPanel::AddListeners() {
    AddListener(Base::EEvent::TechnologyChange, [this](const Base::MsgParam&) { Refresh(); });
}

void HeroUnlockPanel::Refresh() { heroLst_->Init(Config::RoomConfigManager::GetHeroUnlockLst()); }

VARNOK_CLASSES(HeroUnlockPanel) {
    // The clicks are bound on the card, so each acts on its own row and heroId.
    Engine::Registry::Register<HeroUnlockItem>("HeroUnlockItem", "BaseUIItem")
        .Field("stateSelect", &HeroUnlockItem::stateSelect).Required()
        .Field("costRoot", &HeroUnlockItem::costRoot).Required()
        .Field("heroSprite", &HeroUnlockItem::heroSprite).Required()
        .Field("nameText", &HeroUnlockItem::nameText).Required()
        .Bind("OnClickUpgrade", &HeroUnlockItem::OnClickUpgrade)
        .Bind("OnClickInfo", &HeroUnlockItem::OnClickInfo);
}

VARNOK_SCREEN(HeroUnlockPanel) {
    screen.Field("lstRoot", &HeroUnlockPanel::lstRoot).Required()
        .Bind("ClickClose", &HeroUnlockPanel::ClickClose)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
