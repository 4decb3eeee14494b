/*
 * Fills the technology list, runs the detail view of a single technology, and opens that view for
 * a building's main technology. Rows are config pointers looked up again on each redraw, while
 * what is unlocked or upgrading is asked of the live player data. The list redraws itself on
 * technology events; the detail view listens to the countdown event to learn when to close. The
 * upgrade itself is left to the row item, so neither panel changes the player's data here.
 */
#include "client/screens/home/TechnologyUpgradePanel.h"

#include "client/GameHelper.h"
#include "client/UIManager.h"
#include "client/ScreenRegistry.h"
#include "client/screens/home/RoomConfigItem.h"
#include "config/HQBuildingConfig.h"
#include "config/RoomConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "platform/base/Format.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/ShipData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void TechnologyUpgradePanel::OnOpen() {
    // The list widget is built on the first open and reused afterwards; Refresh relies on it being
    // there.
    if (!uiLst_) uiLst_ = UIList<const Config::RoomConfig*, RoomConfigItem>::Create(roomLstRoot, false);
    // Cleared first so that an id from an earlier open can't stay. With techId 7 the list becomes
    // {7} and one row shows; with 0 it stays empty and Refresh falls back to the unlocked
    // technologies.
    specialIdLst.clear();
    if (args.techId != 0) specialIdLst.push_back(args.techId);
    Refresh();
}

void TechnologyUpgradePanel::AddListeners() {
    AddListener(Base::EEvent::TechCountDownChange, [this](const Base::MsgParam&) { Refresh(); });
    AddListener(Base::EEvent::TechnologyChange, [this](const Base::MsgParam&) { Refresh(); });
}

void TechnologyUpgradePanel::Refresh() {
    resText->SetText("");
    std::vector<const Config::RoomConfig*> rows;
    if (specialIdLst.empty()) {
        // Without a player the rows stay empty, and Init below still runs, so old rows don't
        // linger.
        if (const auto& player = Base::MainGame::playerData)
            rows = player->GetUnlockedTechnologyLst({Base::ETechnologyType::Attr, Base::ETechnologyType::AdSkill});
    } else {
        // An id with no config row is dropped, so the list never receives a null row from here.
        for (int32_t id : specialIdLst)
            if (const auto* row = Config::ConfigManager<Config::RoomConfig>::Instance().GetConfig(id)) rows.push_back(row);
    }
    uiLst_->Init(rows);
}

void TechLevelUpDetailPanel::OnOpen() {
    // The item stands outside a list here, so the panel sets its data itself before drawing it.
    techItem->data = Config::ConfigManager<Config::RoomConfig>::Instance().GetConfig(args.techId);
    techItem->DrawToDo(techItem->data);
}

void TechLevelUpDetailPanel::AddListeners() {
    // Copied so that the handler keeps the id it was registered for, even if args changes later.
    const int32_t techId = args.techId;
    AddListener(Base::EEvent::TechCountDownChange, [this, techId](const Base::MsgParam&) {
        const auto& player = Base::MainGame::playerData;
        // Countdown events don't say here which technology they concern, so the panel asks about
        // its own and stays open while that one is still upgrading. A missing player closes it
        // too.
        if (!player || !player->IsTechUpgrading(techId)) ClosePanel();
    });
}

// Closes whatever the item's upgrade attempt came to, since no result is read back.
void TechLevelUpDetailPanel::ClickUpgrade() {
    techItem->OnClickUpgrade();
    ClosePanel();
}

void TechLevelUpDetailPanel::OnClickSpeedUp() { GameHelper::ShowHint("暂未开放"); }

namespace {
// A technology a new game can pay for, so the pictures show a price.
int32_t FirstTechnology() {
    const auto& player = Base::MainGame::playerData;
    if (!player) return 0;
    const auto rows = player->GetUnlockedTechnologyLst({Base::ETechnologyType::Attr, Base::ETechnologyType::AdSkill});
    // 0 stands for no technology, both without a player and when nothing is unlocked.
    return rows.empty() ? 0 : rows.front()->ID;
}
}  // namespace

namespace GameHelper {

// Each lookup passes null on to the next, so a missing player, building or config row ends in the
// same log line as a building whose MainTechnologyId is 0, and no panel opens.
void UpgradeMainTechnology(Base::EHQBuildingType type) {
    const auto& player = Base::MainGame::playerData;
    const auto building = player ? player->GetBuildingByType(type) : nullptr;
    const auto* row = building ? building->GetConfig() : nullptr;
    if (!row || row->MainTechnologyId == 0) {
        Base::DebugInfo::Log(Common::StrFormat("没有可升级的建筑({0})", static_cast<int32_t>(type)));
        return;
    }
    UIManager::Instance().OpenPanel(UIPanelType::TechLevelUpDetailPanel, int32_t{row->MainTechnologyId});
}

}  // namespace GameHelper

void StudyProcessItem::DrawToDo(const std::shared_ptr<Base::SearchProcessData>& search) {
    if (nameText) nameText->SetText("搜索进度");
    if (process && search) process->UpdateBar(static_cast<float>(search->curValue), static_cast<float>(search->maxValue));
    const auto& player = Base::MainGame::playerData;
    // Compares pointers, not values: a copy of the current search with equal numbers would not be
    // marked. The mark is switched off explicitly in the other cases, because a reused row may
    // still show it.
    if (isCurSelected) isCurSelected->SetActive(showSelect && search && player && search == player->searchData);
}

VARNOK_CLASSES(StudyProcessItem) {
    Engine::Registry::Register<StudyProcessItem>("StudyProcessItem", "BaseUIItem")
        .Field("nameText", &StudyProcessItem::nameText)
        .Field("process", &StudyProcessItem::process)
        .Field("isCurSelected", &StudyProcessItem::isCurSelected)
        .Field("showSelect", &StudyProcessItem::showSelect);
}

VARNOK_SCREEN(TechnologyUpgradePanel) {
    // techId is optional here, as its default of 0 means the whole list; the detail panel below
    // requires it.
    screen.Arg("techId", &TechnologyUpgradePanel::Args::techId)
        .Field("roomLstRoot", &TechnologyUpgradePanel::roomLstRoot).Required()
        .Field("resText", &TechnologyUpgradePanel::resText).Required()
        .Bind("ClickClose", &TechnologyUpgradePanel::ClickClose)
        .Preview([] { return PanelArgs{}; });
}

VARNOK_SCREEN(TechLevelUpDetailPanel) {
    screen.Arg("techId", &TechLevelUpDetailPanel::Args::techId).Required()
        .Field("techItem", &TechLevelUpDetailPanel::techItem).Required()
        .Bind("ClickUpgrade", &TechLevelUpDetailPanel::ClickUpgrade)
        .Bind("OnClickSpeedUp", &TechLevelUpDetailPanel::OnClickSpeedUp)
        .Bind("ClickClose", &TechLevelUpDetailPanel::ClickClose)
        .Preview([] { return PanelArgs{FirstTechnology()}; });
}

}  // namespace Varnok::Client
