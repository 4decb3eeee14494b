// The tutorial guides in battle: the lessons of the tutorial buildings raise their stories at their
// moments under their weather, and every guide step of those stories points at an element a click
// reaches; a step never leaves its story waiting; a guide is attached once and never in a replay;
// the guide screen places its hint; a picture of a guide pointing at its unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/BattleEventLog.h"
#include "battle/BattleWeather.h"
#include "client/screens/battle/HandCardItems.h"
#include "client/screens/common/GuideBase.h"
#include "config/EventConfig.h"
#include "guides/GuideTestRig.h"
#include "support/ClientFixture.h"
#include "support/ConfigFixture.h"
#include "support/ExpeditionRunFixture.h"
#include "support/OffscreenClient.h"

namespace Varnok::Testing {
namespace {

using Strings = std::vector<std::string>;
using Ids = std::vector<int32_t>;

constexpr int32_t kFirstBattle = 251;    // Guide_1001
constexpr int32_t kSwitchLesson = 252;   // Guide_1102
constexpr int32_t kBalanceLesson = 221;  // Guide_1005
constexpr int32_t kNoLesson = 201;

class BattleGuides : public ClientTest {
protected:
    int32_t Weather() { return rig.Field().Weather() ? rig.Field().Weather()->weatherId : 0; }
    int LinesWith(const std::string& text) {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                               [&](const auto& line) { return line.message.find(text) != std::string::npos; }));
    }
    GuideBattle rig{driver};
};

TEST_F(BattleGuides, TheFirstBattleTeachesUnderItsWeatherAndEveryStepReachesItsTarget) {
    rig.Start(kFirstBattle);
    EXPECT_EQ(Weather(), 11);
    EXPECT_EQ(rig.stories, Ids{5});
    const auto enemy = rig.Field().defender->battleGroups.front();
    EXPECT_EQ(rig.PlayStories(), (Strings{"Guide", "Marks", "TargetRT"}));
    // The clear box covers the first enemy's cell.
    Engine::GameObject* box = rig.Screen()->gameObject()->Find("TargetRT");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Engine::ContainsScreenPoint(*box, rig.CellOnScreen(enemy)));

    ASSERT_NO_FATAL_FAILURE(rig.NextTurn());
    EXPECT_EQ(rig.stories, (Ids{5, 6}));
    EXPECT_EQ(rig.PlayStories(), Strings{"TurnEnd"});
    EXPECT_TRUE(rig.Screen()->waitTurnEnd) << "the click in the hole ended the turn";
    // The rounds after the second turn raise nothing.
    ASSERT_NO_FATAL_FAILURE(rig.UntilPlayerTurn());
    EXPECT_EQ(rig.Field().round, 5);
    EXPECT_EQ(rig.stories, (Ids{5, 6}));
}

TEST_F(BattleGuides, TheSwitchLessonPointsAtTheSwitchOfTheReserves) {
    rig.Start(kSwitchLesson);
    EXPECT_EQ(rig.stories, Ids{40});
    EXPECT_EQ(rig.PlayStories(), Strings{"ShipBtn"});
    rig.Screen()->CloseSwitchActorLst();
    ASSERT_NO_FATAL_FAILURE(rig.NextTurn());
    EXPECT_EQ(rig.stories, (Ids{40, 41}));
    EXPECT_TRUE(rig.PlayStories().empty());
}

// Story 26 comes with the first enemy down (never an ally, never twice); story 27 at the second
// turn only after it.
TEST_F(BattleGuides, TheBalanceLessonsSecondTurnStoryFollowsOnlyTheFirstEnemyDown) {
    struct Case {
        int enemiesDown;
        Ids stories;
    };
    for (const Case& c : {Case{0, {25}}, Case{2, {25, 26, 27}}}) {
        SCOPED_TRACE(c.enemiesDown);
        rig.stories.clear();
        rig.Start(kBalanceLesson);
        EXPECT_EQ(Weather(), 1);
        EXPECT_EQ(rig.PlayStories(), Strings{"Balance"});
        auto& field = rig.Field();
        field.ForceKill(rig.FirstOf(field.attacker, GuideBattle::kFighter), field.defender->battleGroups.front());
        for (int i = 0; i < c.enemiesDown; ++i) {
            field.ForceKill(rig.FirstOf(field.defender, GuideBattle::kFighter), field.attacker->battleGroups.front());
            driver.Seconds(2);
            rig.PlayStories();
        }
        ASSERT_NO_FATAL_FAILURE(rig.NextTurn());
        rig.PlayStories();
        EXPECT_EQ(rig.stories, c.stories);
    }
}

// A story as the first battle's lesson: a line, two steps in a row, then an unknown step, a step
// the guide ends by itself and one with nothing to point at, which all pass at once, then a line.
TEST_F(BattleGuides, NoStepLeavesItsStoryWaiting) {
    Fixture<Config::EventConfig> stories({{"EventConfig", R"({"data":[{"ID":5,"eventNodes":[
        {"nodeType":0,"speaker":1,"strParam":"开始"},{"nodeType":6,"strParam":"ClickCard"},{"nodeType":6,"strParam":"ClickAction"},
        {"nodeType":6,"strParam":"NoSuchStep"},{"nodeType":6,"strParam":"CloseBuff"},
        {"nodeType":6,"strParam":"ClickEndTurn"},{"nodeType":0,"speaker":1,"strParam":"完"}]},
        {"ID":900,"eventNodes":[{"nodeType":6,"strParam":"ClickCard"},{"nodeType":0,"speaker":1,"strParam":"完"}]}]})"}});
    rig.Start(kFirstBattle);
    ASSERT_TRUE(driver.Click("StoryPanel/Root/TapArea"));
    for (int i = 0; i < 30 && !rig.Guide(); ++i) driver.Frames(1);
    ASSERT_NE(rig.Guide(), nullptr);
    EXPECT_EQ(rig.Guide()->mask->target()->name(), "Guide");
    driver.ClickAt(Engine::ScreenCenter(*rig.Guide()->mask->target()));
    driver.Frames(1);
    // The second step points at once, on the same screen.
    ASSERT_NE(rig.Guide(), nullptr);
    EXPECT_EQ(rig.Guide()->mask->target()->name(), "Marks");
    rig.Screen()->GetRefsGameObject("TurnEnd")->SetActive(false);
    driver.ClickAt(Engine::ScreenCenter(*rig.Guide()->mask->target()));
    driver.Frames(2);
    EXPECT_EQ(rig.Guide(), nullptr);
    EXPECT_TRUE(rig.StoryOpen());
    EXPECT_TRUE(driver.IsVisible("StoryPanel/Root/TapArea")) << "waiting on its last line";
    EXPECT_EQ(LinesWith("NoSuchStep"), 1);
    EXPECT_EQ(LinesWith("ClickEndTurn"), 1);
    EXPECT_EQ(LinesWith("CloseBuff"), 0);
    rig.Screen()->GetRefsGameObject("TurnEnd")->SetActive(true);
    rig.PlayStories();

    // A battle without a lesson: the step goes by with one line.
    rig.Start(kNoLesson);
    const int before = LinesWith("ClickCard");
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TriggerEvent, Base::MsgParam::Of(int32_t{900}));
    driver.Frames(2);
    EXPECT_EQ(rig.Guide(), nullptr);
    EXPECT_TRUE(driver.IsVisible("StoryPanel/Root/TapArea"));
    EXPECT_EQ(LinesWith("ClickCard"), before + 1);
}

TEST_F(BattleGuides, AGuideIsAttachedOnceAndAReplayTeachesNothingButKeepsItsWeather) {
    rig.Start(kFirstBattle, true);
    Engine::GameObject& host = *rig.Client()->gameObject();
    EXPECT_FALSE(Client::GuideBase::Attach(host, "Guide_1001"));
    EXPECT_FALSE(Client::GuideBase::Attach(host, "NoSuchGuide"));
    EXPECT_EQ(host.GetComponents<Client::GuideBase>().size(), 1u);
    for (int i = 0; i < 30000 && !rig.Driver()->Ended(); ++i) driver.engine().Step(0.1);
    ASSERT_TRUE(rig.Driver()->Ended());
    const auto live = rig.Client()->EventLog()->Lines();
    const auto replay = rig.Driver()->MakeReplay("guides");

    rig.stories.clear();
    core().StartReplay(replay);
    for (int i = 0; i < 120 && !(rig.Client() && rig.Client()->Live() && rig.Driver() && rig.Driver()->Replaying()); ++i)
        driver.Frames(1);
    ASSERT_TRUE(rig.Driver() && rig.Driver()->Replaying());
    EXPECT_TRUE(rig.Client()->gameObject()->GetComponents<Client::GuideBase>().empty());
    for (int i = 0; i < 30000 && !rig.Driver()->Ended(); ++i) driver.engine().Step(0.1);
    ASSERT_TRUE(rig.Driver()->Ended());
    EXPECT_TRUE(rig.stories.empty());
    EXPECT_EQ(rig.Client()->EventLog()->Lines(), live);
}

// ---- the guide screen ----

class GuideScreen : public ClientTest {
protected:
    Engine::GameObject* Element(const std::string& name, Engine::Vec2 centre) {
        Engine::GameObject* e = Engine::Engine::Get().CreateObject(name, ui().canvasRoot);
        e->rect.anchorMin = e->rect.anchorMax = {0, 0};
        e->rect.sizeDelta = {100, 60};
        e->rect.anchoredPosition = centre;
        e->AddComponent<Engine::Image>();  // takes the click that passes the hole
        return e;
    }
    Client::BattleGuidePanel* Open(Engine::GameObject* target, const std::string& hint) {
        auto* panel = dynamic_cast<Client::BattleGuidePanel*>(ui().OpenTopPanel(Client::UIPanelType::BattleGuidePanel, target, hint));
        driver.Frames(1);
        return panel;
    }
};

TEST_F(GuideScreen, TheHintSitsBesideItsTargetAndOnlyAClickInTheHoleGoesOn) {
    Boot();
    Engine::GameObject* middle = Element("Middle", {640, 300});
    Engine::GameObject* top = Element("Top", {640, 690});
    // The gap above the target; below it where there is no room above.
    auto* panel = Open(middle, "看这里");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->hintRoot->activeInHierarchy());
    EXPECT_EQ(panel->text->text(), "看这里");
    EXPECT_NEAR(panel->hintRoot->worldRect().y, middle->worldRect().yMax() + 20, 0.5f);
    Open(top, "看这里");
    EXPECT_NEAR(panel->hintRoot->worldRect().yMax(), top->worldRect().y - 20, 0.5f);

    panel = Open(middle, "");
    EXPECT_FALSE(panel->hintRoot->activeInHierarchy());
    EXPECT_EQ(panel->text->text(), "");
    driver.ClickAt({100, 100});
    driver.Frames(1);
    EXPECT_TRUE(panel->IsOpen()) << "the dimmed part takes the click";
    driver.ClickAt(Engine::ScreenCenter(*middle));
    driver.Frames(1);
    EXPECT_FALSE(panel->IsOpen());

    // An element that goes away while pointed at lets the player on.
    panel = Open(middle, "看这里");
    middle->SetActive(false);
    driver.Frames(2);
    EXPECT_FALSE(panel->IsOpen());
}

class StageGuide : public ExpeditionRunTest {};

TEST_F(StageGuide, TheLandedScreenSetsUpItsStagesGuideOncePerRun) {
    ASSERT_NO_FATAL_FAILURE(StartFirstArea());
    World()->configId = -1;  // the tutorial's stage, whose guide is "Guide_Stage_Newbie"
    int setUps = 0;
    Base::MsgManager::Instance().AddListener(this, Base::EEvent::SetUpGuide, [&](const Base::MsgParam&) { ++setUps; }, -1, false);
    for (int i = 0; i < 2; ++i) {
        ui().OpenPanel(Client::UIPanelType::LandMissionPanel);
        driver.Frames(1);
        ui().ClosePanel("LandMissionPanel");
        driver.Frames(1);
    }
    Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::SetUpGuide);
    EXPECT_EQ(setUps, 1);
}

// build/screenshots/guide-points-at-unit.png and guide-points-at-enemy.png: the first battle's
// guide pointing at one of ours, then at the enemy to attack.
TEST(GuidePictures, TheFirstBattlesGuidePointsAtAUnit) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why)) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    GuideBattle rig(driver);
    rig.Start(kFirstBattle);
    for (int i = 0; i < 60 && !rig.Guide(); ++i) {
        driver.Click("StoryPanel/Root/TapArea");
        driver.Frames(1);
    }
    ASSERT_NE(rig.Guide(), nullptr);
    driver.Frames(2);
    const auto shots = std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots";
    ASSERT_TRUE(driver.Screenshot(shots / "guide-points-at-unit.png"));
    // On to the step that points at the first enemy.
    for (int i = 0; i < 60 && !(rig.Guide() && rig.Guide()->mask->target()->name() == "TargetRT"); ++i) {
        if (auto* guide = rig.Guide()) driver.ClickAt(Engine::ScreenCenter(*guide->mask->target()));
        else driver.Click("StoryPanel/Root/TapArea");
        driver.Frames(1);
    }
    ASSERT_NE(rig.Guide(), nullptr);
    driver.Frames(2);
    ASSERT_TRUE(driver.Screenshot(shots / "guide-points-at-enemy.png"));
}

}  // namespace
}  // namespace Varnok::Testing
