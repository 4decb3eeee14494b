// The home base on a fake game clock: the calendar, production, guild tasks and the chess mode.
#include <gtest/gtest.h>

#include "config/GuildTaskConfig.h"
#include "battle/UnitFormulas.h"
#include "player/ItemData.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "config/ChessBattleMissionConfig.h"
#include "config/HQBuildingConfig.h"
#include "core/TimeManager.h"
#include "support/ConfigFixture.h"
#include "support/FakeClock.h"
#include "support/PlayerFixture.h"
#include "world/ChessTargets.h"
#include "world/HomeTimers.h"
#include "world/Tavern.h"

namespace Varnok::Testing {
namespace {

using Base::ECityAttr;
using Base::EEvent;
using Base::GameDate;

// Runs the home systems of a new game on a clock the tests move by hand: calendar, production,
// guild tasks, chess, tavern, supplies and technologies. Tests set up the player data directly,
// advance the clock or the date, call the update and compare the data and the events raised. Work
// that depends on real time needs clock.Sync first, while the game calendar moves by its own
// calls. ProductionTest and GuildTaskTest build on this fixture with a farm and a small task
// table. Where chance plays a part, a test reseeds the shared generator or accepts either outcome.
class HomeTest : public PlayerTest {
protected:
    FakeClock clock;
};

// ---------------- calendar ----------------

TEST_F(HomeTest, CalendarRollsHoursDaysMonthsAndYearsIntoOneToN) {
    // A negative addHour stands for Sleep. The rows follow from 4 hours to a day, 30 days to a
    // month and 4 months to a year, all counted from 1.
    struct Case {
        GameDate from;
        int addHour;
        GameDate to;
        std::size_t dateChanges;
        std::size_t timeChanges;
    };
    // In the last row 4 x 30 x 4 = 480 hours are 120 days, which is 4 months and so one year: the
    // date returns to 1/1 hour 1 in year 2. One call raises each event once at most, however many
    // days it crosses.
    const Case cases[] = {
        {{1, 1, 1, 1}, -1, {1, 1, 2, 1}, 1, 1},   // Sleep from hour 1 adds 4 hours
        {{1, 1, 1, 4}, 1, {1, 1, 2, 1}, 1, 1},    // the last hour of a day and one more
        {{1, 1, 1, 4}, 4, {1, 1, 2, 4}, 1, 1},    // AddOneDay at hour 4: exactly one day
        {{1, 4, 30, 1}, 4, {2, 1, 1, 1}, 1, 1},   // a day, a month and a year in one call
        {{1, 1, 30, 4}, 4, {1, 2, 1, 4}, 1, 1},   // day 30 is the month's last day, not 0
        {{1, 1, 1, 3}, 0, {1, 1, 1, 3}, 0, 0},    // nothing added: nothing raised
        {{1, 1, 1, 1}, 4 * 30 * 4, {2, 1, 1, 1}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.addHour);
        P().CurrentGameDate = c.from;
        // Made after the starting date is set, so it holds what the call under test raises.
        EventLog log({EEvent::DateChange, EEvent::DateTimeChange});
        if (c.addHour < 0)
            P().Sleep();
        else
            P().AddDate(c.addHour);
        EXPECT_EQ(P().CurrentGameDate, c.to);
        EXPECT_EQ(log.Count(EEvent::DateChange), c.dateChanges);
        EXPECT_EQ(log.Count(EEvent::DateTimeChange), c.timeChanges);
    }
}

TEST_F(HomeTest, CalendarEventsCarryTheCountsAndDaysGoneAreCounted) {
    P().CurrentGameDate = {1, 1, 1, 1};
    EventLog log({EEvent::DateChange, EEvent::DateTimeChange});
    int days = 0, months = 0;
    // A listener is handed the number of days gone, which may be more than one, so the counts are
    // added up instead of the calls.
    P().NewDayEvent.Add([&](int n) { days += n; });
    P().NewMonthEvent.Add([&](int n) { months += n; });
    P().Sleep();
    ASSERT_EQ(log.Count(EEvent::DateChange), 1u);
    EXPECT_EQ(log.raised[EEvent::DateChange][0].Get<int>(0), 1);
    EXPECT_EQ(log.raised[EEvent::DateTimeChange][0].Get<int>(0), 4);
    // 35 more days after the one slept make 36. From day 1 of month 1 that leads to day 7 of month
    // 2, so one month has begun.
    P().AddDate(4 * 35);
    EXPECT_EQ(days, 36);
    EXPECT_EQ(months, 1);
    // The limit is inclusive: 36 days gone satisfy 36 but not 37.
    EXPECT_TRUE(P().IsDayGoneFromDate({1, 1, 1, 1}, 36));
    EXPECT_FALSE(P().IsDayGoneFromDate({1, 1, 1, 1}, 37));
}

TEST_F(HomeTest, CalendarListenersJoinAndLeaveTheirLists) {
    std::vector<std::string> calls;
    const int32_t first = P().NewDayEvent.Add([&](int n) { calls.push_back("first " + std::to_string(n)); });
    P().NewDayEvent.Add([&](int n) { calls.push_back("second " + std::to_string(n)); });
    // Declared before the listener and captured by reference, because Add returns the id only
    // after the listener has been built.
    int32_t once = 0;
    once = P().GameDateForwardEvent.Add([&](int n) {
        calls.push_back("once " + std::to_string(n));
        // The list has to survive a listener removing itself in the middle of a call; the later
        // AddOneDay shows that it is gone.
        P().GameDateForwardEvent.Remove(once);  // leaving while called
    });
    P().AddOneDay();
    // The day listeners run in the order they joined and before the forward one, which gets hours:
    // one day is 4.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "once 4"}));
    EXPECT_TRUE(P().NewDayEvent.Remove(first));
    // An id that has already left gives false.
    EXPECT_FALSE(P().NewDayEvent.Remove(first));
    calls.clear();
    // Calls the day listeners with a count of 1 without a day being added, hence two equal entries
    // below.
    P().TriggerNewDayEvent();
    P().AddOneDay();
    EXPECT_EQ(calls, (std::vector<std::string>{"second 1", "second 1"}));
}

// ---------------- production ----------------

class ProductionTest : public HomeTest {
protected:
    // The farm: food every cycle, up to the granary's capacity.
    Base::ProductionData& Farm() {
        // EXPECT is used since ASSERT cannot return from a function that yields a reference.
        const auto* row = Config::HQBuildingConfigManager::GetBaseBuildingConfig(8);
        EXPECT_NE(row, nullptr);
        auto entry = P().GetProduction(*row);
        // Added when missing, so a second call hands out the same entry with its stock.
        if (!entry) {
            P().AddProduction(*row);
            entry = P().GetProduction(*row);
        }
        return *entry;
    }
};

TEST_F(ProductionTest, WholeCyclesAccrueUpToTheCapacityAndTheRestCarriesOver) {
    clock.Sync();
    auto& farm = Farm();
    // Taken from the farm's own row, so the test follows a change of its numbers.
    int speed = farm.GetSpeed(), cap = farm.GetMaxValue(), seconds = farm.GetConfig().production.CostTime;
    ASSERT_GT(speed, 0);
    ASSERT_GT(seconds, 0);
    // The starting stock is counted back from the capacity, which needs a real limit.
    ASSERT_LT(cap, std::numeric_limits<int>::max());
    farm.lastTime = clock.Now();
    // Leaves room for two cycles and one item. With speed 10 and capacity 100 it would start at
    // 79, reach 99 after two cycles and take 1 of the next 10.
    farm.itemReward.count = cap - 2 * speed - 1;
    clock.Advance(2.5f * static_cast<float>(seconds));  // two cycles and a half
    EventLog log({EEvent::ProductionChange, EEvent::Redpoint_HouseKeeper});
    P().DoProduction();
    EXPECT_EQ(farm.itemReward.count, cap - 1);
    // lastTime moves on by the two whole cycles and not to the present, so the half cycle counts
    // towards the next one.
    EXPECT_EQ(farm.lastTime, clock.Now() - Base::Utils::SecondToTick(seconds / 2));
    EXPECT_EQ(log.Count(EEvent::ProductionChange), 1u);
    EXPECT_EQ(P().Redpoint_HouseKeeper, 0);

    clock.Advance(static_cast<float>(seconds));  // one more cycle: only one item has room
    P().DoProduction();
    EXPECT_EQ(farm.itemReward.count, cap);
    EXPECT_TRUE(farm.IsFull());
    // The red point comes with the full stock; at one item short it was still 0.
    EXPECT_EQ(P().Redpoint_HouseKeeper, 1);

    clock.Advance(static_cast<float>(seconds));  // a full stock still moves its cycle on
    P().DoProduction();
    EXPECT_EQ(farm.itemReward.count, cap);
    // Were the time left standing while full, the cycles gone by would all pay out at once after
    // the next collection.
    EXPECT_EQ(farm.lastTime, clock.Now() - Base::Utils::SecondToTick(seconds / 2));
}

TEST_F(ProductionTest, ReloadFillsToCapacityAndCollectingEmptiesIntoTheGlobalStore) {
    clock.Sync();
    auto& farm = Farm();
    farm.itemReward.count = 0;
    // Fills the stock on the next DoProduction without any time passing.
    farm.ReloadProduction();
    P().DoProduction();
    EXPECT_EQ(farm.itemReward.count, farm.GetMaxValue());
    int before = P().GetItemCountScoreWarehouse(farm.itemReward.itemId);
    // Read before collecting, which sets the count to 0.
    int stored = farm.itemReward.count;
    P().GetProductionReward(farm);
    EXPECT_EQ(farm.itemReward.count, 0);
    EXPECT_EQ(P().GetItemCountScoreWarehouse(farm.itemReward.itemId), before + stored);
    EventLog log({EEvent::ProductionChange});
    P().GetProductionReward(farm);  // nothing stored: nothing raised
    EXPECT_EQ(log.Count(EEvent::ProductionChange), 0u);
}

TEST_F(ProductionTest, NoCycleCountsBeforeTheClockWasSynchronised) {
    auto& farm = Farm();  // made on the unsynchronised clock
    // Marks a production whose first cycle has not begun.
    farm.lastTime = Base::ProductionData::NotStarted;
    farm.itemReward.count = 0;
    Base::UpdateHomeTimers(P());
    P().DoProduction();
    EXPECT_EQ(farm.itemReward.count, 0);
    clock.Sync();  // the clock jumps from its origin to today
    // The first update on the synchronised clock just sets the start time. Counted from the
    // origin, the jump would be worth a great many cycles.
    Base::UpdateHomeTimers(P());
    EXPECT_EQ(farm.itemReward.count, 0);
    EXPECT_EQ(farm.lastTime, clock.Now());
    // One cycle from that start yields exactly one speed's worth.
    clock.Advance(static_cast<float>(farm.GetConfig().production.CostTime));
    Base::UpdateHomeTimers(P());
    EXPECT_EQ(farm.itemReward.count, farm.GetSpeed());
}

// ---------------- guild tasks ----------------

const char* kTasks = R"({"data":[
{"ID":1,"Name":"送信","ExpireType":0,"costTime":600,"MinPeople":1,"MaxPeople":3,"DangerLevel":60,"SafeLevelPerExtraPeople":10,"itemReward":1},
{"ID":2,"Name":"剿匪","ExpireType":2,"battleBuildingId":7,"battleWinTime":2,"MinPeople":1,"itemReward":1},
{"ID":3,"Name":"秘密","ExpireType":0,"costTime":60,"MinPeople":1,"isSpecialTask":true,"itemReward":1},
{"ID":4,"Name":"远征","ExpireType":0,"costTime":60,"MinPeople":1,"needWarzoneId":99,"itemReward":1},
{"ID":5,"Name":"巡逻","ExpireType":0,"costTime":60,"MinPeople":1,"itemReward":1},
{"ID":6,"Name":"护送","ExpireType":0,"costTime":60,"MinPeople":2,"DangerLevel":60,"HardLevel":30,"SafeLevelPerExtraPeople":10,"isSpecialTask":true,"itemReward":1}]})";

class GuildTaskTest : public HomeTest {
protected:
    // Replaces the task table for the length of each test; the ids 1 to 6 used below are its rows.
    Fixture<Config::GuildTaskConfig> tasks{{"GuildTaskConfig", kTasks}};

    // Puts the task straight into the held list, past the offer and its conditions.
    Base::GuildTaskPtr Add(int id) {
        P().guildTaskLst.push_back(std::make_shared<Base::GuildTask>(id));
        return P().guildTaskLst.back();
    }
    // May return fewer than n when too few roles are free.
    std::vector<std::string> FreeRoles(std::size_t n) {
        std::vector<std::string> out;
        for (const auto& r : P().GetFreeCityRoleLst(false))
            if (out.size() < n) out.push_back(r->guid);
        return out;
    }
};

TEST_F(GuildTaskTest, OffersSkipHeldSpecialAndLockedRows) {
    Add(1);
    auto rows = P().GetTaskLst(P().guildTaskLst, 5);
    // Row 1 is held, 3 and 6 are special and 4 waits for warzone 99. That leaves two rows although
    // five were asked for.
    EXPECT_EQ(Ids(rows), (std::vector<int32_t>{2, 5}));
    P().completedWarzoneLst.push_back(99);
    EXPECT_EQ(Ids(P().GetTaskLst(P().guildTaskLst, 5)), (std::vector<int32_t>{2, 4, 5}));
    // With nothing held, two draws must still give two different rows.
    auto drawn = P().GetTaskLst({}, 2);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(drawn[0], drawn[1]);
}

TEST_F(GuildTaskTest, ServerTimeTaskCompletesOnlyAfterItsTime) {
    clock.Sync();
    auto task = Add(1);
    auto roles = FreeRoles(1);
    ASSERT_EQ(roles.size(), 1u) << "a new game has a free city role";
    // Row 1 needs at least one person, so an empty crew is refused and the task stays free for the
    // next call.
    EXPECT_FALSE(P().AcceptGuildTask(task, {}));  // fewer than MinPeople
    ASSERT_TRUE(P().AcceptGuildTask(task, roles));
    EXPECT_EQ(task->State, Base::ETaskState::Accept);
    // Exactly the row's costTime.
    clock.Advance(600);
    Base::UpdateHomeTimers(P());
    EXPECT_EQ(task->State, Base::ETaskState::Accept);  // exactly 600 s is not more than 600 s
    clock.Advance(1);
    Base::UpdateHomeTimers(P());
    // Success is drawn by chance, so either ending is right; what matters is that the task has
    // ended.
    EXPECT_TRUE(task->State == Base::ETaskState::Success || task->State == Base::ETaskState::Fail);
    // A finished task can no longer be given up.
    EXPECT_FALSE(P().AbandonTask(task));
}

TEST_F(GuildTaskTest, BattleWinTaskCountsWinsAtItsBuildingOnly) {
    clock.Sync();
    auto task = Add(2);
    ASSERT_TRUE(P().AcceptGuildTask(task, FreeRoles(1)));
    // Row 2 asks for two wins at building 7, so a win at 8 does not count.
    P().CompleteBattleBuildingTask(8);
    EXPECT_EQ(task->Process, 0);
    P().CompleteBattleBuildingTask(7);
    EXPECT_EQ(task->State, Base::ETaskState::Accept);
    P().CompleteBattleBuildingTask(7);
    // The second win ends the task at once, without a timer update. Success or failure is left
    // open.
    EXPECT_NE(task->State, Base::ETaskState::Accept);
    EXPECT_EQ(task->Process, 2);
}

TEST_F(GuildTaskTest, CompletingDrawsOnceForSuccessThenOncePerRole) {
    auto task = Add(1);
    auto unit = P().GetCityAdventurers().front();
    // One unit three times is enough, as it is the number of entries that decides the number of
    // draws.
    task->RoleLst = {unit->guid, unit->guid, unit->guid};  // three sent roles, in order
    task->State = Base::ETaskState::Accept;
    // The generator serves as a draw counter: the value that follows CompleteTask must equal the
    // one that follows four plain draws from the same seed, one for success and three for the
    // roles. One draw more or less shifts the sequence, and the values differ.
    Base::Utils::RandomTool::Reseed(77);
    P().CompleteTask(*task);
    float after = Base::Utils::RandomTool::GetRandomNoSync(0, 1);
    Base::Utils::RandomTool::Reseed(77);
    for (int i = 0; i < 4; ++i) Base::Utils::RandomTool::GetRandomNoSync(0, 1);
    EXPECT_EQ(Base::Utils::RandomTool::GetRandomNoSync(0, 1), after);
}

TEST_F(GuildTaskTest, DangerOfThreeUnitsWithoutSkillsIsAHalf) {
    const auto* row = Config::GuildTaskConfigManager::Instance().GetConfig(6);
    ASSERT_NE(row, nullptr);
    auto unit = P().GetCityAdventurers().front();
    Base::AdventurerList units{unit, unit, unit};
    // Row 6 has danger 60 and takes 10 off for each person beyond its minimum of 2. Three units
    // give 60 - 10 = 50, which is 0.5.
    EXPECT_FLOAT_EQ(Base::UnitFormulas::CalcGuildTaskDangerRate(*row, units), 0.5f);
    // HardLevel 30 and three rank-r units: 100 - 30 + 3 x 5r, at most 1
    float expected = std::min(100, 70 + 3 * 5 * Base::UnitFormulas::UnitRank(*unit) + 15 * unit->soldierBreakCount) / 100.0f;
    EXPECT_FLOAT_EQ(Base::UnitFormulas::CalcGuildTaskSuccessRate(*row, units), expected);
    // Without units just the hard level counts: 100 - 30 = 70, which is 0.7.
    EXPECT_FLOAT_EQ(Base::UnitFormulas::CalcGuildTaskSuccessRate(*row, {}), 0.7f);
}

TEST_F(GuildTaskTest, AFullListReplacesAnOfferedTaskOrAddsNothing) {
    int cap = P().shipData->MaxGuildTaskCount();
    ASSERT_GT(cap, 0);
    P().guildTaskLst.clear();
    // With accepted tasks in all places there is none that may be replaced, so the new one is
    // refused.
    for (int i = 0; i < cap; ++i) Add(5)->State = Base::ETaskState::Accept;
    EXPECT_FALSE(P().GenerateGuildTask(1));
    EXPECT_EQ(P().guildTaskLst.size(), static_cast<std::size_t>(cap));
    // State None is a task offered but not taken. That one gives way, so the length stays the same
    // and the new task stands last.
    P().guildTaskLst.front()->State = Base::ETaskState::None;
    EXPECT_TRUE(P().GenerateGuildTask(1));
    EXPECT_EQ(P().guildTaskLst.size(), static_cast<std::size_t>(cap));
    EXPECT_EQ(P().guildTaskLst.back()->Id, 1);
}

// ---------------- chess ----------------

TEST_F(HomeTest, ChessStaminaStaysInRangeAndALossKeepsTheTarget) {
    auto& chess = *P().chessData;
    // 90 + 30 would be 120; the rate stops at 100.
    chess.hpRate = 90;
    chess.HPRateChange(30);
    EXPECT_EQ(chess.hpRate, 100);
    auto target = std::make_shared<Base::ChessTarget>();
    target->id = 2;  // cost 20
    target->building = std::make_shared<Base::BattleBuilding>();
    chess.chessTargetLst = {target};
    // A loss takes twice the cost, 100 - 2 x 20 = 60, and leaves the target open to another try.
    // The win below takes the single cost, 60 - 20 = 40, and removes it.
    P().ApplyChessResult(target, false);
    EXPECT_EQ(chess.hpRate, 60);
    EXPECT_EQ(chess.chessTargetLst.size(), 1u);
    P().ApplyChessResult(target, true);
    EXPECT_EQ(chess.hpRate, 40);
    EXPECT_TRUE(chess.chessTargetLst.empty());
}

TEST_F(HomeTest, AChessRowWithoutACostNeverRestoresStamina) {
    // The row leaves its cost out, which reads as 0. Stamina then has to stay at 50 after a loss
    // as well as after a win.
    Fixture<Config::ChessBattleMissionConfig> rows(
        {{"ChessBattleMissionConfig", R"({"data":[{"ID":1,"Name":"x","buildingId":261}]})"}});
    auto target = std::make_shared<Base::ChessTarget>();
    target->id = 1;
    EXPECT_EQ(target->GetCost(), 0);
    P().chessData->hpRate = 50;
    P().ApplyChessResult(target, false);
    P().ApplyChessResult(target, true);
    EXPECT_EQ(P().chessData->hpRate, 50);
}

// ---------------- tavern ----------------

TEST_F(HomeTest, ARefreshMakesASoldierCartAndSpecialCartsLeaveAfterThreeHours) {
    clock.Sync();
    P().completedWarzoneLst.clear();  // no trade task anywhere: no trade cart
    // A due time of 0 lies in the past, so the update runs at once. It also sets the next due
    // time, which is why the second call returns false.
    P().counterDownData->NextTavernUpdateTime = 0;
    ASSERT_TRUE(Base::Tavern::UpdateTavern(P()));
    ASSERT_EQ(P().tavernData->counterdownLst.size(), 1u);
    EXPECT_EQ(P().tavernData->counterdownLst[0]->eventType, Base::ETavernEventType::Soldier);
    for (const auto& cart : P().tavernData->spCounterDownLst) EXPECT_NE(cart->eventType, Base::ETavernEventType::Task);
    EXPECT_FALSE(Base::Tavern::UpdateTavern(P()));  // not yet time again

    auto special = std::make_shared<Base::TavernEventData>();
    special->eventType = Base::ETavernEventType::Gem;
    special->expiredTime = clock.Now() + Base::Utils::SecondToTick(3 * 3600);
    // Replaces whatever special carts the refresh drew, so the counts below concern this one cart.
    P().tavernData->spCounterDownLst = {special};
    clock.Advance(2 * 3600);
    Base::Tavern::UpdateTavern(P());
    EXPECT_EQ(P().tavernData->spCounterDownLst.size(), 1u);
    // Now exactly three hours have gone: a cart leaves at its expiry time, not after it.
    clock.Advance(3600);
    Base::Tavern::UpdateTavern(P());
    EXPECT_TRUE(P().tavernData->spCounterDownLst.empty());
    EXPECT_EQ(Base::Tavern::GetTavernEventLst(P()).size(), 1u);
}

TEST_F(HomeTest, AtMostThreeTravellersAndNeverOfTypeAll) {
    P().travellerLst.clear();
    for (int i = 0; i < 3; ++i) Base::Tavern::AddTraveller(P(), Base::ETravellerType::Member);
    auto first = P().travellerLst.front();
    // The list is full, so the oldest traveller makes room for the new one.
    Base::Tavern::AddTraveller(P(), Base::ETravellerType::All);
    ASSERT_EQ(P().travellerLst.size(), 3u);
    EXPECT_NE(P().travellerLst.front(), first);
    // All asks for some type to be drawn and must not end up on a traveller. Eight seeds try
    // different draws.
    for (int seed = 0; seed < 8; ++seed) {
        Base::Utils::RandomTool::Reseed(seed);
        Base::Tavern::AddTraveller(P(), Base::ETravellerType::All);
        EXPECT_NE(P().travellerLst.back()->type, Base::ETravellerType::All);
    }
}

// ---------------- run-start supplies ----------------

TEST_F(HomeTest, ASupplyForAllReachesEveryMemberOfTheFormation) {
    // Fills the formation, whose slots the loops below walk.
    for (const auto& unit : P().GetCityAdventurers()) P().MemberJoin(unit, false);  // the crew of a run
    ASSERT_FALSE(P().embattleConfigs.empty());
    // A role without an equipment list counts as 0, so the first modification is seen as +1 too.
    auto count = [](const Base::RoleDataPtr& role) {
        return role->missionEquipLst ? role->missionEquipLst->size() : std::size_t{0};
    };
    // Kept in the order of the formation, so index i means the same slot before and after.
    std::vector<std::size_t> before;
    for (const auto& slot : P().embattleConfigs) before.push_back(count(slot->role));
    auto modify = std::make_shared<Base::RoleModify>();
    modify->modifyOnly = Base::ERoleModifyType::All;
    modify->modifyData = Base::Utils::GenerateRandomModify(Base::EModifyType::MissionModify, 1);
    auto supply = std::make_shared<Base::CommonSingleReward>(modify);
    // The supply is placed in the offer by hand; applying it must empty the offer, so it cannot be
    // taken twice.
    P().shipData->selectableSupplyLst = {supply};
    P().ApplySelectableSupply(supply);
    EXPECT_TRUE(P().shipData->selectableSupplyLst.empty());
    for (std::size_t i = 0; i < P().embattleConfigs.size(); ++i)
        EXPECT_EQ(count(P().embattleConfigs[i]->role), before[i] + 1) << i;
}

TEST_F(HomeTest, TheSupplyOfferHoldsTwoCardsThenModificationsOfCostTwoToFour) {
    P().GenerateSupplyLst();
    const auto& offer = P().shipData->selectableSupplyLst;
    // An ASSERT, because the entries are indexed up to 4 below.
    ASSERT_EQ(offer.size(), 5u);
    EXPECT_EQ(offer[0]->type, Base::ECommonRewardType::Card);
    EXPECT_EQ(offer[1]->type, Base::ECommonRewardType::Card);
    // Position and cost coincide here: entry 2 costs 2, entry 3 costs 3 and entry 4 costs 4.
    for (int i = 2; i < 5; ++i) EXPECT_EQ(offer[static_cast<std::size_t>(i)]->roleModify->cost, i);
    EXPECT_EQ(offer[4]->roleModify->modifyOnly, Base::ERoleModifyType::All);
}

TEST_F(HomeTest, ChessTargetsAreTheOpenRowsButTheFirstWithTheirBuildingsPrepared) {
    P().completedWarzoneLst = {-1};  // row 3 waits for warzone 1
    Base::Chess::RefreshChessTargetLst(P());
    // Row 1 is left out as the first and row 3 is still locked, so row 2 remains.
    ASSERT_EQ(P().chessData->chessTargetLst.size(), 1u);
    const auto& target = *P().chessData->chessTargetLst[0];
    EXPECT_EQ(target.id, 2);
    ASSERT_TRUE(target.building);
    EXPECT_FALSE(target.building->embattleConfigs.empty());
    P().completedWarzoneLst.push_back(1);
    Base::Chess::RefreshChessTargetLst(P());
    // The refresh rebuilds the list: rows 2 and 3 make two targets, where appending would have
    // made three.
    EXPECT_EQ(P().chessData->chessTargetLst.size(), 2u);
}

// ---------------- technologies ----------------

TEST_F(HomeTest, AnUpgradeIsPaidWholeOrRefusedAndNeverPastTheLastLevel) {
    const int farmRoom = 48;
    auto tech = P().shipData->GetTechnology(farmRoom);
    ASSERT_TRUE(tech);
    const int level = tech->level;
    P().scoreWarehouse->Clear();
    EXPECT_FALSE(P().UpgradeTechnology(farmRoom));  // nothing to pay with
    // A refused upgrade leaves the level as it was.
    EXPECT_EQ(tech->level, level);
    // Enough of all three materials that the loop below runs to the last level. Its ASSERT leaves
    // at the first refusal, so it cannot spin for ever.
    for (int id : {27, 28, 29}) P().scoreWarehouse->AddItem(Base::ItemData(id, 100000));
    while (!P().IsTechnologyMax(farmRoom)) ASSERT_TRUE(P().UpgradeTechnology(farmRoom));
    // The last level refuses one more step.
    EXPECT_FALSE(P().UpgradeTechnology(farmRoom));
    P().AddTechnologyUpgradeQueue(42, 60);
    EXPECT_FALSE(P().UpgradeTechnology(42));  // a countdown runs
    // Ending the countdown by hand spares the test the 60 seconds.
    P().TechnologyUpgradeDone(P().GetTechCountDown(42));
    EXPECT_FALSE(P().IsTechUpgrading(42));
}

}  // namespace
}  // namespace Varnok::Testing
