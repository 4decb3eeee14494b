// The war scene and its screen: a whole war played through the screen to its end box, with the
// banners' call-backs made by the game's own timers, the soldiers' ranks and the fallen count.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/ClientCore.h"
#include "client/UIManager.h"
#include "client/screens/older/WarPanel.h"
#include "client/war/WarClient.h"
#include "core/Random.h"
#include "support/ClientFixture.h"
#include "support/OffscreenClient.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "world/MainGame.h"
#include "world/older/OlderModeServices.h"
#include "world/older/WarManager.h"
#include "world/older/WorldMapUtils.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::EBattleTeamType;

// Two of the player's teams against the enemy guild's leaders, in the first round.
void SetUpWar() {
    // The manager is one shared instance, so Init has to come before any team is added or teams
    // from an earlier war could mix in. Attackers are pushed into the list directly, defenders go
    // through AddDefender, and NewRound comes last, once both sides are filled.
    auto& war = Base::WarManager::Instance();
    war.Init();
    war.attackerTeam.push_back(
        std::make_shared<Base::WarTeam>(Base::Utils::GetLeaderData(1, 109, 1), EBattleTeamType::Attacker, 0));
    war.attackerTeam.push_back(
        std::make_shared<Base::WarTeam>(Base::Utils::GetLeaderData(1, 110, 1), EBattleTeamType::Attacker, 1));
    for (const auto& leader : Base::WarManager::DefenderLeaders()) war.AddDefender(leader);
    war.NewRound();
}

// The model counted as started for the scene (after the title has started it for real).
struct InitFlag {
    // Read when the object is built, which for a fixture member is before the test body calls
    // Boot(). The destructor puts this value back even when a failed ASSERT leaves the test early.
    bool was = Base::MainGame::initFlag;
    void Set() { Base::MainGame::initFlag = true; }
    ~InitFlag() { Base::MainGame::initFlag = was; }
};

// The flag member is destroyed before the ClientTest base, so the old value is back by the time
// the base fixture takes itself down.
class WarScene : public ClientTest {
protected:
    // The end box dismissed, as the player's click does.
    bool CloseMessageBox() {
        // Only the first box found is closed. With no box the result is false, and the callers
        // assert on it, so a box that failed to appear is a failure and not a silent pass.
        auto boxes = driver.engine().FindObjectsOfType<UIMessageBox>();
        if (boxes.empty()) return false;
        boxes.front()->ClickClose();
        return true;
    }
    InitFlag initFlag;
    const std::string pre = "WarPanel/Box/PreBattle/";

    // The order matters: the seed is fixed first so that a run can be repeated, the flag is set
    // only after Boot(), and the war stands ready before the scene that shows it is asked for. The
    // returned panel can be null, so a caller that uses it checks it first.
    WarPanel* OpenScene() {
        Base::Utils::RandomTool::Reseed(31);
        Boot();
        initFlag.Set();
        SetUpWar();
        core().ChangeSceneAsync(WarClient::kSceneName);
        // The scene change is asynchronous and needs frames to finish; the panel is looked up only
        // after they have run.
        driver.Frames(12);
        return ui().GetCachedPanel<WarPanel>(UIPanelType::WarPanel);
    }
    // The selector over the player's side: the first team chosen and confirmed.
    void AssignFirstTeam(int battleRow) {
        // A failed ASSERT leaves only this helper, not the test that called it, which is why the
        // caller checks for itself that the battle has an attacker.
        ASSERT_TRUE(driver.Click(pre + "Battles/View/Content/BattleRow[" + std::to_string(battleRow) + "]"));
        driver.Frames(2);
        // With no row chosen yet there is nothing to confirm, so the button has to be hidden at
        // this point.
        EXPECT_FALSE(driver.IsVisible("WarPanel/Box/Select/Panel/ConfirmBtn"));
        ASSERT_TRUE(driver.Click("WarPanel/Box/Select/Panel/List/View/Content/SelectRow[0]"));
        driver.Frames(2);
        ASSERT_TRUE(driver.Click("WarPanel/Box/Select/Panel/ConfirmBtn"));
        driver.Frames(2);
    }
};

// The column comes from index % 3 and the row from index / 3. Index 5 has column 2 and row 1,
// giving x = 1.5 - 2 * 1.5 = -1.5 and z = -2 * (1 + 1) = -4. Index 6 starts the third row alone,
// at x 1.5 and z -6.
TEST(WarSceneRanks, SevenSoldiersStandInThreeRowsOfThree) {
    struct Case {
        int index;
        float x, z;
    };
    for (const Case c : {Case{0, 1.5f, -2}, Case{1, 0, -2}, Case{2, -1.5f, -2}, Case{3, 1.5f, -4}, Case{5, -1.5f, -4},
                         Case{6, 1.5f, -6}}) {
        const Engine::Vec3 at = WarClient::UnitPosition(c.index);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(at.z, c.z) << c.index;
    }
}

TEST(WarSceneRoulette, TheMarkerSpendsItsTimeOnTheThreeLegs) {
    // The time is shared out by distance. From the left end the marker goes nowhere on the first
    // leg, 1 across on the second and 0.5 back on the third, 1.5 in all, so the last leg takes 0.5
    // / 1.5, a third of the time, and the full sweep the other two thirds.
    const auto legs = LuckyBar::SweepLegs(1.0f, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(legs[0], 0.0f);  // already at the left end
    EXPECT_FLOAT_EQ(legs[1] + legs[2], 1.0f);
    EXPECT_FLOAT_EQ(legs[2], 0.5f / 1.5f);
}

TEST_F(WarScene, AWholeWarIsPlayedThroughTheScreenToItsEndBox) {
    WarPanel* panel = OpenScene();
    ASSERT_NE(panel, nullptr);
    WarClient* client = WarClient::TryInstance();
    ASSERT_NE(client, nullptr);
    auto& war = *client->warManager;
    ASSERT_FALSE(war.battleInfoLst.empty());

    // A card before a team: a hint and nothing starts.
    ASSERT_TRUE(driver.Click(pre + "Hand/Cards/HandCard[0]"));
    driver.Frames(2);
    EXPECT_EQ(LastHint(), "请选择队伍!");
    // An empty phase list is how this test tells that a battle has not started yet; the loop below
    // relies on the same sign.
    EXPECT_TRUE(war.GetCurBattleInfo()->phaseLst.empty());
    Settle();

    // Both counters are made before the first battle starts, so their totals can be compared with
    // the client's and the panel's own counts at the end.
    EventCounter phases(Base::EEvent::WarBattle_PhaseChange);
    EventCounter starts(Base::EEvent::WarStart);
    int battles = 0;
    bool ended = false;
    // The limit turns a war that hangs into a failure instead of an endless loop: 400 turns of
    // half a second are at most 200 seconds of driven time.
    for (int guard = 0; guard < 400 && !ended; ++guard) {
        if (Box()) {
            ended = true;
            break;
        }
        // All these conditions are needed before acting. The half-second steps also land inside
        // banners and running battles, where the hand is hidden or phases already exist, and a
        // click there would fail or count a battle twice.
        if (panel->curState == WarPanelState::PreBattle && war.GetCurBattleInfo() &&
            war.GetCurBattleInfo()->phaseLst.empty() && driver.IsVisible(pre + "Hand")) {
            AssignFirstTeam(war.battleIndex);
            ASSERT_TRUE(war.GetCurBattleInfo()->attacker);
            ASSERT_TRUE(driver.Click(pre + "Hand/Cards/HandCard[0]"));
            ++battles;
            driver.Frames(1);
            // One frame after the card the hand must be gone, which also keeps the next turn of
            // the loop from starting the same battle again.
            EXPECT_FALSE(driver.IsVisible(pre + "Hand"));
        }
        driver.Seconds(0.5);
        // Looked for again after time has passed, so that a box raised during the last permitted
        // turn still counts as an end.
        if (driver.engine().FindObjectsOfType<UIMessageBox>().size() > 0) ended = true;
    }
    ASSERT_TRUE(ended) << "the war stalled after " << battles << " battles";
    EXPECT_GT(battles, 0);
    // The three counts below must agree exactly: a banner's call-back that ran twice would push
    // one too high, and one that was lost would leave it short.
    EXPECT_EQ(starts.count, battles);
    // Each battle start let through once, each phase change answered once.
    EXPECT_EQ(client->battleStartEndCount, battles);
    EXPECT_EQ(panel->changePhaseEndCount, phases.count);
    // Either winner is accepted, since the test is about reaching the end and not about who wins.
    EXPECT_TRUE(CanvasShows("战斗结束\r\n我方胜利") || CanvasShows("战斗结束\r\n敌方胜利"));
    EXPECT_FALSE(log.Contains("exception"));
}

TEST_F(WarScene, FallenSoldiersBeyondTheStandingCountStopAtNone) {
    OpenScene();
    WarClient* client = WarClient::TryInstance();
    ASSERT_NE(client, nullptr);
    client->AddUnit(109, EBattleTeamType::Attacker, 0);
    client->AddUnit(109, EBattleTeamType::Attacker, 1);
    // Five are to fall but only two stand. Both move to the fallen list and the other three are
    // dropped, so the standing list ends empty and the fallen list holds 2, not 5.
    client->UnitDown(EBattleTeamType::Attacker, 5);
    EXPECT_TRUE(client->attackerActorLst.empty());
    // Fatal, because the next check reads the first element.
    ASSERT_EQ(client->attackerDownLst.size(), 2u);
    EXPECT_EQ(client->attackerDownLst[0]->stateParam, 3);
}

TEST_F(WarScene, WithNoWarSetUpTheScreenIsEmptyWithAWayBack) {
    Boot();
    initFlag.Set();
    // Init alone, with no teams and no round, leaves the screen without a battle to show. It must
    // still open, keep the hand hidden and lead back to the start scene.
    Base::WarManager::Instance().Init();
    core().ChangeSceneAsync(WarClient::kSceneName);
    driver.Frames(12);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::WarPanel));
    EXPECT_FALSE(driver.IsVisible(pre + "Hand"));
    EXPECT_TRUE(driver.Click(pre + "BackBtn"));
    driver.Frames(12);
    EXPECT_TRUE(SceneLoaded(ClientCore::kStartUpScene));
}

TEST_F(WarScene, AWarzoneWarSetsUpAFreshWarAndOpensTheScene) {
    Boot();
    initFlag.Set();
    // A leftover round from an earlier war; starting the warzone has to bring it back to 1 and not
    // go on to 8.
    Base::WarManager::Instance().round = 7;
    core().StartWarzoneBattle(1);
    driver.Frames(12);
    EXPECT_TRUE(SceneLoaded(WarClient::kSceneName));
    auto& war = Base::WarManager::Instance();
    EXPECT_EQ(war.warzoneId, 1);
    EXPECT_EQ(war.round, 1);
    EXPECT_FALSE(war.defenderTeam.empty());
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::WarPanel));
}

TEST_F(WarScene, LeadersBeyondTheBattlesWaitAsAlliesAndAWonWarCompletesItsWarzone) {
    Base::Utils::RandomTool::Reseed(31);
    Boot();
    Base::MainGame::InitGame();
    Base::RegisterPlayerServices();
    Base::RegisterOlderModeServices();
    Base::StartNewGame();
    // Kept here as well as handed to the services, so that the number of saves can be read at the
    // end.
    auto saver = std::make_shared<SaveCountingPlayer>();
    RegisterClientPlayerServices(saver);
    initFlag.Set();
    const std::size_t battles = Base::WarManager::DefenderLeaders().size();
    ASSERT_GT(battles, 0u);
    player().leaderLst.clear();
    // Two leaders more than there are defending leaders. One attacker is placed for each defender
    // and the remaining two have to wait in selectTeamLst.
    for (std::size_t i = 0; i < battles + 2; ++i) player().leaderLst.push_back(Base::Utils::GetLeaderData(1, 109, 1));
    core().StartWarzoneBattle(1);
    driver.Frames(12);
    auto& war = Base::WarManager::Instance();
    EXPECT_EQ(war.attackerTeam.size(), battles);
    ASSERT_EQ(war.selectTeamLst.size(), 2u);

    // The allies' button calls the waiting leaders in, once.
    ASSERT_TRUE(driver.Click(pre + "ExtraAlliesBtn"));
    driver.Frames(2);
    // Both rows are chosen before the single confirm, so the selector must keep several choices at
    // once here, unlike the one team picked for a battle.
    ASSERT_TRUE(driver.Click("WarPanel/Box/Select/Panel/List/View/Content/SelectRow[0]"));
    ASSERT_TRUE(driver.Click("WarPanel/Box/Select/Panel/List/View/Content/SelectRow[1]"));
    ASSERT_TRUE(driver.Click("WarPanel/Box/Select/Panel/ConfirmBtn"));
    driver.Frames(2);
    EXPECT_EQ(war.attackerTeam.size(), battles + 2);
    EXPECT_TRUE(war.selectTeamLst.empty());
    EXPECT_FALSE(driver.IsVisible(pre + "ExtraAlliesBtn"));

    // The end box of a won war completes the warzone when it is dismissed; a lost one does not.
    const auto end = [](Base::EWarBattleResult result) {
        // Sends the end of the battle straight to its listeners, so that both results can be tried
        // without playing a war to its end.
        Base::MsgManager::Instance().DispatchMsg(Base::EEvent::WarBattle_BattleEnd, Base::MsgParam::Of(result));
    };
    // A copy, not a reference, so that later changes to the player's list show up against it.
    const std::vector<int32_t> before = player().completedWarzoneLst;
    int backs = 0;
    core().battleEndBackEvent = [&backs](FollowUp) { ++backs; };
    // The lost war goes first, while the list is still untouched; after the won one an unwanted
    // entry would be harder to tell apart.
    end(Base::EWarBattleResult::DefenderWin);
    driver.Frames(1);
    ASSERT_TRUE(CloseMessageBox());
    driver.Frames(2);
    EXPECT_EQ(player().completedWarzoneLst, before);
    end(Base::EWarBattleResult::AttackerWin);
    driver.Frames(1);
    ASSERT_TRUE(CloseMessageBox());
    driver.Frames(2);
    std::vector<int32_t> won = before;
    won.push_back(1);
    EXPECT_EQ(player().completedWarzoneLst, won);
    // The way back is taken after a lost war as well as a won one, so two dismissed boxes make two
    // calls.
    EXPECT_EQ(backs, 2);
    // The call-back holds a reference to the local counter and must not outlive it.
    core().battleEndBackEvent = nullptr;
    EXPECT_GT(saver->saves, 0);
    Base::MainGame::playerData.reset();
    Base::UnregisterPlayerServices();
}

TEST(WarPicture, TheWarScreenInItsBattleState) {
    OffscreenClient offscreen;
    std::string why;
    // Without an offscreen client there is nothing to draw on, so the test is skipped with the
    // reason and does not fail.
    if (!offscreen.Start(why)) GTEST_SKIP() << why;
    ScreenDriver& driver = *offscreen.driver;
    InitFlag initFlag;
    ClientCore::Instance();
    driver.Frames(10);
    initFlag.Set();
    Base::Utils::RandomTool::Reseed(31);
    // A game of the player's, whose portrait the player's own leader wears.
    Base::MainGame::InitGame();
    Base::RegisterPlayerServices();
    Base::StartNewGame()->portraitIndex = 0;
    SetUpWar();
    auto& war = Base::WarManager::Instance();
    ClientCore::Instance().ChangeSceneAsync(WarClient::kSceneName);
    driver.Frames(12);
    // The attacker and the card are set on the model directly, since this test is about the
    // picture and the clicks are covered by the whole war above.
    war.SetAttacker(war.attackerTeam.front());
    war.SetPlayerOperation(0);
    // Long enough for the opening of the battle to pass; the state check below makes sure the
    // picture shows the battle itself.
    driver.Seconds(4.5);
    auto* panel = UIManager::Instance().GetCachedPanel<WarPanel>(UIPanelType::WarPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->curState, WarPanelState::Battle);
    WarClient* client = WarClient::TryInstance();
    ASSERT_NE(client, nullptr);
    ASSERT_NE(client->attackerLeader, nullptr);
    EXPECT_FALSE(client->attackerLeader->modelName.empty());
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "WarPanel-battle.png"));
    Base::MainGame::playerData.reset();
    Base::UnregisterPlayerServices();
}

}  // namespace
}  // namespace Varnok::Testing
