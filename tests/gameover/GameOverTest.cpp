// The game-over screen over a real run of the first area: what each outcome shows (the title, the
// offers, what comes home of what was carried, the party, the figures), and the run's end: left
// once, by the plain leave, the gems or an advert, with the save after the crew is home.
#include <gtest/gtest.h>

#include "client/ClientServices.h"
#include "client/SceneInitiators.h"
#include "client/Widgets.h"
#include "client/screens/common/RoleReviewItem.h"
#include "client/screens/expedition/GameOverPanel.h"
#include "config/StageConfig.h"
#include "core/Random.h"
#include "platform/base/Settings.h"
#include "platform/engine/Services.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "units/Adventurer.h"
#include "units/UnitRecords.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"
#include "support/ClientFixture.h"
#include "support/ExpeditionRunFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::EGameOverType;

constexpr int32_t kSupplies = 27;  // a score item, doubled by a doubled win
constexpr int32_t kGems = 30;

class GameOver : public ExpeditionRunTest {
protected:
    ~GameOver() override { Common::Settings::Reload(); }
    // A new game in the home base, a run of the first area with every free city role, 10 supplies
    // and 5 gems in the run's store.
    void Land() {
        ASSERT_NO_FATAL_FAILURE(LandFromTheHomeBase());
        player().warehouse->Clear();
        player().warehouse->AddItem(Base::ItemData(kSupplies, 10));
        player().warehouse->AddItem(Base::ItemData(kGems, 5));
        for (const auto& role : player().cityRoleLst)
            if (role->enterMission) crew.push_back(role);
        ASSERT_FALSE(crew.empty());
        ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::LandMissionPanel));
    }
    void Raise(EGameOverType type) {
        Base::MsgManager::Instance().DispatchMsg(Base::EEvent::GameOver, Base::MsgParam::Of(type));
        driver.Frames(2);
        ASSERT_NE(screen(), nullptr);
        ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::GameOverPanel));
    }
    static std::string Group(EGameOverType type) {
        return type == EGameOverType::Defeat ? "Defeat" : type == EGameOverType::Surrender ? "Surrender" : "WinOrRetreat";
    }
    bool Press(EGameOverType shown, const std::string& button) {
        const bool reached = driver.Click("GameOverPanel/Box/Offers/" + Group(shown) + "/Row/" + button);
        driver.Frames(14);
        SkipStory();
        return reached;
    }
    bool Visible(EGameOverType shown, const std::string& button) {
        auto* obj = driver.Find("GameOverPanel/Box/Offers/" + Group(shown) + "/Row/" + button);
        return obj && obj->activeInHierarchy();
    }
    bool HintShown(const std::string& text) { return driver.Dump().find(text) != std::string::npos; }
    // The simulated advert watched to its end and closed; its reward comes on the next step.
    void WatchAdvertToTheEnd() {
        driver.Seconds(7);
        ASSERT_NE(driver.Find("AdvertOverlay/CloseBtn"), nullptr);
        ASSERT_TRUE(driver.Click("AdvertOverlay/CloseBtn"));
        driver.Frames(14);
        SkipStory();
    }
    void ExpectRunEnded() {
        EXPECT_EQ(player().shipData->shipState, Base::EShipState::Fly);
        EXPECT_EQ(Base::WorldPlayerServices().CurWorld(), nullptr);
        EXPECT_TRUE(player().embattleConfigs.empty());
        EXPECT_TRUE(player().warehouse->CarriedItems.empty());
        EXPECT_TRUE(SceneLoaded("RiderScene"));
        EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::ShipPanel));
        EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::LandMissionPanel));
        EXPECT_GE(saver->saves, 1);
    }
    int32_t Global(int32_t item) { return player().scoreWarehouse->GetItemCount(item); }
    // Each run member's career counted this one run, in the one column.
    void ExpectCareersCounted(int32_t Base::RoleCareer::*column) {
        for (const auto& role : crew) {
            SCOPED_TRACE(role->guid);
            EXPECT_FALSE(role->enterMission);
            ASSERT_NE(role->career, nullptr);
            EXPECT_EQ(role->career->battleTime, 1);
            EXPECT_EQ((*role->career).*column, 1);
        }
    }
    GameOverPanel* screen() { return ui().GetCachedPanel<GameOverPanel>(UIPanelType::GameOverPanel); }
    std::vector<Base::RoleDataPtr> crew;
};

TEST_F(GameOver, EachOutcomeShowsItsTitleOffersKeptItemsPartyAndFigures) {
    struct Case {
        EGameOverType type;
        const char* title;
        int32_t group;
        const char* kept;  // of the 10 supplies
        std::vector<std::string> shown, hidden;
    };
    const Case cases[] = {
        {EGameOverType::Defeat, "全军覆没", 1, "3/10", {"LeaveBtn", "WatchAdsBtn", "GemBtn"}, {}},
        {EGameOverType::Surrender, "战术撤离", 2, "3/10", {"LeaveBtn", "CancelBtn", "WatchAdsBtn", "GemBtn"}, {}},
        {EGameOverType::Retreat, "凯旋而归", 0, "10/10", {"LeaveBtn", "CancelBtn"}, {"ScoreDoubleBtn"}},
        {EGameOverType::Win, "战役胜利", 0, "10/10", {"LeaveBtn", "CancelBtn", "ScoreDoubleBtn"}, {}},
    };
    Land();
    const auto* stage = Base::WorldPlayerServices().CurWorld()->GetStageConfig();
    ASSERT_NE(stage, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Raise(c.type);
        EXPECT_EQ(screen()->titleText->text(), c.title);
        EXPECT_EQ(screen()->AdsSelect->SelectIdx(), c.group);
        for (const auto& b : c.shown) EXPECT_TRUE(Visible(c.type, b)) << b;
        for (const auto& b : c.hidden) EXPECT_FALSE(Visible(c.type, b)) << b;
        // Item 30 is listed (it is never carried home, whatever is shown).
        EXPECT_EQ(driver.TextOf("GameOverPanel/Box/Items/Content/Item[0]/Count"), c.kept);
        EXPECT_EQ(driver.TextOf("GameOverPanel/Box/Items/Content/Item[1]/Count"),
                  c.type == EGameOverType::Defeat || c.type == EGameOverType::Surrender ? "1/5" : "5/5");
        const std::string figures = screen()->statisticsText->text();
        EXPECT_EQ(figures.rfind("【" + stage->Name + "】\r\n战斗:", 0), 0u) << figures;
        EXPECT_NE(figures.find("\r\n获得经验:" + std::to_string(stage->exp)), std::string::npos) << figures;
        screen()->ClosePanel();
        driver.Frames(1);
    }
    // The hero in front: with the hero and n city roles, the left list holds n+1 div 2.
    auto [left, right] = GameOverPanel::PartyHalves(player());
    ASSERT_FALSE(left.empty());
    EXPECT_FALSE(left.front()->IsHire);
    EXPECT_EQ(left.size() + right.size(), crew.size() + 1);
    EXPECT_EQ(left.size(), (crew.size() + 1) / 2);
    // The party lists the hero and one city role as one to the left and one to the right.
    player().cityRoleLst.erase(std::remove_if(player().cityRoleLst.begin(), player().cityRoleLst.end(),
                                              [&](const Base::RoleDataPtr& r) { return r->enterMission && r != crew.front(); }),
                               player().cityRoleLst.end());
    auto [oneLeft, oneRight] = GameOverPanel::PartyHalves(player());
    ASSERT_EQ(oneLeft.size(), 1u);
    ASSERT_EQ(oneRight.size(), 1u);
    EXPECT_FALSE(oneLeft.front()->IsHire);
    EXPECT_EQ(oneRight.front()->guid, crew.front()->guid);
    // A city soldier gone from the formation counts as one more retreat, the hero gone as another.
    auto retreats = [&] {
        const std::string text = GameOverPanel::StatisticsText(player());
        const auto at = text.find("撤退:");
        return std::stoi(text.substr(at + std::string("撤退:").size()));
    };
    const int before = retreats();
    auto& formation = player().embattleConfigs;
    auto soldier = std::find_if(formation.begin(), formation.end(), [](const auto& e) { return e->role && e->role->isCitySoldier; });
    ASSERT_NE(soldier, formation.end());
    formation.erase(soldier);
    EXPECT_EQ(retreats(), before + 1);
    auto hero = std::find_if(formation.begin(), formation.end(), [](const auto& e) { return e->role && !e->role->isHire; });
    ASSERT_NE(hero, formation.end());
    formation.erase(hero);
    EXPECT_EQ(retreats(), before + 2);
}

TEST_F(GameOver, ADefeatLeftOnceKeepsAThirdCountsTheLossAndSavesTheRunsEnd) {
    Land();
    // The defeat of a lost battle comes through the player services: the screen, not the end.
    ClientPlayerServices().PlayerDefeat();
    driver.Frames(2);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::GameOverPanel));
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::LandMission);
    // No way back into the run after a defeat.
    screen()->ClickCancel();
    EXPECT_FALSE(screen()->CanClose());
    driver.Frames(1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::GameOverPanel));
    std::vector<int32_t> stamina;
    for (const auto& role : crew) stamina.push_back(role->curStamina);
    ASSERT_TRUE(Press(EGameOverType::Defeat, "LeaveBtn"));
    ExpectRunEnded();
    EXPECT_EQ(Global(kSupplies), 3);
    EXPECT_EQ(Global(kGems), 0);
    ExpectCareersCounted(&Base::RoleCareer::loseTime);
    for (std::size_t i = 0; i < crew.size(); ++i) EXPECT_EQ(crew[i]->curStamina, std::max(0, stamina[i] - 1));
    // A game-over raised again once home ends nothing more.
    const int saves = saver->saves;
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::GameOver, Base::MsgParam::Of(EGameOverType::Win));
    driver.Frames(2);
    if (screen()) screen()->ClickLeave();
    driver.Frames(14);
    EXPECT_EQ(std::find(player().completedAreaLst.begin(), player().completedAreaLst.end(), 1), player().completedAreaLst.end());
    EXPECT_EQ(Global(kSupplies), 3);
    ExpectCareersCounted(&Base::RoleCareer::loseTime);
    EXPECT_GE(saver->saves, saves);
}

TEST_F(GameOver, GemsRescueOnlyALossAndAreTakenOnlyWithTheLeave) {
    Land();
    // Short of gems: the hint, nothing changes.
    Raise(EGameOverType::Surrender);
    ASSERT_EQ(Global(kGems), 0);
    ASSERT_TRUE(driver.Click("GameOverPanel/Box/Offers/Surrender/Row/GemBtn"));
    // Hints queue: the start's own come first.
    for (int i = 0; i < 100 && !HintShown("绚辉石不足！"); ++i) driver.Seconds(0.1);
    EXPECT_TRUE(HintShown("绚辉石不足！"));
    driver.Frames(14);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::GameOverPanel));
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::LandMission);
    player().scoreWarehouse->AddItem(Base::ItemData(kGems, 300));
    // A retreat is no loss: the handler refuses the rescue and takes nothing.
    screen()->ClosePanel();
    Raise(EGameOverType::Retreat);
    screen()->ClickGem();
    screen()->ClickWatchAds();
    driver.Frames(2);
    EXPECT_EQ(Global(kGems), 300);
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::LandMission);
    // Cancelled, the run goes on in the landed screen.
    screen()->ClickCancel();
    driver.Frames(2);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::GameOverPanel));
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::LandMissionPanel));
    // The surrender rescued: 100 gems once, however often pressed, and the whole count home.
    Raise(EGameOverType::Surrender);
    auto* shown = screen();
    shown->ClickGem();
    shown->ClickGem();
    shown->ClickLeave();
    EXPECT_TRUE(shown->HasLeft());
    driver.Frames(14);
    SkipStory();
    ExpectRunEnded();
    EXPECT_EQ(Global(kGems), 200);
    EXPECT_EQ(Global(kSupplies), 10);
    ExpectCareersCounted(&Base::RoleCareer::retreatTime);
}

TEST_F(GameOver, AnAdvertRescuesADefeatKeepingTheWholeCount) {
    Land();
    Raise(EGameOverType::Defeat);
    // The doubling is for a win only.
    const int32_t requests = player().requestAdsCount;
    screen()->ClickScoreDouble();
    EXPECT_EQ(player().requestAdsCount, requests);
    ASSERT_TRUE(Press(EGameOverType::Defeat, "WatchAdsBtn"));
    EXPECT_EQ(player().requestAdsCount, requests + 1);
    WatchAdvertToTheEnd();
    ExpectRunEnded();
    EXPECT_EQ(Global(kSupplies), 10);
    ExpectCareersCounted(&Base::RoleCareer::retreatTime);
}

TEST_F(GameOver, AnAdvertArrivingAfterTheLeaveChangesNothing) {
    Land();
    Raise(EGameOverType::Defeat);
    screen()->ClickWatchAds();
    driver.Frames(1);
    // Left before the video ends: a plain defeat, a third home.
    screen()->ClickLeave();
    WatchAdvertToTheEnd();
    ExpectRunEnded();
    EXPECT_EQ(Global(kSupplies), 3);
    ExpectCareersCounted(&Base::RoleCareer::loseTime);
}

TEST_F(GameOver, TheDoublingAdvertAfterAWinDoublesTheSuppliesAndCompletesTheArea) {
    Land();
    Raise(EGameOverType::Win);
    // No rescue after a win.
    screen()->ClickWatchAds();
    screen()->ClickGem();
    driver.Frames(2);
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::LandMission);
    ASSERT_TRUE(Press(EGameOverType::Win, "ScoreDoubleBtn"));
    WatchAdvertToTheEnd();
    ExpectRunEnded();
    EXPECT_EQ(Global(kSupplies), 20);
    EXPECT_EQ(Global(kGems), 0);
    EXPECT_NE(std::find(player().completedAreaLst.begin(), player().completedAreaLst.end(), 1), player().completedAreaLst.end());
}

}  // namespace
}  // namespace Varnok::Testing
