/*
 * Shows whether the search team is back and offers the search and the ways to other panels. The
 * return time in the player's countdown data is the only source: Refresh draws it and remembers it
 * in shownSearchTime_. Update and the countdown's end event call Refresh again, so title and timer
 * follow the data.
 */
#include "client/screens/home/GuildPanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/common/CounterDownItem.h"
#include "core/TimeManager.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

// The guild's own technologies: the carts it sends out and the soldiers it trains.
constexpr int32_t kGharryTechnology = 6;
constexpr int32_t kSoldierTechnology = 26;

// Gives 0 when there is no player data.
int64_t NextSearchTime() {
    const auto& player = Base::MainGame::playerData;
    return player ? player->GetCounterDownData().NextSearchTime : 0;
}

}  // namespace

void GuildPanel::OnOpen() {
    // Set before the base OnOpen, so that a countdown started during opening already has its end
    // callback.
    leftTimeCounter->CounterDownEndEvent = [this] { Refresh(); };
    HQBuildingPanel::OnOpen();
}

void GuildPanel::Update() {
    HQBuildingPanel::Update();
    // Refresh stores the time it drew, so each change of the return time causes one redraw, not
    // one per update.
    if (IsOpen() && NextSearchTime() != shownSearchTime_) Refresh();
}

void GuildPanel::Refresh() {
    HQBuildingPanel::Refresh();
    shownSearchTime_ = NextSearchTime();
    if (Base::Utils::IsTimerExpired(NextSearchTime())) {
        leftTimeCounter->SetCounterDownDone();
        titleText->SetText("搜索队已就绪!");
    } else {
        titleText->SetText("搜索队返回中!");
        leftTimeCounter->Init(NextSearchTime());
    }
}

void GuildPanel::ClickSearch() {
    // The timer is read again at the click instead of relying on the title shown.
    if (!Base::Utils::IsTimerExpired(NextSearchTime())) {
        GameHelper::ShowHint("搜索队尚未返回!");
        return;
    }
    // The reward comes later and saves itself; a screen still open follows it (Update).
    GameHelper::ShowConfirmMessageBox("一段时间内只能搜索一次，可以获得绚辉石x100，确定要观看广告后搜索吗?",
                                      [] { ClientCore::Instance().WatchDailyAds(); });
}

// The technology number is passed on as the opened panel's argument.
void GuildPanel::ClickGharry() { UIManager::Instance().OpenPanel(UIPanelType::TechnologyUpgradePanel, kGharryTechnology); }
void GuildPanel::ClickSoldier() { UIManager::Instance().OpenPanel(UIPanelType::TechnologyUpgradePanel, kSoldierTechnology); }
void GuildPanel::ClickTask() { UIManager::Instance().OpenPanel(UIPanelType::GuildTaskPanel); }
void GuildPanel::ClickAdventureTeam() { GameHelper::ShowHint("功能暂未开放!"); }

VARNOK_SCREEN(GuildPanel) {
    HQBuildingPanel::Describe(screen)
        .Field("titleText", &GuildPanel::titleText).Required()
        .Field("leftTimeCounter", &GuildPanel::leftTimeCounter).Required()
        .Bind("ClickSearch", &GuildPanel::ClickSearch)
        .Bind("ClickGharry", &GuildPanel::ClickGharry)
        .Bind("ClickSoldier", &GuildPanel::ClickSoldier)
        .Bind("ClickTask", &GuildPanel::ClickTask)
        .Bind("ClickAdventureTeam", &GuildPanel::ClickAdventureTeam)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
