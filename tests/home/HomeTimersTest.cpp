// The home base's fixed step on a fake clock, and the tavern's food recruits and travellers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "config/ConfigManager.h"
#include "config/HQBuildingConfig.h"
#include "config/RewardPoolConfig.h"
#include "player/ItemData.h"
#include "support/FakeClock.h"
#include "support/PlayerFixture.h"
#include "world/HomeTimers.h"
#include "world/Tavern.h"

namespace Varnok::Testing {
namespace {

using Base::EEvent;
using Base::Utils::SecondToTick;
namespace Tavern = Base::Tavern;

// In seconds; the timers hold ticks, so it goes through SecondToTick before it is compared with
// them.
constexpr int64_t kHour = 3600;

// Stands in for the client's services and counts save requests, so a test can tell how often the
// game asked to be saved.
struct SaveCounter : Base::IModelClientServices {
    int saves = 0;
    void SavePlayerData() override { ++saves; }
};

// Drives UpdateHomeTimers by hand. The player, the fake clock and the counting client are shared
// by the helpers and the tests: a test settles the player, moves one or more timers back to now,
// then runs a single step.
class HomeTimersTest : public PlayerTest {
protected:
    // Returns a reference, so a test that writes to it changes the player's own timers.
    Base::CounterDownData& Timers() { return P().GetCounterDownData(); }
    // The clock synchronised, a chess building standing, the first step's work done and every timer
    // a day away: nothing is due.
    int64_t Settle() {
        // Has to come before the step below: with an unsynchronised clock UpdateHomeTimers returns
        // without doing anything, and the work of a new game would still be due afterwards.
        clock.Sync();
        // The check keeps a second building from being added when one test settles the player
        // several times.
        if (!P().GetBuildingByType(Base::EHQBuildingType::ChessBattle))
            P().AddHQBuilding(*Config::ConfigManager<Config::HQBuildingConfig>::Instance().GetConfig(14), -1);
        // Runs whatever is due now, so that it can't mix with what the test makes due later. The
        // result doesn't matter here.
        Base::UpdateHomeTimers(P());
        const int64_t later = clock.Now() + SecondToTick(24 * kHour);
        auto& t = Timers();
        t.NextGemRefreshTime = t.NextTravellerTime = t.NextTavernUpdateTime = later;
        t.NextChessBattleUpdateTime = t.NextChessBattleRecoveryTime = t.NextStaminaRecoveryTime = later;
        // Countdowns still in these lists could run out and raise events of their own, so the
        // lists start empty for each settled player.
        P().techCounterDownLst.clear();
        P().guildTaskLst.clear();
        P().tavernData->spCounterDownLst.clear();
        return clock.Now();
    }
    // The farm's production, one cycle overdue.
    void FarmDue(int64_t now) {
        // A failed ASSERT in a helper leaves the helper but not the test that called it.
        const auto* row = Config::HQBuildingConfigManager::GetBaseBuildingConfig(8);
        ASSERT_NE(row, nullptr);
        // Added just when missing, then looked up again on the next line, so both paths end with
        // the player's own entry.
        if (!P().GetProduction(*row)) P().AddProduction(*row);
        auto farm = P().GetProduction(*row);
        farm->itemReward.count = 0;
        // The last yield is set exactly one CostTime back, so one full cycle has passed at now.
        farm->lastTime = now - SecondToTick(farm->GetConfig().production.CostTime);
    }
    // An accepted guild task of the game clock whose time ran out an hour ago.
    void GuildTaskDue(int64_t now) {
        // The countdown below starts two hours back, which is longer than the 1800 s of this task,
        // so it has run out by now. The state must be Accept first, as the guild task case checks
        // that the step moves it on from there.
        auto task = std::make_shared<Base::GuildTask>(1);  // 1800 s
        task->State = Base::ETaskState::Accept;
        P().guildTaskLst.push_back(task);
        Timers().AddGuildTaskCounterDown(*task, now - SecondToTick(2 * kHour));
    }

    FakeClock clock;
    ClientDouble<SaveCounter> client;
};

// Leaves out Settle on purpose: the clock stays unsynchronised and the timers keep their starting
// value of 0.
TEST_F(HomeTimersTest, NothingRunsBeforeTheClockIsSynchronised) {
    // a new game: every timer is due, and a countdown has ended
    P().AddTechnologyUpgradeQueue(13, 0);
    // An end time of 0 has passed for any clock, so just the missing synchronisation can hold this
    // countdown back.
    P().techCounterDownLst.back()->endTime = 0;
    const auto travellers = P().travellerLst.size();
    const auto carts = P().tavernData->counterdownLst.size();
    // Opened after the setup, so it holds what the step raises and nothing from the queueing
    // above.
    EventLog log({EEvent::GemGoodsRefresh, EEvent::TechCountDownChange, EEvent::TravellerChanged,
                  EEvent::TavernCartChanged, EEvent::ProductionChange});
    EXPECT_FALSE(Base::UpdateHomeTimers(P()));
    EXPECT_TRUE(log.order.empty());
    EXPECT_EQ(P().techCounterDownLst.size(), 1u);
    EXPECT_EQ(P().travellerLst.size(), travellers);
    EXPECT_EQ(P().tavernData->counterdownLst.size(), carts);
    // Still 0 shows that the duty was skipped; a step that ran it would have moved the time on
    // from now.
    EXPECT_EQ(Timers().NextGemRefreshTime, 0);
    EXPECT_EQ(Timers().NextStaminaRecoveryTime, 0);
}

// Makes six duties due at the same tick and reads their order from the events they raise.
TEST_F(HomeTimersTest, OneTickRunsTheDutiesInOrderAndTheCountdownsFromTheLast) {
    const int64_t now = Settle();
    GuildTaskDue(now);
    Timers().NextGemRefreshTime = now;
    P().AddTechnologyUpgradeQueue(13, 0);
    P().AddTechnologyUpgradeQueue(14, 0);
    P().AddTechnologyUpgradeQueue(40, 60);  // not yet
    // The queue 13, 14, 40 becomes 40, 13, 14. Walked from the last, it upgrades 14, then 13, and
    // leaves the unfinished 40 at the front; a walk from the front would give 13, 14.
    std::rotate(P().techCounterDownLst.begin(), P().techCounterDownLst.begin() + 2, P().techCounterDownLst.end());
    FarmDue(now);
    Timers().NextTravellerTime = now;
    Timers().NextTavernUpdateTime = now;
    EventLog log({EEvent::GuildTaskChanged, EEvent::GemGoodsRefresh, EEvent::TechnologyChange, EEvent::ProductionChange,
                  EEvent::TravellerChanged, EEvent::TavernCartChanged});

    // True because the gem shop and the tavern are among the duties due, and those two ask for a
    // save.
    EXPECT_TRUE(Base::UpdateHomeTimers(P()));
    std::vector<EEvent> steps = log.order;
    // Folds neighbouring repeats into one, such as the two technology upgrades. An event that came
    // back after another step would stay in the list and fail the comparison.
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    EXPECT_EQ(steps, (std::vector<EEvent>{EEvent::GuildTaskChanged, EEvent::GemGoodsRefresh,
                                          EEvent::TechnologyChange, EEvent::ProductionChange,
                                          EEvent::TravellerChanged, EEvent::TavernCartChanged}));
    std::vector<int32_t> upgraded;
    for (const auto& p : log.raised[EEvent::TechnologyChange]) upgraded.push_back(p.Get<Base::Technology*>(0)->roomId);
    EXPECT_EQ(upgraded, (std::vector<int32_t>{14, 13}));
    ASSERT_EQ(P().techCounterDownLst.size(), 1u);
    EXPECT_EQ(P().techCounterDownLst[0]->techId, 40);
}

TEST_F(HomeTimersTest, OnlyTheGemShopTheTavernChessAndStaminaAskForASave) {
    auto& t = Timers();
    const int64_t hour = SecondToTick(kHour);
    // One row makes one duty due: due prepares it, save is the result expected from the step, and
    // after checks what the step left behind. A null after means there is nothing more to check.
    struct Case {
        const char* step;
        std::function<void(int64_t)> due;
        bool save;
        std::function<void(int64_t)> after;
    };
    const Case cases[] = {
        {"nothing due", [](int64_t) {}, false, nullptr},
        {"guild task", [&](int64_t now) { GuildTaskDue(now); }, false,
         [&](int64_t) { EXPECT_NE(P().guildTaskLst[0]->State, Base::ETaskState::Accept); }},
        {"technology", [&](int64_t) { P().AddTechnologyUpgradeQueue(13, 0); }, false,
         [&](int64_t) { EXPECT_TRUE(P().techCounterDownLst.empty()); }},
        {"production", [&](int64_t now) { FarmDue(now); }, false, nullptr},
        {"traveller", [&](int64_t now) { t.NextTravellerTime = now; }, false,
         [&](int64_t now) {
             // The next visit is drawn from a range, so the test checks its bounds of three and
             // nine hours instead of one value.
             EXPECT_GE(t.NextTravellerTime, now + 3 * hour);
             EXPECT_LE(t.NextTravellerTime, now + 9 * hour);
         }},
        {"gem shop", [&](int64_t now) { t.NextGemRefreshTime = now; }, true,
         [&](int64_t now) { EXPECT_EQ(t.NextGemRefreshTime, now + hour); }},
        {"tavern", [&](int64_t now) { t.NextTavernUpdateTime = now; }, true,
         [&](int64_t now) { EXPECT_EQ(t.NextTavernUpdateTime, now + 12 * hour); }},
        {"chess targets", [&](int64_t now) { t.NextChessBattleUpdateTime = now; }, true,
         [&](int64_t now) { EXPECT_EQ(t.NextChessBattleUpdateTime, now + hour); }},
        {"chess stamina", [&](int64_t now) {
             P().chessData->hpRate = 50;
             // The extra tick tells two ways of rescheduling apart. Adding three hours to this old
             // time would give now + hour - 1, while the check below expects now + hour, counted
             // from the step itself.
             t.NextChessBattleRecoveryTime = now - 2 * hour - 1;  // two whole hours overdue
         },
         true,
         [&](int64_t now) {
             // The whole delay is made up in one step, from 50 to 65, instead of one recovery per
             // step.
             EXPECT_EQ(P().chessData->hpRate, 65);
             EXPECT_EQ(t.NextChessBattleRecoveryTime, now + hour);
         }},
        {"stamina", [&](int64_t now) { t.NextStaminaRecoveryTime = now; }, true,
         [&](int64_t now) { EXPECT_EQ(t.NextStaminaRecoveryTime, now + hour / 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Settling again for each row pushes away the timers and empties the lists that the row
        // before it touched.
        const int64_t now = Settle();
        c.due(now);
        EXPECT_EQ(Base::UpdateHomeTimers(P()), c.save);
        if (c.after) c.after(now);
        // The clock hasn't moved, so a duty that left its time at or before now would ask for its
        // save again here.
        EXPECT_FALSE(Base::UpdateHomeTimers(P())) << "due again on the next tick";
    }
}

// ---------------- tavern ----------------

class TavernTest : public HomeTimersTest {
protected:
    // Empties the store of food before adding, so the result is exact whatever the player held. A
    // count of 0 skips the adding, and the last line reads the amount back through the player.
    void SetFood(int32_t count) {
        auto& store = *P().scoreWarehouse;
        store.RemoveItem(Base::SpecialItem::Food, store.GetItemCount(Base::SpecialItem::Food));
        if (count > 0) store.AddItem(Base::ItemData(Base::SpecialItem::Food, count));
        ASSERT_EQ(P().GetItemCountScoreWarehouse(Base::SpecialItem::Food), count);
    }
};

TEST_F(TavernTest, FoodBuysThreeRecruitsOrNothing) {
    const auto* price = Config::ConfigManager<Config::RewardPoolConfig>::Instance().GetConfig(53);
    // The price must be food alone; otherwise the count read below wouldn't be the full cost and
    // the exact amounts would prove nothing.
    ASSERT_TRUE(price && price->items.size() == 1 && price->items[0].itemKvp.itemId == Base::SpecialItem::Food);
    const int32_t cost = price->items[0].itemKvp.count;
    P().tavernRoleLst.clear();
    SetFood(cost);
    EventLog log({EEvent::FoodAddTavern});
    ASSERT_TRUE(Tavern::FoodAddTavernRole(P()));
    EXPECT_EQ(P().GetItemCountScoreWarehouse(Base::SpecialItem::Food), 0);
    // The ship's limit caps the list but not the event: with a limit of 2, two recruits would stay
    // while the event still tells 3.
    EXPECT_EQ(P().tavernRoleLst.size(), static_cast<std::size_t>(std::min(3, P().shipData->MaxTavernRoleCount())));
    ASSERT_EQ(log.Count(EEvent::FoodAddTavern), 1u);
    EXPECT_EQ(log.raised[EEvent::FoodAddTavern][0].Get<int32_t>(0), 3);

    // One food short of the price is the nearest case that must fail, and it must leave the food,
    // the recruits and the event count as they were.
    SetFood(cost - 1);
    const auto recruits = P().tavernRoleLst;
    EXPECT_FALSE(Tavern::FoodAddTavernRole(P()));
    EXPECT_EQ(P().GetItemCountScoreWarehouse(Base::SpecialItem::Food), cost - 1);
    EXPECT_EQ(P().tavernRoleLst, recruits);
    EXPECT_EQ(log.Count(EEvent::FoodAddTavern), 1u);
}

TEST_F(TavernTest, AcceptingATravellerGivesWhatHeBringsThenHeLeavesAndTheGameIsSaved) {
    EventLog log({EEvent::GetReward});
    struct Case {
        Base::ETravellerType type;
        std::function<void(const Base::TravellerData&)> check;
    };
    const Case cases[] = {
        {Base::ETravellerType::Member,
         [&](const Base::TravellerData& t) {
             // Stops this check before back() is called on an empty list, which would be
             // undefined.
             ASSERT_FALSE(P().tavernData->counterdownLst.empty());
             const auto& cart = *P().tavernData->counterdownLst.back();
             EXPECT_EQ(cart.eventType, Base::ETavernEventType::Soldier);
             ASSERT_EQ(cart.cart->nonBattleRoles.size(), 1u);
             // The cart must carry the traveller's own role, not a new one made for the cart.
             EXPECT_EQ(cart.cart->nonBattleRoles[0], t.roleData);
             EXPECT_TRUE(t.roleData->isTavern);
         }},
        {Base::ETravellerType::Reward,
         [&](const Base::TravellerData& t) {
             ASSERT_EQ(log.Count(EEvent::GetReward), 1u);
             EXPECT_EQ(log.raised[EEvent::GetReward][0].Get<std::shared_ptr<Base::CommonReward>>(0), t.reward);
         }},
        {Base::ETravellerType::Task,
         [&](const Base::TravellerData& t) {
             ASSERT_FALSE(P().guildTaskLst.empty());
             EXPECT_EQ(P().guildTaskLst.back()->Id, t.taskId);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        P().travellerLst.clear();
        // Leaves room for the messenger's task and makes back() below the task he brought.
        P().guildTaskLst.clear();
        log.raised.clear();
        Tavern::AddTraveller(P(), c.type);
        ASSERT_EQ(P().travellerLst.size(), 1u);
        // Copied out of the list before the call, because accepting him empties the list while the
        // check and the second attempt still need him.
        auto traveller = P().travellerLst[0];
        // The counter runs on through all the cases, so each one compares with its own starting
        // value.
        const int saves = client->saves;
        ASSERT_TRUE(Tavern::AcceptTraveller(P(), traveller));
        EXPECT_TRUE(P().travellerLst.empty());
        EXPECT_EQ(client->saves, saves + 1);
        c.check(*traveller);
        EXPECT_FALSE(Tavern::AcceptTraveller(P(), traveller)) << "a traveller who left gives nothing twice";
        EXPECT_EQ(client->saves, saves + 1);
    }
}

TEST_F(TavernTest, AMessengerWaitsWhileTheGuildsListHoldsNoOfferedTask) {
    P().travellerLst.clear();
    Tavern::AddTraveller(P(), Base::ETravellerType::Task);
    auto messenger = P().travellerLst.at(0);
    P().guildTaskLst.clear();
    // Fills every place with an accepted task, so the list is full and holds none that is merely
    // offered.
    for (int i = 0; i < P().shipData->MaxGuildTaskCount(); ++i) {
        P().guildTaskLst.push_back(std::make_shared<Base::GuildTask>(2));
        P().guildTaskLst.back()->State = Base::ETaskState::Accept;
    }
    // A copy to compare with: the refused call must neither add, drop nor swap a task.
    const auto held = P().guildTaskLst;
    EXPECT_FALSE(Tavern::AcceptTraveller(P(), messenger));
    EXPECT_EQ(P().guildTaskLst, held);
    EXPECT_EQ(P().travellerLst.size(), 1u);
    EXPECT_EQ(client->saves, 0);
}

}  // namespace
}  // namespace Varnok::Testing
