/*
 * Runs the tavern building's screen on top of the shared building panel. After the base has
 * refreshed, Refresh adds the traveller count and sets the countdown from NextTavernUpdateTime in
 * the player record. The end of the countdown and both tavern events come back through
 * RefreshBuildingInfo, which simply calls Refresh, so count and countdown are redrawn together.
 */
#include "client/screens/home/InnPanel.h"

#include "client/screens/online/BattleReplayLstPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClient.h"
#include "client/NetClientHelper.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/CounterDownItem.h"
#include "battle/BattleInitInfo.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "world/MainGame.h"

#ifndef VARNOK_VERSION
#define VARNOK_VERSION "0.0.0"
#endif

namespace Varnok::Client {

// Null records are skipped: of five entries with one null and one barracks soldier, three are
// travellers.
int32_t InnPanel::TravellerCount() {
    const auto& player = Base::MainGame::playerData;
    if (!player) return 0;
    return static_cast<int32_t>(std::count_if(player->tavernRoleLst.begin(), player->tavernRoleLst.end(),
                                              [](const Base::RoleDataPtr& r) { return r && !r->isCitySoldier; }));
}

void InnPanel::OnOpen() {
    // Prefix and end callback are set before the base OnOpen, so they are in place for any drawing
    // that opening does.
    tavernCounterDown->SetPrefix("旅行者到来:");
    tavernCounterDown->CounterDownEndEvent = [this] { RefreshBuildingInfo(); };
    HQBuildingPanel::OnOpen();
}

void InnPanel::AddListeners() {
    HQBuildingPanel::AddListeners();
    AddListener(Base::EEvent::FoodAddTavern, [this](const Base::MsgParam& p) {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing, and the hint then shows 0.
        const auto* count = std::any_cast<int32_t>(&p.p1());
        GameHelper::ShowHint(Common::StrFormat("酒馆到来了{0}位旅人!", count ? *count : 0));
        RefreshBuildingInfo();
        ClientCore::Instance().SavePlayerData();
    });
    // The carts' refresh moves the next arrival on: the countdown follows it.
    AddListener(Base::EEvent::TavernCartChanged, [this](const Base::MsgParam&) { RefreshBuildingInfo(); });
}

void InnPanel::Refresh() {
    HQBuildingPanel::Refresh();
    // The line is appended to the text already there, so it relies on the base Refresh above
    // having written the description afresh; otherwise each redraw would add one more line.
    if (buildingDescText)
        buildingDescText->SetText(buildingDescText->text() + Common::StrFormat("\r\n旅行者:{0}", TravellerCount()));
    const auto& player = Base::MainGame::playerData;
    if (!tavernCounterDown || !player || !player->counterDownData) return;
    const int64_t due = player->counterDownData->NextTavernUpdateTime;
    // A due time already past waits for the tavern's own refresh, else the end would run every frame.
    if (due > GameHelper::GetCurrentTimeTick()) tavernCounterDown->Init(due);
    else if (tavernCounterDown->leftTime) {
        // Init is skipped on this path, so the counter is marked done and the zero time written by
        // hand. A due time equal to the current tick also ends up here.
        tavernCounterDown->SetCounterDownDone();
        tavernCounterDown->leftTime->SetText(CounterDownItem::FormatLeft(tavernCounterDown->prefix, 0));
    }
}

void InnPanel::ClickTavern() {
    ClosePanel();
    UIManager::Instance().OpenPanel(UIPanelType::CartLstPanel);
}

void InnPanel::ClickDrawCard() {
    ClosePanel();
    UIManager::Instance().OpenPanel(UIPanelType::DrawCardPanel);
}

void InnPanel::ClickFeast() { GameHelper::ShowHint("暂未开放"); }

void InnPanel::ClickReplay() {
    // A reply that comes after the inn closed shows nothing.
    ShowBattleReplays([] { return UIManager::Instance().IsPanelOpening(UIPanelType::InnPanel); });
}

VARNOK_SCREEN(InnPanel) {
    HQBuildingPanel::Describe(screen)
        .Field("tavernCounterDown", &InnPanel::tavernCounterDown).Required()
        .Bind("ClickTavern", &InnPanel::ClickTavern)
        .Bind("ClickDrawCard", &InnPanel::ClickDrawCard)
        .Bind("ClickFeast", &InnPanel::ClickFeast)
        .Bind("ClickReplay", &InnPanel::ClickReplay)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
