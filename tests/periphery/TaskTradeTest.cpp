// The calendar's countdown of the world-map tasks, their look-ups, and the trade screen's prices.
#include <gtest/gtest.h>

#include "config/ItemConfig.h"
#include "config/TaskConfig.h"
#include "core/MsgManager.h"
#include "units/BaseItem.h"
#include "support/ConfigFixture.h"
#include "world/TaskManager.h"
#include "world/older/TradeManager.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

// Points the shared task manager at a list the test owns and records the task carried by each
// TaskRemove message. Both managers are process-wide instances, so TearDown takes back the source
// and the listener; left behind, their lambdas would reach into a destroyed fixture.
class TaskManagerTest : public ::testing::Test {
protected:
    TaskList tasks;
    std::vector<TaskPtr> removed;
    // Only its address matters: it is the key under which the listener is added and later removed.
    int owner = 0;

    void SetUp() override {
        TaskManager::Instance().SetTaskListSource([this] { return &tasks; });
        MsgManager::Instance().AddListener(
            &owner, EEvent::TaskRemove, [this](const MsgParam& p) { removed.push_back(p.Get<TaskPtr>(0)); }, -1,
            false);
    }
    void TearDown() override {
        TaskManager::Instance().SetTaskListSource(nullptr);
        MsgManager::Instance().RemoveListener(&owner, EEvent::TaskRemove);
    }
    // The fixed first argument is the TaskConfig row, ID 1. A leftDay of -1 means the task has no
    // limit.
    TaskPtr Add(int32_t leftDay, int32_t detailId = 0, int32_t mapId = 0) {
        tasks.push_back(std::make_shared<Task>(1, detailId, leftDay, mapId));
        return tasks.back();
    }
};

TEST_F(TaskManagerTest, DaysPassedCloseTheTasksThatRunOut) {
    TaskPtr two = Add(2);
    TaskPtr unlimited = Add(-1);
    TaskPtr zero = Add(0);
    TaskPtr five = Add(5);
    TaskPtr three = Add(3);

    // Three days take 2, 0 and 3 to their end, while 5 becomes 2 and -1 is left alone. The task
    // with 2 days ends at 0, not at -1.
    TaskManager::Instance().ProcessTask(3);
    EXPECT_EQ(tasks, (TaskList{unlimited, five}));
    EXPECT_EQ(unlimited->leftDay, -1);
    EXPECT_EQ(five->leftDay, 2);
    EXPECT_EQ(two->leftDay, 0);
    EXPECT_EQ(removed, (TaskList{two, zero, three})) << "each closed task is announced with itself";

    // The calendar drives the same countdown; the unlimited task never runs out.
    MsgManager::Instance().DispatchMsg(EEvent::DateChange, MsgParam::Of(int32_t{100}));
    // The remaining 2 days of the last limited task are gone after 100, which adds the fourth
    // removal to the three above.
    EXPECT_EQ(tasks, (TaskList{unlimited}));
    EXPECT_EQ(removed.size(), 4u);
}

TEST_F(TaskManagerTest, AListenerMayTakeTheClosedTaskOutItself) {
    Add(1);
    TaskPtr kept = Add(4);
    Add(1);
    int self = 0;
    // This listener erases from the very list ProcessTask is working through, so the countdown
    // must not rely on positions or sizes taken before the message. The closed tasks stand on both
    // sides of the kept one to show a skipped or doubly removed neighbour.
    MsgManager::Instance().AddListener(
        &self, EEvent::TaskRemove,
        [this](const MsgParam& p) { std::erase(tasks, p.Get<TaskPtr>(0)); }, -1, false);
    TaskManager::Instance().ProcessTask(1);
    // Has to go before self leaves scope, as the fixture's TearDown removes only its own key.
    MsgManager::Instance().RemoveListener(&self, EEvent::TaskRemove);
    EXPECT_EQ(tasks, (TaskList{kept}));
    EXPECT_EQ(removed.size(), 2u);
}

TEST_F(TaskManagerTest, NoTaskListMeansNothingToDo) {
    TaskManager::Instance().SetTaskListSource(nullptr);
    Add(1);
    TaskManager::Instance().ProcessTask(5);
    // The task exists in the fixture, yet without a source nothing reaches it: no day is taken and
    // look-ups come back null or empty.
    EXPECT_EQ(tasks.front()->leftDay, 1);
    EXPECT_EQ(TaskManager::Instance().GetTask(tasks.front()->guid), nullptr);
    EXPECT_TRUE(TaskManager::Instance().GetSearchTask(0).empty());
}

struct FakeTeam {
    std::string bindingTaskGuid;
};
struct FakePlace {
    int32_t id = 0;
    int32_t mapType = 0;
};

TEST_F(TaskManagerTest, TasksAreFoundByGuidTargetAndDetailRow) {
    // The rows cross both target types with both map types. A search needs TargetType 0 and
    // WorldMapType 3; a guard task needs TargetType 2 and the map type of the place asked about.
    Testing::FixtureTables<Config::TaskConfigManager> rows(Testing::Docs{
        {"TaskConfig", R"({"data":[{"ID":1}]})"},
        {"TaskDetailConfig", R"({"data":[
            {"ID":10,"TargetType":0,"WorldMapType":3},
            {"ID":11,"TargetType":2,"WorldMapType":1},
            {"ID":12,"TargetType":0,"WorldMapType":1},
            {"ID":13,"TargetType":2,"WorldMapType":3}]})"}});
    TaskPtr search = Add(-1, 10, 7);
    TaskPtr guardCity = Add(-1, 11, 7);
    Add(-1, 12, 7);               // a search outside a boss land
    Add(-1, 10, 8);               // another boss land
    Add(-1, 99, 7);               // no detail row
    TaskPtr guardLand = Add(-1, 13, 7);
    TaskPtr search2 = Add(-1, 10, 7);

    TaskManager& m = TaskManager::Instance();
    EXPECT_EQ(m.GetTask(guardCity->guid), guardCity);
    EXPECT_EQ(m.GetTask("none"), nullptr);
    EXPECT_EQ(m.GetKillMonsterTask(FakeTeam{search->guid}), search);
    EXPECT_EQ(m.GetSearchTask(7), (TaskList{search, search2}));
    EXPECT_EQ(m.GetGuardTask(FakePlace{7, 1}), (TaskList{guardCity}));
    EXPECT_EQ(m.GetGuardTask(FakePlace{7, 3}), (TaskList{guardLand}));
    EXPECT_TRUE(m.GetGuardTask(FakePlace{8, 1}).empty());
    ASSERT_NE(search->GetTaskDetailConfig(), nullptr);
    EXPECT_EQ(search->GetTaskDetailConfig()->ID, 10);
    EXPECT_EQ(search->GetTaskConfig()->ID, 1);
    EXPECT_NE(search->guid, search2->guid);
    EXPECT_EQ(search->guid.size(), 32u);
}

TEST(TradeManagerTest, TradersSellAtTheValueAndBuyBackAtAFifth) {
    struct Case {
        int32_t value, buy, sell;
    };
    // A fifth is cut to a whole number: 14 gives 2, 4 gives 0, and 5 is the smallest value that
    // pays anything back.
    for (Case c : {Case{14, 14, 2}, Case{4, 4, 0}, Case{5, 5, 1}, Case{0, 0, 0}}) {
        Config::ItemConfig row;
        row.Value = c.value;
        Item item(&row);
        EXPECT_EQ(TradeManager::Instance().CalcItemGhostBuyMoney(item), c.buy) << c.value;
        EXPECT_EQ(TradeManager::Instance().CalcItemGhostSellMoney(item), c.sell) << c.value;
    }
}

}  // namespace
