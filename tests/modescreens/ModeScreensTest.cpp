// The chess building's targets, the endless and rider modes' screens over a new game: the fixed
// target made once per refresh period and fought like the others, stamina checked against the
// cost, and no battle or paid reset without a target.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/BattleFieldManager.h"
#include "battle/CellBattleField.h"
#include "client/ClientCore.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/home/ChessBattleInfoPanel.h"
#include "client/screens/older/EndlessModePanel.h"
#include "client/screens/older/RiderModePanel.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/PlayerBuilding.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "support/FakeClock.h"
#include "support/OffscreenClient.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "warzonescreens/NewGameScreens.h"
#include "world/CellBuilding.h"
#include "world/ChessTargets.h"
#include "world/WorldManager.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

constexpr const char* kRows = "ChessBattleInfoPanel/Box/Targets/TargetRow";

// An index picks one of the rows that share a name: Row(2) gives
// "ChessBattleInfoPanel/Box/Targets/TargetRow[2]".
std::string Row(int i) { return std::string(kRows) + "[" + std::to_string(i) + "]"; }

// Starts each test from a new game with the chess targets already drawn, so a test can open the
// screens at once. The fake clock stands in for time, which lets a test put a due time in the past
// or the future without waiting.
class ModeScreens : public NewGameScreens {
protected:
    ModeScreens() {
        clock.Sync();
        player().completedWarzoneLst.push_back(1);  // both drawn rows open
        Base::Chess::RefreshChessTargetLst(player());
    }
    // The world manager is a singleton that outlives the test. An endless enemy left in it would
    // still be there for a test that expects the mode to have none.
    ~ModeScreens() override { Base::WorldManager::Instance().endlessTarget.reset(); }

    Base::ChessData& chess() { return *player().chessData; }
    // Runs one frame after opening so the rows are filled before a test reads them. The panel
    // comes from the UI manager's cache, which still owns it.
    ChessBattleInfoPanel* OpenChess() {
        ui().OpenPanel(UIPanelType::ChessBattleInfoPanel);
        driver.Frames(1);
        return ui().GetCachedPanel<ChessBattleInfoPanel>(UIPanelType::ChessBattleInfoPanel);
    }
    // Gives the target object behind row i, so tests can compare identity and not just texts. A
    // missing row, an inactive one and one without a ChessTargetItem all read as null, so stale
    // data on a hidden row does not count as shown.
    std::shared_ptr<Base::ChessTarget> Shown(int i) {
        auto* obj = driver.Find(Row(i));
        auto* item = obj && obj->activeSelf() ? obj->GetComponent<ChessTargetItem>() : nullptr;
        return item ? item->data : nullptr;
    }
    // A timer step that moved the refresh on: new drawn targets and a new period.
    void RefreshStep() {
        Base::Chess::RefreshChessTargetLst(player());
        // The clock counts in ticks, so this is one hour ahead. The new due time is what tells an
        // open screen that the period changed, and it is far enough away not to fall due again
        // during the test.
        player().GetCounterDownData().NextChessBattleUpdateTime = clock.Now() + Common::DateTime::TicksPerSecond * 3600;
    }
    // A battle scene started by the screen, its end decided for the side given.
    void FightAndEnd(Base::EBattleTeamType loser) {
        // Waits for the scene change to finish and for the battle client to exist, for 120 frames
        // at most, so a scene that never arrives ends at the assertion below and does not hang the
        // run.
        for (int i = 0; i < 120 && (core().IsChangingScene() || !CellBattleFieldClient::TryInstance()); ++i) driver.Frames(1);
        auto* client = CellBattleFieldClient::TryInstance();
        ASSERT_TRUE(client && client->Driver());
        // BattleEnd takes the side that lost. The player attacks here, so Attacker means a defeat
        // and Defender a victory.
        client->Driver()->Field()->BattleEnd(loser);
        core().BattleBackToWorld();
        for (int i = 0; i < 120 && core().IsChangingScene(); ++i) driver.Frames(1);
    }
    void FormationOfOne() {
        // Guards the front() below, which is undefined on an empty list.
        ASSERT_FALSE(player().cityRoleLst.empty());
        player().embattleConfigs.clear();
        player().AddEmbattleConfig(4, *Base::Utils::GetAdventurerFromData(*player().cityRoleLst.front()));
    }
    // Reads the battle manager's settings and not the scene, so the answer is there as soon as a
    // click has been handled. Settings that are null or name no building both count as no battle
    // asked for.
    bool BattleAsked() const {
        const auto& settings = Base::BattleFieldManager::Instance().settings;
        return settings && settings->building;
    }

    FakeClock clock;
};

// ---------------- the chess targets ----------------

TEST_F(ModeScreens, TheFixedTargetIsMadeOncePerRefreshPeriodAndTheScreenRedrawsWhenTheTimersMove) {
    // Both due times already past, as when no timer step ran: the screen must not redraw or draw
    // anew frame after frame meanwhile.
    auto& timers = player().GetCounterDownData();
    timers.NextChessBattleUpdateTime = timers.NextChessBattleRecoveryTime = clock.Now() - 1;
    auto* panel = OpenChess();
    ASSERT_NE(panel, nullptr);
    // Holding this pointer keeps the first target alive to the end of the test. A replacement can
    // therefore not land at the same address and pass for the old one.
    const auto fixed = Shown(0);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->id, 1);
    // Row 0 belongs to the fixed target, so the drawn ones are shifted by one: row i shows
    // chessTargetLst[i - 1].
    EXPECT_EQ(Shown(1), chess().chessTargetLst.at(0));
    EXPECT_EQ(Shown(2), chess().chessTargetLst.at(1));
    // Kept as a copy, because a redraw that rebuilt the formation inside the same target would go
    // unnoticed if only the pointers were compared.
    const auto formation = fixed->building->embattleConfigs;
    EXPECT_EQ(driver.TextOf(Row(0) + "/Info"), fixed->GetName() + "\r\n体力消耗:" + std::to_string(fixed->GetCost()) + "\r\n" +
                                                  std::dynamic_pointer_cast<Base::CellBuilding>(fixed->building)->GetRewardStr());
    EXPECT_EQ(driver.TextOf("ChessBattleInfoPanel/Box/Status/HpRate"), "部队体力:100%");
    // The recovery time has already passed, and the countdown stops at zero where a plain
    // subtraction would go negative.
    EXPECT_EQ(driver.TextOf("ChessBattleInfoPanel/Box/Status/Recovery"), "回复体力5% 00:00:00");
    // Five frames with both due times in the past, then a close and a reopening: none of these may
    // make a new fixed target, since the period itself has not moved.
    driver.Frames(5);
    ui().ClosePanel("ChessBattleInfoPanel");
    OpenChess();
    EXPECT_EQ(Shown(0), fixed);
    EXPECT_EQ(fixed->building->embattleConfigs, formation);

    // The timer step moves the period on: the open screen redraws by itself with a new fixed target.
    ASSERT_TRUE(driver.Click(Row(2)));
    // Row 2 is a drawn target. The pointer is kept to show below that the choice does not survive
    // the refresh that replaces the list.
    const auto chosen = panel->Selected();
    chess().hpRate = 40;
    RefreshStep();
    // The panel is neither reopened nor clicked here, so whatever changes in this frame comes from
    // the screen noticing the new period.
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("ChessBattleInfoPanel/Box/Status/HpRate"), "部队体力:40%");
    ASSERT_NE(Shown(0), nullptr);
    EXPECT_NE(Shown(0), fixed);
    EXPECT_EQ(Shown(1), chess().chessTargetLst.at(0));
    EXPECT_NE(panel->Selected(), chosen);  // the chosen target was replaced: nothing stays chosen
    EXPECT_EQ(panel->Selected(), nullptr);
}

TEST_F(ModeScreens, ABattleStartsOnlyWithATargetAndTheStaminaItCosts) {
    FormationOfOne();
    OpenChess();
    // No row has been clicked yet. The formation is already in place, so the refusal can only be
    // about the target.
    ASSERT_TRUE(driver.Click("ChessBattleInfoPanel/Box/BattleBtn"));
    EXPECT_EQ(LastHint(), "请先选择目标!");
    Settle();
    ASSERT_TRUE(driver.Click(Row(1)));
    const auto target = Shown(1);
    // The cost must be at least 2 for the cases below to make sense. With a cost of 10 the stamina
    // values tried are 0, 1 and 9, all too low, and then 10, which is enough.
    ASSERT_GT(target->GetCost(), 1);
    struct Case {
        int32_t hpRate;
        const char* hint;
    };
    // Zero stamina has a message of its own. A null hint stands for the general message, which
    // names the cost: for a cost of 10 it asks for 10%.
    for (const Case& c : {Case{0, "部队太过疲惫！"}, Case{1, nullptr}, Case{target->GetCost() - 1, nullptr}}) {
        SCOPED_TRACE(c.hpRate);
        chess().hpRate = c.hpRate;
        Settle();
        ASSERT_TRUE(driver.Click("ChessBattleInfoPanel/Box/BattleBtn"));
        EXPECT_EQ(LastHint(), c.hint ? std::string(c.hint) : "部队体力不足，需要" + std::to_string(target->GetCost()) + "%！");
        EXPECT_FALSE(core().IsChangingScene());
        EXPECT_FALSE(BattleAsked());
        // A refused battle must not use up stamina.
        EXPECT_EQ(chess().hpRate, c.hpRate);
    }
    // The boundary case: stamina equal to the cost is enough, so the check refuses only what is
    // below it.
    chess().hpRate = target->GetCost();
    ASSERT_TRUE(driver.Click("ChessBattleInfoPanel/Box/BattleBtn"));
    EXPECT_TRUE(BattleAsked());
    EXPECT_EQ(Base::BattleFieldManager::Instance().settings->building, target->building);
    EXPECT_TRUE(Base::BattleFieldManager::Instance().isHQBattle);
    EXPECT_EQ(core().chessBattleTarget, target);
}

TEST_F(ModeScreens, TheFixedTargetIsFoughtLikeTheOthersAndABeatenOneMakesWayForANewOne) {
    FormationOfOne();
    OpenChess();
    const auto fixed = Shown(0);
    // With a cost of zero the stamina sums below would hold even if nothing were ever deducted.
    ASSERT_TRUE(fixed && fixed->GetCost() > 0);
    ASSERT_TRUE(driver.Click(Row(0)));

    // Lost: twice the cost, the same target offered again.
    ASSERT_TRUE(driver.Click("ChessBattleInfoPanel/Box/BattleBtn"));
    // An ASSERT inside a helper only leaves that helper. This wrapper makes the test stop as well
    // when the battle did not come up.
    ASSERT_NO_FATAL_FAILURE(FightAndEnd(Base::EBattleTeamType::Attacker));
    // Stamina starts at 100. With a cost of 10 the defeat leaves 80, and the victory further down
    // takes 10 more and leaves 70, hence the factor of 3 there.
    EXPECT_EQ(chess().hpRate, 100 - 2 * fixed->GetCost());
    EXPECT_EQ(Base::Chess::FixedTarget(player()), fixed);

    // Won: the cost, the reward into the global store, and a new fixed target next time.
    const auto reward = std::dynamic_pointer_cast<Base::CellBuilding>(fixed->building)->normalReward;
    ASSERT_TRUE(reward);
    // Started through the core directly, without the screen, on the same target that was just lost
    // against.
    core().StartHQBattle(fixed);
    ASSERT_NO_FATAL_FAILURE(FightAndEnd(Base::EBattleTeamType::Defender));
    EXPECT_EQ(chess().hpRate, 100 - 3 * fixed->GetCost());
    EXPECT_EQ(chess().fixedTarget, nullptr);
    // Victory only empties the slot; the replacement is made when FixedTarget is next asked. After
    // the defeat the same call handed back the existing target.
    const auto next = Base::Chess::FixedTarget(player());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, fixed);
    EXPECT_EQ(chess().chessTargetLst.size(), 2u);  // the drawn targets are untouched
}

TEST_F(ModeScreens, TheChessBuildingOpensItsTargets) {
    player().buildingLst.push_back(std::make_shared<Base::HQBuilding>(static_cast<int32_t>(Base::EHQBuildingType::ChessBattle)));
    // Takes the player's way in, through the building's own panel, so the function button's link
    // to the target screen is tested too.
    ui().OpenPanel(UIPanelType::BaseBuildingPanel, Base::EHQBuildingType::ChessBattle);
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("BaseBuildingPanel/Box/Functions/FunctionBtn[1]"));  // after 升级
    driver.Frames(1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::ChessBattleInfoPanel));
}

// ---------------- the endless and rider modes ----------------

TEST_F(ModeScreens, WithoutAnEnemyTheEndlessModeSaysSoFightsNothingAndTakesNoGoldForAReset) {
    // With a formation ready, the refusal below can only come from the missing enemy.
    FormationOfOne();
    // GoldChange takes a difference, not a total, so this sets the gold to exactly 50 whatever the
    // new game gave.
    player().GoldChange(50 - player().Gold());
    ui().OpenPanel(UIPanelType::EndlessModePanel);
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("EndlessModePanel/Box/Target/NoTarget"));
    EXPECT_FALSE(driver.IsVisible("EndlessModePanel/Box/Target/CellInfo"));
    EXPECT_EQ(driver.TextOf("EndlessModePanel/Box/Header/Level"), "等级:" + std::to_string(player().worldLevel) + " ");
    EXPECT_EQ(driver.TextOf("EndlessModePanel/Box/Header/Gold"), "金币:50 战术:" + std::to_string(player().Food()));

    ASSERT_TRUE(driver.Click("EndlessModePanel/Box/Buttons/BattleBtn"));
    EXPECT_EQ(LastHint(), "暂无可挑战的目标!");
    EXPECT_FALSE(BattleAsked());
    Settle();
    ASSERT_TRUE(driver.Click("EndlessModePanel/Box/Buttons/ResetBtn"));
    EXPECT_EQ(LastHint(), "暂无可挑战的目标，无需重置!");
    // The reset was refused before any payment.
    EXPECT_EQ(player().Gold(), 50);

    // The rider mode names no building either.
    ui().OpenPanel(UIPanelType::RiderModePanel);
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("RiderModePanel/Box/Target/NoTarget"));
    EXPECT_TRUE(driver.IsVisible("RiderModePanel/Box/Around/None"));
    Settle();
    ASSERT_TRUE(driver.Click("RiderModePanel/Box/Buttons/BattleBtn"));
    EXPECT_EQ(LastHint(), "暂无可挑战的目标!");
    EXPECT_FALSE(BattleAsked());
    EXPECT_FALSE(core().IsChangingScene());
}

TEST_F(ModeScreens, ANearbyBuildingReadsSearchWhereItCanHireAndExpeditionElsewhere) {
    auto& engine = driver.engine();
    auto* obj = engine.CreateObject("Around", ui().canvasRoot);
    auto* item = obj->AddComponent<AroundDataItem>();
    // The item is built by hand without its prefab, so the text that DrawToDo writes to has to be
    // attached here.
    item->typeText = engine.CreateObject("Type", obj)->AddComponent<Engine::Text>();
    const AroundData around{std::make_shared<Base::CellBuilding>()};
    item->DrawToDo(around.building);
    EXPECT_EQ(item->typeText->text(), "远征");
    around.building->events.push_back(Base::EBuildingEvent::Hire);
    item->DrawToDo(around.building);
    EXPECT_EQ(item->typeText->text(), "搜索");
    // The text reads 搜索 at this point, so a null building must write the default again and not
    // just leave the line as it was.
    item->DrawToDo(nullptr);
    EXPECT_EQ(item->typeText->text(), "远征");
    engine.Destroy(obj);
}

TEST_F(ModeScreens, AnEndlessEnemyIsShownResetForExactlyItsPriceAndFoughtWithReinforcementsAlone) {
    auto enemy = Base::CellBuilding::Create(261, 0, 3, 0);
    Base::WorldManager::Instance().GenerateSiegeConfig(*enemy);
    Base::WorldManager::Instance().endlessTarget = enemy;
    // Exactly the price of one reset: the first click must succeed and leave 0, and the second
    // must fail for lack of gold.
    player().GoldChange(EndlessModePanel::kResetGold - player().Gold());
    ui().OpenPanel(UIPanelType::EndlessModePanel);
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("EndlessModePanel/Box/Target/CellInfo"));
    EXPECT_FALSE(driver.IsVisible("EndlessModePanel/Box/Target/NoTarget"));
    EXPECT_FALSE(driver.TextOf("EndlessModePanel/Box/Target/CellInfo/Name").empty());

    ASSERT_TRUE(driver.Click("EndlessModePanel/Box/Buttons/ResetBtn"));
    EXPECT_EQ(player().Gold(), 0);
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The rest of the line, the tactics figure, is left open.
    EXPECT_EQ(driver.TextOf("EndlessModePanel/Box/Header/Gold").rfind("金币:0 ", 0), 0u);
    Settle();
    ASSERT_TRUE(driver.Click("EndlessModePanel/Box/Buttons/ResetBtn"));
    EXPECT_EQ(LastHint(), "金币不足！");
    EXPECT_EQ(player().Gold(), 0);

    // The resource line follows the gold while open.
    player().GoldChange(7);
    // The event is sent by hand and no frame runs before the check, so the line must be rewritten
    // by the message handler itself.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::GoldChange);
    EXPECT_EQ(driver.TextOf("EndlessModePanel/Box/Header/Gold").rfind("金币:7 ", 0), 0u);

    // Both lists have to be empty for the formation hint, since the reinforcement added below is
    // enough to start the battle alone.
    player().embattleConfigs.clear();
    player().reinforceConfigs.clear();
    Settle();
    ASSERT_TRUE(driver.Click("EndlessModePanel/Box/Buttons/BattleBtn"));
    EXPECT_EQ(LastHint(), "请先编队");
    EXPECT_FALSE(BattleAsked());
    auto role = player().cityRoleLst.front();
    player().reinforceConfigs.push_back(std::make_shared<Base::EmbattleData>(6, role));
    ASSERT_TRUE(driver.Click("EndlessModePanel/Box/Buttons/BattleBtn"));
    ASSERT_TRUE(BattleAsked());
    EXPECT_EQ(Base::BattleFieldManager::Instance().settings->building, enemy);
    // The chess battles set this flag; an endless battle must leave it off.
    EXPECT_FALSE(Base::BattleFieldManager::Instance().isHQBattle);
}

// ---------------- picture ----------------

TEST(ModeScreensPicture, TheChessTargetsOverANewGame) {
    OffscreenClient client;
    std::string why;
    // Without a client that can draw there is nothing to picture, so the test is skipped with the
    // reason and does not fail.
    if (!client.Start(why, {.clientServices = true, .worldServices = true})) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    ClientCore::Instance();
    driver.Frames(10);
    // Removes whatever the start-up left on the canvas, so the picture holds the chess screen
    // alone.
    UIManager::Instance().ClearCanvas();
    // The seed has to be set before the targets are drawn, so that repeated runs draw from the
    // same random sequence.
    Base::Utils::RandomTool::Reseed(5);
    auto& player = *Base::MainGame::playerData;
    player.completedWarzoneLst.push_back(1);
    Base::Chess::RefreshChessTargetLst(player);
    player.chessData->hpRate = 65;
    UIManager::Instance().OpenPanel(UIPanelType::ChessBattleInfoPanel);
    driver.Frames(2);
    // Selects a drawn row so that the picture also shows how a chosen target looks.
    ASSERT_TRUE(driver.Click("ChessBattleInfoPanel/Box/Targets/TargetRow[1]"));
    driver.Frames(2);
    EXPECT_TRUE(driver.IsVisible("ChessBattleInfoPanel/Box/Targets/TargetRow[2]"));
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "ChessBattleInfoPanel-targets.png"));
}

}  // namespace
}  // namespace Varnok::Testing
