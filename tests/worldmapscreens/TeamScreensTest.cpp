// A met world-map team's screen (its buttons by team kind, its text, its end when the team goes,
// the fighting buttons that only say no battle exists yet), the task list with the choice of
// city and team, and the strategy cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/UIManager.h"
#include "client/screens/older/StrategyPanel.h"
#include "client/screens/older/TaskListPanel.h"
#include "client/screens/older/TeamInteractPanel.h"
#include "config/ProfessionConfig.h"
#include "config/TaskConfig.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/ClientFixture.h"
#include "support/ConfigFixture.h"
#include "world/TaskManager.h"
#include "world/older/City.h"
#include "world/older/WorldMapTeam.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::EWorldTeamType;

// The guid is the name, so teams made under different names have different identities. The last
// argument, 2, is the speed that the team text shows.
Base::WorldMapTeamPtr MakeTeam(const std::string& name, EWorldTeamType type) {
    auto team = std::make_shared<Base::WorldMapTeam>(name, type, Base::EWorldTeamAI::None, Base::CoordFloat{4096, 3072}, 2);
    team->guid = name;
    return team;
}

// Boots the client and starts a new game for each test, then offers helpers to meet a team and
// read its buttons. Tests work on two levels: they click and look up nodes by path through the
// driver, and read the panel objects for state that is not drawn.
class TeamScreens : public ClientTest {
protected:
    // The player services are registered before the new game starts, so they are in place for
    // whatever it sets up.
    TeamScreens() {
        Boot();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
    }
    // The screens go first, while the player data they show still exists; the data and the
    // services follow.
    ~TeamScreens() override {
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    // Opening passes the team and who started the meeting. The two frames let the panel build
    // itself before its buttons are read.
    TeamInteractPanel* Meet(const Base::WorldMapTeamPtr& team, bool playerStarted) {
        ui().OpenPanel(UIPanelType::TeamInteractPanel, team, playerStarted);
        driver.Frames(2);
        return ui().GetCachedPanel<TeamInteractPanel>(UIPanelType::TeamInteractPanel);
    }
    // Returns the captions in button order, and checks along the way that as many active nodes are
    // drawn as the panel holds. Inactive children are not counted, so a hidden button does not
    // upset the sum.
    std::vector<std::string> Captions(TeamInteractPanel* panel) {
        std::vector<std::string> out;
        for (const auto& b : panel->Buttons()) out.push_back(b->text);
        // What is drawn is what the screen holds.
        std::size_t shown = 0;
        for (const auto& child : driver.Find("TeamInteractPanel/Box/Actions/Btns")->children()) shown += child->activeSelf();
        EXPECT_EQ(shown, out.size());
        return out;
    }
    bool IsOpen() { return ui().IsPanelOpening(UIPanelType::TeamInteractPanel); }
};

// ---------------- the met team ----------------

TEST_F(TeamScreens, TheButtonsFollowTheTeamsKindAndWhoStarted) {
    using V = std::vector<std::string>;
    struct Case {
        EWorldTeamType type;
        bool playerStarted;
        V captions;
    };
    // When the player starts, only monster and kingdom teams can be attacked, and a task team
    // needs a matching kill task before it offers more than talk and leave. When the team starts,
    // its kind makes no difference: the single button is to meet the attack, with no way to leave.
    const Case cases[] = {
        {EWorldTeamType::Monster, true, V{"交谈", "攻击", "离开"}},
        {EWorldTeamType::Kindom, true, V{"交谈", "攻击", "离开"}},
        {EWorldTeamType::Player, true, V{"交谈", "离开"}},
        {EWorldTeamType::PlayerGuild, true, V{"交谈", "离开"}},
        {EWorldTeamType::Task, true, V{"交谈", "离开"}},  // bound to no kill task
        {EWorldTeamType::Monster, false, V{"迎击"}},
        {EWorldTeamType::Player, false, V{"迎击"}},
    };
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: the kind times ten, plus 1 if
        // the player started.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.playerStarted);
        auto* panel = Meet(MakeTeam("队伍", c.type), c.playerStarted);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Captions(panel), c.captions);
        EXPECT_TRUE(CanvasShows("队伍"));
        // Clears the screen so the next case opens its own panel and cannot pass on the captions
        // of this one.
        ui().ClearCanvas();
        driver.Frames(1);
    }
}

TEST_F(TeamScreens, ATaskTeamHuntedByAKillTaskOffersTheHunt) {
    FixtureTables<Config::TaskConfigManager> tasks(
        {{"TaskConfig", R"({"data":[{"ID":1,"Name":"讨伐山贼","TaskDetailID":11,"LastDay":5}]})"},
         {"TaskDetailConfig", R"({"data":[{"ID":11,"TargetType":1,"Desc":"击败山贼"}]})"}});
    // The task points at detail row 11, the kill target in the table above; that link is what
    // makes it a hunt.
    Base::TaskList list{std::make_shared<Base::Task>(1, 11, 5, 0)};
    // The source hands out the address of a local list, so it is set back to null before the list
    // goes away.
    Base::TaskManager::Instance().SetTaskListSource([&list] { return &list; });
    auto team = MakeTeam("[任务]山贼", EWorldTeamType::Task);
    // The binding is by guid, and the team's own kind must be Task as well; the hunt then takes
    // the place between talk and leave.
    team->bindingTaskGuid = list.front()->guid;
    auto* panel = Meet(team, true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Captions(panel), (std::vector<std::string>{"交谈", "讨伐", "离开"}));
    Base::TaskManager::Instance().SetTaskListSource(nullptr);
}

TEST_F(TeamScreens, FightingOnlySaysSoAndLeavesTheTeamAsItWas) {
    auto team = MakeTeam("山贼团", EWorldTeamType::Monster);
    auto* panel = Meet(team, true);
    ASSERT_NE(panel, nullptr);
    // Talk does nothing; attack shows the hint and the screen stays.
    ASSERT_TRUE(driver.Click("TeamInteractPanel/Box/Actions/Btns/Btn[0]"));
    driver.Frames(1);
    EXPECT_TRUE(IsOpen());
    // Talk has left no hint, so the one read after the next click can only come from the attack.
    EXPECT_EQ(LastHint(), "");
    ASSERT_TRUE(driver.Click("TeamInteractPanel/Box/Actions/Btns/Btn[1]"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), TeamInteractPanel::kNoBattleYet);
    // With no battle to follow, nothing would clear these flags again, so the attack must not set
    // them.
    EXPECT_FALSE(team->inBattleFlag);
    EXPECT_FALSE(team->willEnterBattleField);
    EXPECT_TRUE(IsOpen());
    // Leave closes.
    ASSERT_TRUE(driver.Click("TeamInteractPanel/Box/Actions/Btns/Btn[2]"));
    driver.Frames(1);
    EXPECT_FALSE(IsOpen());

    // A team that attacked first: the frame's close does not let the player slip away, and
    // meeting the attack says no battle exists and ends the encounter.
    Settle();
    Meet(team, false);
    ASSERT_TRUE(driver.Click("TeamInteractPanel/Box/CloseBtn"));
    driver.Frames(1);
    // The click itself lands, as the assertion above requires, but the panel stays open because
    // this team started the meeting.
    EXPECT_TRUE(IsOpen());
    ASSERT_TRUE(driver.Click("TeamInteractPanel/Box/Actions/Btns/Btn[0]"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), TeamInteractPanel::kNoBattleYet);
    EXPECT_FALSE(team->inBattleFlag);
    EXPECT_FALSE(IsOpen());
}

TEST_F(TeamScreens, TheScreenEndsWhenItsTeamDisappearsAndOnlyThen) {
    auto team = MakeTeam("商队", EWorldTeamType::Player);
    Meet(team, true);
    // The event goes out for any team that disappears, so the panel has to compare it with its own
    // and ignore this one.
    Base::Raise(Base::EEvent::TeamDisappear, MakeTeam("别的队伍", EWorldTeamType::Player));
    driver.Frames(1);
    EXPECT_TRUE(IsOpen());
    Base::Raise(Base::EEvent::TeamDisappear, team);
    driver.Frames(1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(TeamScreens, TheTeamTextNamesSpeedArmiesCaptivesAndItems) {
    // Takes a shipped profession and reads its name from the row, so the expected text follows the
    // table instead of repeating it.
    const auto* profession = Config::ProfessionConfigManager::Instance().GetConfigsByGuild(-1, 1).front();
    ASSERT_NE(profession, nullptr);
    auto team = MakeTeam("冒险团", EWorldTeamType::Player);
    auto army = std::make_shared<Base::SiegeArmyConfig>();
    army->armyType = Base::EArmyType::Adventurer;
    army->siegeArmies.push_back(std::make_shared<Base::SiegeArmy>("", profession->ID, 5));
    team->armies.push_back(army);
    // The text is compared whole, which also shows that a team without captives or items gets no
    // heading for them.
    EXPECT_EQ(TeamInteractPanel::GetTeamInfo(*team), "【队伍速度】2\n【第1队】<" + profession->Name + "*5 > ");

    auto captive = std::make_shared<Base::SerializableRoleData>();
    captive->name = "俘虏甲";
    team->captiveLst.push_back(captive);
    team->warehouse.AddItem(Base::ItemData(Base::SpecialItem::Gold, 30));
    // Only pieces are searched for now, since the gold's name comes from the item table; its
    // amount of 30 must appear as "x30 ".
    const std::string text = TeamInteractPanel::GetTeamInfo(*team);
    EXPECT_NE(text.find("【俘虏】俘虏甲 "), std::string::npos) << text;
    EXPECT_NE(text.find("x30 "), std::string::npos) << text;
    EXPECT_NE(text.find("【物品】"), std::string::npos) << text;
}

// ---------------- the task list ----------------

TEST_F(TeamScreens, TheStepChooserShowsItsEndsAndNoneWhenEmpty) {
    ui().OpenPanel(UIPanelType::TaskListPanel);
    driver.Frames(2);
    auto* chooser = driver.Find("TaskListPanel/Box/Select/City")->GetComponent<QueueSelectItem>();
    ASSERT_NE(chooser, nullptr);
    std::vector<std::pair<int, int>> told;
    // Assigning takes the place of the panel's own handler, so the steps below are recorded
    // without refilling the team choice.
    chooser->IndexChangeEvent = [&told](int32_t i, int32_t id) { told.emplace_back(i, id); };
    chooser->Init({"甲", "乙", "丙"}, {7, 8, 9}, 0);
    EXPECT_FALSE(chooser->prevBtn->activeSelf());
    EXPECT_TRUE(chooser->nextBtn->activeSelf());
    EXPECT_EQ(chooser->curText->text(), "甲");
    chooser->Next();
    chooser->Next();
    chooser->Next();  // past the end: nothing
    EXPECT_EQ(chooser->curText->text(), "丙");
    EXPECT_FALSE(chooser->nextBtn->activeSelf());
    // Three notices for one Init and three steps: Init reports its starting entry, two steps
    // report theirs, and the step past the end reports nothing.
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, 7}, {1, 8}, {2, 9}}));
    chooser->SetCurId(8);  // without telling
    // The lookup is by id, not by position: 8 is the second id, so the index becomes 1.
    EXPECT_EQ(chooser->index, 1);
    EXPECT_EQ(told.size(), 3u);
    chooser->SetCurId(42);
    // An id that is not in the list falls back to the first entry.
    EXPECT_EQ(chooser->index, 0);

    chooser->Init({}, {}, 0);
    EXPECT_EQ(chooser->curText->text(), QueueSelectItem::kNone);
    EXPECT_FALSE(chooser->prevBtn->activeSelf());
    EXPECT_FALSE(chooser->nextBtn->activeSelf());
    // An empty list still reports a change, with -1 for both index and id, so a handler must be
    // ready for an index that points at nothing.
    EXPECT_EQ(told.back(), (std::pair<int, int>{-1, -1}));
}

TEST_F(TeamScreens, ACityWithoutMissionTeamsHidesTheTeamAndOneWithATeamShowsIt) {
    // The third argument is the 4 days that the row must show.
    player().taskList = {std::make_shared<Base::Task>(1, 11, 4, 0)};
    ui().OpenPanel(UIPanelType::TaskListPanel);
    driver.Frames(2);
    auto* panel = ui().GetCachedPanel<TaskListPanel>(UIPanelType::TaskListPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(driver.IsVisible("TaskListPanel/Box/Select"));
    EXPECT_FALSE(driver.IsVisible("TaskListPanel/Box/Tasks/Empty"));
    EXPECT_TRUE(CanvasShows("4"));
    EXPECT_TRUE(CanvasShows(TaskListItem::kPlace));

    auto empty = std::make_shared<Base::City>();
    empty->mapName = "空城";
    auto city = std::make_shared<Base::City>();
    city->mapName = "银盾城";
    city->coord = {30, 40};  // 50 from the task's target (0, 0): 2.5 days
    const auto* profession = Config::ProfessionConfigManager::Instance().GetConfigsByGuild(-1, 1).front();
    auto team = std::make_shared<Base::SiegeArmyConfig>();
    team->siegeArmies.push_back(std::make_shared<Base::SiegeArmy>("", profession->ID, 3));
    city->missionTeamConfigs.push_back(team);
    // The cities are put in before the send button is clicked, because that click opens the choice
    // and fills it. The empty city comes first so that the choice starts on one without teams.
    panel->selectRoot->cities = {empty, city};

    ASSERT_TRUE(driver.Click("TaskListPanel/Box/Tasks/Content/Task[0]/SendBtn"));
    driver.Frames(2);
    EXPECT_TRUE(driver.IsVisible("TaskListPanel/Box/Select"));
    EXPECT_EQ(panel->selectRoot->curTask, player().taskList.front());
    EXPECT_FALSE(driver.IsVisible("TaskListPanel/Box/Select/TeamRoot"));
    EXPECT_EQ(panel->selectRoot->teamSelect->curText->text(), QueueSelectItem::kNone);

    // Stepping to the second city has to refill the team choice too, which is why the team's name,
    // its travel time and its members are all checked after this one step.
    panel->selectRoot->citySelect->Next();
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("TaskListPanel/Box/Select/TeamRoot"));
    EXPECT_EQ(panel->selectRoot->teamSelect->curText->text(), "第1队");
    // The way is sqrt(30 * 30 + 40 * 40) = 50, and 2.5 days for it means 20 a day, written with
    // two decimals.
    EXPECT_EQ(panel->selectRoot->teamInfo->text(), "预计行程: 2.50天\n难度评价: 暂无");
    EXPECT_TRUE(CanvasShows(profession->Name + "*3"));

    ASSERT_TRUE(driver.Click("TaskListPanel/Box/Select/SendBtn"));
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("TaskListPanel/Box/Select"));
}

// ---------------- the strategy cards ----------------

TEST_F(TeamScreens, TheStrategyScreenShowsTheCardsAndTheCell) {
    ui().OpenPanel(UIPanelType::StrategyPanel, Base::Coordinate(2, 3));
    driver.Frames(2);
    // A new game starts without strategy cards, so the empty note shows even though a cell was
    // given.
    EXPECT_TRUE(driver.IsVisible("StrategyPanel/Box/Cards/Empty"));
    EXPECT_TRUE(CanvasShows("目标格子: (2, 3)"));
    ui().ClearCanvas();

    player().strategyCardLst = {400, 401};
    // Ordinary and special cards share one row, the ordinary ones first, so 402 becomes Card[2].
    player().spStrategyCardLst = {402};
    ui().OpenPanel(UIPanelType::StrategyPanel);
    driver.Frames(2);
    auto* panel = ui().GetCachedPanel<StrategyPanel>(UIPanelType::StrategyPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(driver.IsVisible("StrategyPanel/Box/Cards/Empty"));
    // Opened without a cell this time, the panel must say so and not keep the (2, 3) from the
    // earlier opening.
    EXPECT_TRUE(CanvasShows(StrategyPanel::kNoCell));
    EXPECT_TRUE(driver.IsVisible("StrategyPanel/Box/Cards/Content/Card[2]"));
    ASSERT_TRUE(driver.Click("StrategyPanel/Box/Cards/Content/Card[1]"));
    driver.Frames(1);
    EXPECT_EQ(panel->selectedCard, 401);
    EXPECT_NE(panel->descText->text().find("\n"), std::string::npos);

    // A card spent elsewhere leaves the screen at once.
    player().strategyCardLst = {400};
    // Changing the list alone tells the screen nothing; this event makes it read the cards again.
    Base::Raise(Base::EEvent::StrategyCardChanged);
    driver.Frames(1);
    // The chosen card 401 is the one that went, so the choice falls back to 0, meaning none. Cards
    // 400 and 402 remain, which leaves no Card[2].
    EXPECT_EQ(panel->selectedCard, 0);
    EXPECT_FALSE(driver.IsVisible("StrategyPanel/Box/Cards/Content/Card[2]"));
}

}  // namespace
}  // namespace Varnok::Testing
