// The driver takes the player's commands only while the player may act, ends a turn once, tells
// the first turn change apart, and records the exchange of strategy cards so that a replay
// repeats it.
#include <gtest/gtest.h>

#include "app/BattleCommand.h"
#include "battle/AutoPlayer.h"
#include "battle/BattleDriver.h"
#include "battle/BattleEventLog.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleHero.h"
#include "battle/Card.h"
#include "battle/CellBattleField.h"
#include "battle/TriggerBuffManager.h"
#include "core/MsgManager.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using Base::BattleDriver;

// Holds one battle made by hand: Make builds field, log and driver, the test then sets its hooks
// on the driver, and Start begins the battle. Time passes only through Tick, called by TickUntil
// or RunToEnd, so a test can give commands between two ticks. The managers behind it are
// singletons, which is why both ends of the fixture reset them.
class DriverTest : public ::testing::Test {
protected:
    // The bus is renewed before InitGame; the other way round would drop whatever InitGame had
    // subscribed.
    DriverTest() {
        Base::MsgManager::DestroyInstanceForTests();
        Base::MainGame::InitGame();
    }
    // Log and driver were built on the field, so they go before the manager lets go of it. The
    // replay flag is put back because the manager outlives the test.
    ~DriverTest() override {
        log.reset();
        driver.reset();
        auto& manager = Base::BattleFieldManager::Instance();
        manager.isReplaying = false;
        manager.ClearBattleField();
        Base::TriggerBuffManager::Instance().Clean();
    }
    void Make(const Base::BattleInitInfoPtr& info, bool replaying = false, std::vector<BattleDriver::OperationPtr> ops = {}) {
        auto& manager = Base::BattleFieldManager::Instance();
        manager.isPlayerTeam = true;
        manager.isHQBattle = false;
        // Settings come before Init, and the field is fetched after it. The log is made before the
        // driver starts, so that it hears the battle from the first event.
        manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(info), replaying);
        manager.Init();
        field = manager.GetBattleField();
        log = std::make_unique<Base::BattleEventLog>(field);
        driver = std::make_unique<BattleDriver>(field, replaying, std::move(ops));
    }
    void Start() { driver->Start(Base::BattleFieldManager::Instance().settings); }
    // The condition is tested before each tick, so one that already holds costs no tick. Running
    // out of ticks returns false.
    bool TickUntil(const std::function<bool()>& done, int maxTicks = 100000) {
        for (int i = 0; i < maxTicks && !done(); ++i) driver->Tick();
        return done();
    }
    int Count(Base::EOperationType type) const {
        int n = 0;
        for (const auto& op : driver->Record()) n += op->type == type ? 1 : 0;
        return n;
    }
    std::vector<int32_t> HandIds() const {
        std::vector<int32_t> ids;
        for (const auto& card : field->Strategy().Hand()) ids.push_back(card->id);
        return ids;
    }

    std::shared_ptr<Base::CellBattleField> field;
    std::unique_ptr<Base::BattleEventLog> log;
    std::unique_ptr<BattleDriver> driver;
};

TEST_F(DriverTest, EndTurnActsOncePerTurnAndNothingIsTakenOutsideThePlayersTurn) {
    Make(App::MakeFirstBattle(4));
    std::vector<bool> turnChanges;
    // Set before Start, because the first turn change, the one flagged true, arrives during Start.
    driver->onTurnChange = [&](bool initFlag) { turnChanges.push_back(initFlag); };
    Start();
    ASSERT_EQ(turnChanges, std::vector<bool>{true});
    ASSERT_TRUE(TickUntil([&] { return driver->AwaitsPlayer(); }));
    const auto hero = field->attacker->battleGroups.front();

    EXPECT_TRUE(driver->EndTurn());
    // No tick lies between the two calls, so the request itself closes the turn to commands, not
    // the later change of side.
    EXPECT_FALSE(driver->EndTurn());
    // Once the end is asked for, the turn takes nothing more.
    EXPECT_FALSE(driver->PlayCard(hero, 0, Base::TargetSelect()));
    ASSERT_TRUE(TickUntil([&] { return !field->IsPlayerRound(); }));
    EXPECT_EQ(Count(Base::EOperationType::NextPhase), 1);
    EXPECT_FALSE(driver->PlayCard(hero, 0, Base::TargetSelect()));
    EXPECT_FALSE(driver->SwitchPos(hero, Base::EBattleTeamType::Attacker, 1));
    EXPECT_FALSE(driver->EndTurn());
    EXPECT_FALSE(driver->AddSupplyCard(400));

    ASSERT_TRUE(TickUntil([&] { return driver->AwaitsPlayer(); }));
    EXPECT_TRUE(driver->AcceptsCommands());
    // The opening, the change to the other side and the change back make three; only the opening
    // may carry true.
    ASSERT_GE(turnChanges.size(), 3u);
    EXPECT_EQ(std::count(turnChanges.begin(), turnChanges.end(), true), 1);
}

TEST_F(DriverTest, AReplayTakesNoCommandOfThePlayer) {
    auto live = App::PlayBattle(App::MakeFirstBattle(8));
    std::vector<BattleDriver::OperationPtr> ops;
    // Each operation is copied, so the replaying driver works on its own objects and not on those
    // of the live record.
    for (const auto& op : live.replay->operations) ops.push_back(std::make_shared<Base::PlayerOperation>(*op));
    Make(live.replay->initInfo, true, ops);
    Start();
    // Waits for a moment when the player's side is on turn and no step is playing, so that a
    // refusal comes from the replay and not from the timing.
    ASSERT_TRUE(TickUntil([&] { return field->IsPlayerRound() && !driver->Playing(); }, 1000));
    EXPECT_FALSE(driver->EndTurn());
    EXPECT_FALSE(driver->PlayCard(field->attacker->battleGroups.front(), 0, Base::TargetSelect()));
    EXPECT_TRUE(driver->RunToEnd());
}

TEST_F(DriverTest, TheExchangeGivesUpExactlyThePickedCardsDrawsOneAndAReplayRepeatsIt) {
    auto info = App::MakeFirstBattle(6);
    // The card 400 is there twice, so giving up one of them shows whether cards are picked by
    // index or by id.
    info->initStrategyLst = {400, 400, 401};
    Make(info);
    std::vector<int32_t> before, after;
    int calls = 0;
    driver->playerInput = [&](BattleDriver& d) {
        // The counter goes up after the comparison, so the first call enters here and the second
        // sees 2 below, once the exchange has taken effect.
        if (calls++ == 0) {
            before = HandIds();
            // The same index twice is refused, and so is index 3 in a hand of three. Indices 0 and
            // 2 give up the first 400 and the 401.
            EXPECT_FALSE(d.ExchangeStrategyCards(1, 1));
            EXPECT_FALSE(d.ExchangeStrategyCards(0, 3));
            EXPECT_TRUE(d.ExchangeStrategyCards(0, 2));
            return;
        }
        if (calls == 2) after = HandIds();
        Base::AutoPlayer()(d);
    };
    Start();
    ASSERT_TRUE(driver->RunToEnd());
    // Adds the winner line that the log of App::ReplayBattle also ends with, so the two logs can
    // be compared whole.
    log->AddOutcome(true, driver->Winner(), field->round);
    ASSERT_EQ(before, (std::vector<int32_t>{400, 400, 401}));
    // The second 400 stays; one card was drawn in place of the two.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], 400);
    EXPECT_EQ(Count(Base::EOperationType::ExchangeStrategy), 1);

    // Record and log lines are taken while the driver and the log still exist. Both then go, and
    // the managers are cleared, because the replay sets up its battle on the same singletons.
    const auto stored = Base::BattleReplayInfo::FromJson(driver->MakeReplay("test")->ToJson());
    const auto liveLines = log->TakeLines();
    log.reset();
    driver.reset();
    Base::BattleFieldManager::Instance().ClearBattleField();
    Base::TriggerBuffManager::Instance().Clean();
    const auto replayed = App::ReplayBattle(*stored);
    EXPECT_TRUE(replayed.ended);
    EXPECT_EQ(replayed.log, liveLines);
}

}  // namespace
}  // namespace Varnok::Testing
