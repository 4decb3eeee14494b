// The ship battle on the screen and in the developers' lab: the battle's pacing on the fixed step,
// the end box (which ends a stage run's encounter only where a run exists, and closes the screen),
// no box for a battle that ends behind a closed screen, the lab battle of one ship against three
// run to its end, and the screen's picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/UIManager.h"
#include "client/screens/older/ShipBattlePanel.h"
#include "client/war/ShipBattleFieldClient.h"
#include "core/Random.h"
#include "devtools/LabScripts.h"
#include "platform/base/Settings.h"
#include "support/ClientFixture.h"
#include "support/OffscreenClient.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::EBattleTeamType;
using Base::ShipBattleActorPtr;

// Sets up ship battles at three levels and reads the outcome from the battle field. The pacing
// tests tick a bare field client by hand, the screen tests open the panel and run frames, and the
// lab tests load a developers' scene through the core. This helper makes the ships that the first
// two hand over as fleets, attackers first; a ship with reload 100 fires on the first step, one
// with reload 50 on the second. The side is stored in the ship itself, so it must agree with the
// list the ship is put in. Lab tests that want a battle must turn the developer setting on before
// the scene changes.
ShipBattleActorPtr Ship(int32_t attack, int32_t hp, int32_t reload, EBattleTeamType side) {
    return std::make_shared<Base::ShipBattleActor>(std::make_shared<Base::ShipBattleData>(attack, hp, reload), side, "船");
}

// Tick gathers time and takes at most one step from it, carrying the rest over, so a slow frame
// delays the battle instead of making it jump.
TEST(ShipBattlePacing, OneStepPerTenthOfASecondAndNeverTwoInOneTick) {
    struct Case {
        float step;
        // Running totals of the step counter, not the steps taken by the single tick.
        std::vector<int> stepsAfterEachTick;
        float gatheredAfterFour;
    };
    // With ticks of 0.2 s, each one adds 0.2 and spends 0.1 on its single step, so four ticks
    // gather 0.8, spend 0.4 and leave 0.4. Ticks of 0.05 s step on the second and fourth and leave
    // nothing; four of 0.02 s reach 0.08 and never step.
    for (const Case& c : {Case{0.05f, {0, 1, 1, 2}, 0.0f}, Case{0.2f, {1, 2, 3, 4}, 0.4f},
                          Case{0.02f, {0, 0, 0, 0}, 0.08f}}) {
        ShipBattleFieldClient client;
        client.Init();
        // Ships that cannot hurt each other: the battle runs as long as the test looks.
        client.SetUp({Ship(0, 10, 1, EBattleTeamType::Attacker)}, {Ship(0, 10, 1, EBattleTeamType::Defender)});
        for (std::size_t tick = 0; tick < c.stepsAfterEachTick.size(); ++tick) {
            client.Tick(c.step);
            EXPECT_EQ(client.battleField->step, c.stepsAfterEachTick[tick]) << c.step << " s, tick " << tick;
        }
        EXPECT_NEAR(client.curTime, c.gatheredAfterFour, 1e-5f) << c.step;
    }
    // Five ticks of the engine's own 0.02 s make one step, single-precision sums notwithstanding.
    ShipBattleFieldClient client;
    client.SetUp({Ship(0, 10, 1, EBattleTeamType::Attacker)}, {Ship(0, 10, 1, EBattleTeamType::Defender)});
    for (int i = 0; i < 5; ++i) client.Tick(0.02f);
    EXPECT_EQ(client.battleField->step, 1);
}

// A tick before SetUp must cope with having no field at all, and a tick after the end must leave
// both the step counter and the gathered time alone.
TEST(ShipBattlePacing, NothingMovesBeforeSetUpOrAfterTheEnd) {
    ShipBattleFieldClient client;
    client.Tick(1.0f);
    EXPECT_FALSE(client.battleField);
    // Attack 100 against 10 health with a full load per step: the first step already decides the
    // battle.
    client.SetUp({Ship(100, 10, 100, EBattleTeamType::Attacker)}, {Ship(0, 10, 1, EBattleTeamType::Defender)});
    client.Tick(0.1f);
    ASSERT_TRUE(client.IsBattleOver());
    // Read after the deciding step, so that the next tick can be shown to add no time.
    const float gathered = client.curTime;
    client.Tick(0.1f);
    EXPECT_EQ(client.battleField->step, 1);
    EXPECT_EQ(client.curTime, gathered);
}

// Starts and ends with no world player services of its own making, so a stage run set by one test
// does not reach the next. The canvas is cleared before the services are reset, so that open
// panels are gone by the time the services change.
class ShipBattleScreen : public ClientTest {
protected:
    ShipBattleScreen() { Base::RegisterWorldPlayerServices(nullptr); }
    ~ShipBattleScreen() override {
        ui().ClearCanvas();
        Base::RegisterWorldPlayerServices(nullptr);
    }
    // The first frame runs before the panel is handed back, so callers can read the drawn rows at
    // once.
    ShipBattlePanel* Open(std::vector<ShipBattleActorPtr> attackers, std::vector<ShipBattleActorPtr> defenders) {
        auto* panel = ui().Open<ShipBattlePanel>({std::move(attackers), std::move(defenders)});
        driver.Frames(1);
        return panel;
    }
    // Runs frames until the battle is over (at most ten seconds of play).
    void RunToTheEnd(ShipBattlePanel& panel) {
        // Running out of rounds is not reported here; callers check IsBattleOver or the end box
        // themselves.
        for (int i = 0; i < 100 && !panel.client->IsBattleOver(); ++i) driver.Seconds(0.1);
        // The battle ends inside a frame; these two give the end box time to open and be drawn.
        driver.Frames(2);
    }
    const std::string path = "ShipBattlePanel/Box/";
};

// The three cases differ in who wins and whether a stage run exists. The encounter state may
// change only in the first.
TEST_F(ShipBattleScreen, TheEndBoxEndsTheEncounterOnlyForAnAttackersWinInARun) {
    struct Case {
        const char* what;
        bool attackersWin;
        bool withRun;
        // Compared only where a run exists; the last case fills it in without using it.
        Base::EStageWorldState after;
    };
    Boot();
    for (const Case& c : {Case{"attackers win in a run", true, true, Base::EStageWorldState::Normal},
                          Case{"defenders win in a run", false, true, Base::EStageWorldState::ShipEncounter},
                          Case{"attackers win with no run", true, false, Base::EStageWorldState::Normal}}) {
        std::shared_ptr<Base::StageWorld> world;
        if (c.withRun) {
            world = std::make_shared<Base::StageWorld>();
            world->state = Base::EStageWorldState::ShipEncounter;
        }
        // Set in each round, null included: otherwise the last case would still see the run of the
        // case before it.
        Base::WorldPlayerServices().SetCurWorld(world);
        // 1000 attack against 50 health with a full load per step wins on step 1, while the weak
        // ship, loading 1 of 100 per step, never gets to fire.
        auto strong = Ship(1000, 50, 100, c.attackersWin ? EBattleTeamType::Attacker : EBattleTeamType::Defender);
        auto weak = Ship(1, 50, 1, c.attackersWin ? EBattleTeamType::Defender : EBattleTeamType::Attacker);
        // The winner moves between the two lists together with its side, since the first list is
        // the attackers' whoever is stronger.
        ShipBattlePanel* panel = c.attackersWin ? Open({strong}, {weak}) : Open({weak}, {strong});
        ASSERT_NE(panel, nullptr) << c.what;
        RunToTheEnd(*panel);
        ASSERT_TRUE(panel->client->IsBattleOver()) << c.what;
        EXPECT_TRUE(CanvasShows(ShipBattlePanel::kEndText)) << c.what;
        if (world) {
            // ShipEncounter turned to Normal means the encounter was ended; after a lost battle it
            // has to stay ShipEncounter.
            EXPECT_EQ(world->state, c.after) << c.what;
        }
        // The box's dismissal closes the screen.
        ASSERT_TRUE(driver.Click("OkBtn")) << c.what;
        driver.Frames(2);
        EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ShipBattlePanel)) << c.what;
        EXPECT_FALSE(CanvasShows(ShipBattlePanel::kEndText)) << c.what;
    }
    // Checked once after the loop, so it also covers the case in which the end box finds no run to
    // change.
    EXPECT_FALSE(log.Contains("exception"));
}

TEST_F(ShipBattleScreen, TheRowsFollowTheBattleAndAClosedScreenRaisesNoBox) {
    Boot();
    // The attacker loads 50 per step and so fires on every second step, taking 30 each time: 90,
    // 60, 30, 0. The defender loads 25 and needs four steps for a shot.
    auto attacker = Ship(30, 100, 50, EBattleTeamType::Attacker);
    auto defender = Ship(10, 90, 25, EBattleTeamType::Defender);
    ShipBattlePanel* panel = Open({attacker}, {defender});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(driver.TextOf(path + "Attackers/List/Ship[0]/Name"), "船");
    EXPECT_EQ(driver.TextOf(path + "Defenders/List/Ship[0]/HpBar/Value"), "90/90");
    // A quarter of a second is two steps with 0.05 s to spare, which keeps the count clear of
    // rounding at a step's edge.
    driver.Seconds(0.25);  // two steps: the attacker is loaded, fires and reloads from nothing
    EXPECT_EQ(driver.TextOf(path + "Defenders/List/Ship[0]/HpBar/Value"), "60/90");
    EXPECT_EQ(driver.TextOf(path + "Attackers/List/Ship[0]/LoadBar/Value"), "0/100");
    EXPECT_EQ(driver.TextOf(path + "Defenders/List/Ship[0]/LoadBar/Value"), "50/100");

    // Closed mid-battle (the frame's close button), the battle ends out of sight: no box.
    auto field = panel->client->battleField;
    ASSERT_TRUE(driver.Click(path + "CloseBtn"));
    driver.Frames(2);
    ASSERT_FALSE(ui().IsPanelOpening(UIPanelType::ShipBattlePanel));
    // Update is called directly because no open screen drives the battle now. The third hit, on
    // step 6, sinks the defender, far inside the limit of 100.
    for (int i = 0; i < 100 && !field->battleEndFlag; ++i) field->Update();
    ASSERT_TRUE(field->battleEndFlag);
    driver.Frames(2);
    EXPECT_FALSE(CanvasShows(ShipBattlePanel::kEndText));

    // Opened again, it fights a new battle and listens to that one alone.
    panel = Open({Ship(1000, 10, 100, EBattleTeamType::Attacker)}, {Ship(0, 10, 1, EBattleTeamType::Defender)});
    // A different field shows that the panel did not pick up the finished battle, whose end would
    // otherwise be taken for the new one's.
    ASSERT_NE(panel->client->battleField, field);
    RunToTheEnd(*panel);
    EXPECT_TRUE(CanvasShows(ShipBattlePanel::kEndText));
}

// Registers the lab's classes and scenes before a test asks for one by name. The developer setting
// stays off unless a test calls Developer().
class ShipBattleLab : public ClientTest {
protected:
    ShipBattleLab() {
        Devtools::RegisterLabClasses();
        Devtools::RegisterLabScenes(driver.engine().scenes());
    }
    ~ShipBattleLab() override { ui().ClearCanvas(); }
    // The file is written first because Reload is what brings the setting into force. Call it
    // before changing scene: a lab scene loaded without the setting stays empty.
    void Developer() {
        data.Write("settings.json", R"({"dev.testControls": "1"})");
        Common::Settings::Reload();
    }
    // Finds the client through the TestFly object that carries it. Null means that the scene built
    // no lab, which is what the test of a player's game expects.
    ShipBattleFieldClient* LabClient() {
        auto* fly = driver.engine().FindObjectOfType<Devtools::TestFly>();
        return fly ? fly->gameObject()->GetComponent<ShipBattleFieldClient>() : nullptr;
    }
};

TEST_F(ShipBattleLab, OneShipAgainstThreeFoughtHeadlessToItsEnd) {
    // A fixed seed makes the random choices, and with them the course of the fight, the same on
    // each run.
    Base::Utils::RandomTool::Reseed(32);
    Boot();
    Developer();
    ASSERT_TRUE(core().ChangeSceneAsync(Devtools::kShipBattleLabScene));
    // The scene change is asynchronous; these frames let the load finish and the lab build its
    // fleets.
    driver.Frames(12);
    ShipBattleFieldClient* client = LabClient();
    ASSERT_NE(client, nullptr);
    auto& field = *client->battleField;
    ASSERT_EQ(field.attackers.size(), 1u);
    ASSERT_EQ(field.defenders.size(), 3u);
    EXPECT_EQ(field.attackers[0]->name, "AAA");
    EXPECT_EQ(field.attackers[0]->battleData->MaxHP, 100);  // ship row 1
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(field.defenders[i]->name, "怪" + std::to_string(i));
        EXPECT_EQ(field.defenders[i]->battleData->MaxHP, 80);  // ship row 2
        EXPECT_EQ(field.defenders[i]->teamType, EBattleTeamType::Defender);
    }
    // The results are collected in a list instead of a flag, so that an end event raised twice
    // would show.
    std::vector<bool> ends;
    // Hooked in after the scene has started but long before a fleet can be sunk; a battle already
    // over would leave the list empty and fail the size check below.
    field.battleEndEvent.push_back([&](bool attackersWon) { ends.push_back(attackersWon); });
    // At most sixty seconds of play, so a battle that never ends fails the next check instead of
    // hanging the run.
    for (int i = 0; i < 600 && !field.battleEndFlag; ++i) driver.Seconds(0.1);
    ASSERT_TRUE(field.battleEndFlag);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(field.isDraw);
    // The lone ship fires every fifth step and is fired at by three: it goes down.
    EXPECT_FALSE(ends[0]);
    // A sunk ship is taken out of its side's list, so a lost battle leaves the list empty.
    EXPECT_TRUE(field.attackers.empty());
    EXPECT_TRUE(log.Contains("攻擊"));
}

// Developer() is deliberately not called. The scene change itself succeeds; the refusal happens
// inside the scene, which then holds neither a client nor the panel.
TEST_F(ShipBattleLab, ThePlayersGameLoadsTheLabsEmpty) {
    Boot();
    for (const char* scene : {Devtools::kShipBattleLabScene, Devtools::kShipBattleScreenLabScene}) {
        ASSERT_TRUE(core().ChangeSceneAsync(scene));
        driver.Frames(12);
        EXPECT_EQ(LabClient(), nullptr) << scene;
        EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ShipBattlePanel)) << scene;
        EXPECT_TRUE(log.Contains("for developers only")) << scene;
    }
}

TEST_F(ShipBattleLab, TheScreenLabShowsTheTestFleets) {
    Boot();
    Developer();
    ASSERT_TRUE(core().ChangeSceneAsync(Devtools::kShipBattleScreenLabScene));
    driver.Frames(12);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::ShipBattlePanel));
    EXPECT_EQ(driver.TextOf("ShipBattlePanel/Box/Attackers/List/Ship[0]/Name"), "AAA");
    // Rows count from zero, so Ship[2] is the last of the three defenders.
    EXPECT_EQ(driver.TextOf("ShipBattlePanel/Box/Defenders/List/Ship[2]/Name"), "怪2");
}

TEST(ShipBattlePicture, TheTestFleetsMidBattle) {
    OffscreenClient offscreen;
    std::string why;
    // Without a renderer to start, the test is skipped with the reason given, not failed.
    if (!offscreen.Start(why)) GTEST_SKIP() << why;
    ScreenDriver& driver = *offscreen.driver;
    ClientCore::Instance();
    driver.Frames(10);
    Base::Utils::RandomTool::Reseed(32);
    using Base::EBattleTeamType;
    // The fleets come from ship rows 1 and 2, one ship for each name given.
    UIManager::Instance().Open<ShipBattlePanel>({ShipBattleFieldClient::MakeShips(1, EBattleTeamType::Attacker, {"AAA"}),
                                                 ShipBattleFieldClient::MakeShips(2, EBattleTeamType::Defender, {"怪0", "怪1", "怪2"})});
    // Seven steps into the battle, so the health and load bars are drawn partly filled.
    driver.Seconds(0.75);
    // Only the writing of the picture is checked; its content is there to be looked at.
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "ShipBattlePanel.png"));
}

}  // namespace
}  // namespace Varnok::Testing
