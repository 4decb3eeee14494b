// The guild, its task list and one task: what a task asks and offers, the dispatch with its
// chances, items handed in, results confirmed once, abandoning, and the search team.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/Popups.h"
#include "client/screens/home/GuildPanel.h"
#include "client/screens/home/GuildTaskDetailPanel.h"
#include "client/screens/home/GuildTaskPanel.h"
#include "client/GameHelper.h"
#include "config/AreaConfig.h"
#include "config/GuildTaskConfig.h"
#include "core/EEvent.h"
#include "support/ConfigFixture.h"
#include "homeservices/HomeServicesFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::ETaskState;

// Drives the guild's screens by clicks over four task rows of its own and checks the tasks, items,
// hints and saves that result. A test puts tasks straight into the player's list, opens the detail
// screen or the list, clicks, and reads back texts and states. The detail screen takes a task from
// None to Accept by a dispatch, or straight to Success by handing items in. The list then takes it
// out, by a confirmed result or by abandoning. The saver's count shows that an action that goes
// through saves once and a refused one not at all.
constexpr int32_t kSupplies = 27;  // a score item: the task rewards pay it, scaled by the warzone's rate
constexpr const char* kDetail = "GuildTaskDetailPanel/Box/";
constexpr const char* kList = "GuildTaskPanel/Box/View/Content/";

// 901: a timed dispatch for exactly three that always succeeds and never injures; 902: an area task
// for nobody; 903: items to hand in; 904: five wins over a building.
const char* kTasks = R"({"data":[
 {"ID":901,"Name":"远行","Desc":"护送。","ExpireType":0,"costTime":1800,"MinPeople":3,"HardLevel":-500,"DangerLevel":-20,"itemReward":210},
 {"ID":902,"Name":"巡逻","Desc":"巡逻。","ExpireType":1,"extraAreaId":1,"MinPeople":0,"HardLevel":20,"DangerLevel":10,"itemReward":210},
 {"ID":903,"Name":"征集","Desc":"征集。","ExpireType":3,"MinPeople":0,"CostItemLst":[{"itemId":60,"count":2}],"itemReward":213},
 {"ID":904,"Name":"清剿","Desc":"清剿。","ExpireType":2,"battleBuildingId":1,"battleWinTime":5,"MinPeople":1,"itemReward":210}]})";

class Guild : public HomeServicesTest {
protected:
    // A new game's own offers name rows of the shipped table.
    Guild() { player().guildTaskLst.clear(); }
    // The returned pointer shares the task with the player's list, so a test can change it before
    // a screen opens and still read it after the list has dropped it.
    Base::GuildTaskPtr Offer(int32_t id) {
        auto task = std::make_shared<Base::GuildTask>(id);
        player().guildTaskLst.push_back(task);
        return task;
    }
    void OpenDetail(const Base::GuildTaskPtr& task) {
        ui().Open<GuildTaskDetailPanel>({task});
        driver.Frames(1);
    }
    void OpenList() {
        ui().OpenPanel(UIPanelType::GuildTaskPanel);
        driver.Frames(1);
    }
    std::string Detail(const std::string& path) { return driver.TextOf(kDetail + path); }
    // Tests use the result without a null check, so OpenDetail has to come first.
    GuildTaskDetailPanel* detail() { return ui().GetCachedPanel<GuildTaskDetailPanel>(UIPanelType::GuildTaskDetailPanel); }
    // The slot clicked and the first role of the picker chosen.
    void FillSlot(int32_t slot) {
        // A failed ASSERT leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(driver.Click(std::string(kDetail) + "Kind/Dispatch/Slots/Slot[" + std::to_string(slot) + "]"));
        driver.Frames(1);
        // Row 0 is picked for each slot, so slots get different roles only if the picker no longer
        // puts a role already placed first.
        ASSERT_TRUE(driver.Click("SelectMultiRolePanel/Box/View/Content/RoleRow[0]"));
        ASSERT_TRUE(driver.Click("SelectMultiRolePanel/Box/ConfirmBtn"));
        driver.Frames(1);
    }
    // As a member it is built before the constructor's body runs, so the four rows are in place
    // before a test offers its first task.
    Fixture<Config::GuildTaskConfig> tasks{{"GuildTaskConfig", kTasks}};
};

TEST_F(Guild, ATaskShowsWhatItAsksItsSlotsChancesAndButton) {
    struct Case {
        int32_t id;
        std::size_t slots;
        std::string need;  // the requirement and people lines after the description
        int32_t kind;      // 0 dispatch, 1 hand in
        std::string button;
    };
    // The slots follow MinPeople: 3 gives three and 0 gives none. The time line is costTime split
    // into days, hours and minutes, so 1800 seconds read as 0, 0 and 30. A dispatch without people
    // has no people line, and its button says accept instead of dispatch.
    for (const Case& c : {Case{901, 3, "需要派遣0天0小时30分\r\n所需人数:3", 0, "派遣"},
                          Case{902, 0, "通关" + Config::GetConfig<Config::AreaConfig>(1)->Name, 0, "接受"},
                          Case{903, 0, "提交所需物品", 1, "接受"}}) {
        SCOPED_TRACE(c.id);
        OpenDetail(Offer(c.id));
        const auto* row = Config::GuildTaskConfigManager::Instance().GetConfig(c.id);
        EXPECT_EQ(Detail("Title"), row->Name);
        EXPECT_EQ(Detail("Info/Content"), row->Desc + "\r\n" + c.need);
        EXPECT_EQ(detail()->dataLst.size(), c.slots);
        EXPECT_EQ(driver.IsVisible(std::string(kDetail) + "Kind/Dispatch/SendBtn"), c.kind == 0);
        EXPECT_EQ(driver.IsVisible(std::string(kDetail) + "Kind/Submit/SubmitBtn"), c.kind == 1);
        if (c.kind == 0) {
            EXPECT_EQ(Detail("Kind/Dispatch/SendBtn/Label"), c.button);
        }
    }
    // However far the sums pass their bounds, the chances stay within 0 and 100.
    OpenDetail(Offer(901));
    // No slot is filled here, so the row's own levels do it: HardLevel -500 drives the success
    // chance over its top and DangerLevel -20 the injury chance under its bottom.
    EXPECT_EQ(Detail("Kind/Dispatch/Success"), "成功率:100%");
    EXPECT_EQ(Detail("Kind/Dispatch/Injury"), "受伤概率:0%");
}

TEST_F(Guild, ADispatchNeedsItsPeopleAndTheClockThenSendsTheRolesAndSaves) {
    auto task = Offer(901);
    OpenDetail(task);
    ASSERT_NO_FATAL_FAILURE(FillSlot(0));
    ASSERT_NO_FATAL_FAILURE(FillSlot(1));
    // Two of the three slots are filled, so the head count alone refuses this click.
    ASSERT_TRUE(driver.Click(std::string(kDetail) + "Kind/Dispatch/SendBtn"));
    EXPECT_EQ(LastHint(), "派遣人数未达到任务需求!");
    ASSERT_NO_FATAL_FAILURE(FillSlot(2));
    // Three different roles went into the three slots.
    std::vector<std::string> guids;
    // An empty slot becomes an empty string, so two empty ones would count as equal and fail the
    // comparisons below.
    for (const auto& slot : detail()->dataLst) guids.push_back(slot.roleData ? slot.roleData->guid : "");
    EXPECT_NE(guids[0], guids[1]);
    EXPECT_NE(guids[1], guids[2]);
    EXPECT_NE(guids[0], guids[2]);

    // All three slots are filled now, so only the clock can refuse. The refusal must leave the
    // task and the save count alone and keep the slots, since the same screen sends them once the
    // clock is back.
    Base::TimeManager::Instance().syncServerTimer = false;
    ASSERT_TRUE(driver.Click(std::string(kDetail) + "Kind/Dispatch/SendBtn"));
    EXPECT_EQ(LastHint(), "未同步时间，无法使用该功能!");
    EXPECT_EQ(task->State, ETaskState::None);
    EXPECT_EQ(saver->saves, 0);

    Base::TimeManager::Instance().syncServerTimer = true;
    // Built just before the click that succeeds, so the refused clicks are outside its count.
    EventCounter changed(Base::EEvent::GuildTaskChanged);
    ASSERT_TRUE(driver.Click(std::string(kDetail) + "Kind/Dispatch/SendBtn"));
    driver.Frames(1);
    EXPECT_EQ(task->State, ETaskState::Accept);
    // The roles are kept in slot order, since the lists are compared element by element.
    EXPECT_EQ(task->RoleLst, guids);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_FALSE(Opening(UIPanelType::GuildTaskDetailPanel));
    // The list counts the dispatch down; the roles sent are no longer free.
    OpenList();
    EXPECT_TRUE(driver.IsVisible(std::string(kList) + "Task[0]/CounterDown"));
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves out the remaining time, which changes as the test runs.
    EXPECT_EQ(driver.TextOf(std::string(kList) + "Task[0]/CounterDown").rfind("完成倒计时:", 0), 0u);
    for (const auto& role : player().GetFreeCityRoleLst(true))
        EXPECT_EQ(std::find(guids.begin(), guids.end(), role->guid), guids.end());
}

TEST_F(Guild, ATaskForNobodyIsAcceptedWithNoRole) {
    auto task = Offer(902);
    OpenDetail(task);
    // With MinPeople 0 there is no slot to fill, so the head count that stopped the dispatch for
    // three is met at once.
    EXPECT_TRUE(detail()->dataLst.empty());
    ASSERT_TRUE(driver.Click(std::string(kDetail) + "Kind/Dispatch/SendBtn"));
    EXPECT_EQ(task->State, ETaskState::Accept);
    EXPECT_EQ(saver->saves, 1);
}

TEST_F(Guild, ItemsHandedInPayTheRewardOnceAndTheConfirmGrantsNothingMore) {
    auto task = Offer(903);
    // One held where the row asks for two: the click must take nothing, not even the one that is
    // there.
    SetHeld(60, 1);
    OpenDetail(task);
    ASSERT_TRUE(driver.Click(std::string(kDetail) + "Kind/Submit/SubmitBtn"));
    EXPECT_EQ(LastHint(), "所需物品不足！");
    EXPECT_EQ(Held(60), 1);
    EXPECT_EQ(task->State, ETaskState::None);

    // Three held less the two asked leaves one, which shows that the price is taken and not the
    // whole stock. The screen is still open after the refusal and is used again.
    SetHeld(60, 3);
    const int32_t before = Held(kSupplies);
    ASSERT_TRUE(driver.Click(std::string(kDetail) + "Kind/Submit/SubmitBtn"));
    driver.Frames(1);
    EXPECT_EQ(Held(60), 1);
    EXPECT_EQ(task->State, ETaskState::Success);
    const int32_t paid = Held(kSupplies);
    EXPECT_GT(paid, before);
    EXPECT_EQ(saver->saves, 1);

    OpenList();
    ASSERT_TRUE(driver.Click(std::string(kList) + "Task[0]/Buttons/Finished/CompleteBtn"));
    ASSERT_NE(Box(), nullptr);
    ASSERT_TRUE(driver.Click("Confirm1Btn"));
    driver.Frames(1);
    // The reward came with the items, so confirming only removes the task. That removal is saved
    // too, which makes the second save.
    EXPECT_EQ(Held(kSupplies), paid);
    EXPECT_TRUE(player().guildTaskLst.empty());
    EXPECT_EQ(saver->saves, 2);
}

TEST_F(Guild, TheListShowsEachStateAndConfirmsAResultOnce) {
    auto running = Offer(904);
    running->State = ETaskState::Accept;
    // Two wins of the row's battleWinTime of 5 give the "(2/5)" in the state text.
    running->Process = 2;
    auto won = Offer(901);
    won->State = ETaskState::Success;
    // The result box tells only how many were injured, so two made-up entries are enough for its
    // "2".
    won->injuredRoleLst = {"a", "b"};
    auto lost = Offer(902);
    lost->State = ETaskState::Fail;
    Offer(903);
    OpenList();
    const std::vector<std::string> states = {"进行中(2/5)", "任务成功", "任务失败", ""};
    for (std::size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string row = std::string(kList) + "Task[" + std::to_string(i) + "]/";
        EXPECT_EQ(driver.TextOf(row + "State"), states[i]);
        // Only a timed dispatch counts down.
        EXPECT_FALSE(driver.IsVisible(row + "CounterDown"));
    }

    const int32_t before = Held(kSupplies);
    // Rows are numbered from 0 in the order offered, so Task[1] is the won task.
    ASSERT_TRUE(driver.Click(std::string(kList) + "Task[1]/Buttons/Finished/CompleteBtn"));
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->content->text(), "任务成功!\r\n2人负伤");
    ASSERT_TRUE(driver.Click("Confirm1Btn"));
    driver.Frames(1);
    EXPECT_GT(Held(kSupplies), before);
    EXPECT_EQ(player().guildTaskLst.size(), 3u);
    EXPECT_EQ(saver->saves, 1);
    // A second answer for the same task (an old box) finds it gone.
    const int32_t after = Held(kSupplies);
    // Called directly, past the screen: a task no longer in the list returns false and pays
    // nothing, so a reward cannot be paid twice.
    EXPECT_FALSE(ConfirmGuildTaskResult(won));
    EXPECT_EQ(Held(kSupplies), after);

    // With the won task gone the failed one has moved up from Task[2], so the same path now
    // reaches it. A failure pays nothing but still leaves the list.
    ASSERT_TRUE(driver.Click(std::string(kList) + "Task[1]/Buttons/Finished/CompleteBtn"));
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->content->text(), "任务失败!");
    ASSERT_TRUE(driver.Click("Confirm1Btn"));
    driver.Frames(1);
    EXPECT_EQ(Held(kSupplies), after);
    EXPECT_EQ(player().guildTaskLst.size(), 2u);
}

TEST_F(Guild, OnlyARunningTaskIsAbandoned) {
    auto running = Offer(904);
    running->State = ETaskState::Accept;
    OpenList();
    // Unlike a result, abandoning asks nothing: this one click drops the task and saves.
    ASSERT_TRUE(driver.Click(std::string(kList) + "Task[0]/Buttons/Running/AbandonBtn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "放弃任务！");
    EXPECT_TRUE(player().guildTaskLst.empty());
    EXPECT_EQ(saver->saves, 1);
}

TEST_F(Guild, TheRewardBarScalesScoreItemsOnly) {
    // 15 times 1.5 is 22.5, and the half is dropped to give 22. Item 1 is no score item, so its 15
    // stays as it is at the same rate.
    EXPECT_EQ(RewardPoolConfigResBar::ApplyRewardRate(kSupplies, 15, 1.5f), 22);
    EXPECT_EQ(RewardPoolConfigResBar::ApplyRewardRate(1, 15, 1.5f), 15);
}

TEST_F(Guild, TheSearchTeamWaitsForItsReturn) {
    // A return time 300 seconds ahead keeps the team away, so the search click may give only its
    // hint and no box.
    player().GetCounterDownData().NextSearchTime = GameHelper::GetCurrentTimeTick() + Base::Utils::SecondToTick(300);
    ui().OpenPanel(UIPanelType::GuildPanel);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("GuildPanel/Box/Search/State"), "搜索队返回中!");
    ASSERT_TRUE(driver.Click("GuildPanel/Box/Search/SearchBtn"));
    EXPECT_EQ(LastHint(), "搜索队尚未返回!");
    EXPECT_EQ(Box(), nullptr);
    ASSERT_TRUE(driver.Click("GuildPanel/Box/Buttons/AdventureTeamBtn"));
    EXPECT_EQ(LastHint(), "功能暂未开放!");
    ASSERT_TRUE(driver.Click("GuildPanel/Box/Buttons/TaskBtn"));
    driver.Frames(1);
    EXPECT_TRUE(Opening(UIPanelType::GuildTaskPanel));

    // The canvas is cleared so that the screen opens anew and reads the changed time. A return
    // time of 0 lies in the past, which makes the team ready.
    ui().ClearCanvas();
    player().GetCounterDownData().NextSearchTime = 0;
    ui().OpenPanel(UIPanelType::GuildPanel);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("GuildPanel/Box/Search/State"), "搜索队已就绪!");
    ASSERT_TRUE(driver.Click("GuildPanel/Box/Search/SearchBtn"));
    ASSERT_NE(Box(), nullptr);
    ASSERT_TRUE(driver.Click("Confirm1Btn"));
    driver.Frames(2);
    ASSERT_NO_FATAL_FAILURE(WatchAdvertToTheEnd());
    // The team went out with the video's reward, and the open screen shows it away.
    EXPECT_GT(player().GetCounterDownData().NextSearchTime, GameHelper::GetCurrentTimeTick());
    EXPECT_EQ(driver.TextOf("GuildPanel/Box/Search/State"), "搜索队返回中!");
    EXPECT_EQ(saver->saves, 1);
}

}  // namespace
}  // namespace Varnok::Testing
