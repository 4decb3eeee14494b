// Widgets driven by clicks through the hit test: tabs, the left/right chooser, the close mask and
// the state switcher.
#include <gtest/gtest.h>

#include "client/Widgets.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// One panel holds all the widgets, and each test gets a fresh copy. The anchors keep them apart so
// that a click meets the widget it is meant for: tabs at the top, chooser in the middle, states
// and popup content in opposite corners.
class Widgets : public ClientTest {
protected:
    Widgets() {
        AddTemplate("Prefab/UI/RiderModePanel", R"({"name":"RiderModePanel","rect":{"stretch":true},
          "components":[{"type":"StandInPanel"}],
          "children":[
            {"name":"Popup","rect":{"stretch":true},"components":[{"type":"UICloseMask","mask":"@Mask"}],
             "children":[{"name":"Mask","rect":{"stretch":true}},
                         {"name":"Content","rect":{"anchor":[0,0],"pivot":[0,0],"pos":[20,20],"size":[200,100]},"components":[{"type":"Image"}]}]},
            {"name":"Tabs","rect":{"anchor":[0.5,1],"pivot":[0.5,1],"size":[600,60]},
             "components":[{"type":"UITabRoot"},{"type":"HorizontalLayoutGroup","spacing":10}],
             "children":[
               {"name":"Tab0","rect":{"size":[180,60]},"components":[{"type":"Image"},{"type":"Toggle"}]},
               {"name":"Tab1","rect":{"size":[180,60]},"components":[{"type":"Image"},{"type":"Toggle"}]},
               {"name":"Tab2","rect":{"size":[180,60]},"components":[{"type":"Image"},{"type":"Toggle"}]}]},
            {"name":"Chooser","rect":{"size":[400,60]},
             "components":[{"type":"SelectChangableType","left":"@Left","right":"@Right","contentTxt":"@Label"}],
             "children":[{"name":"Left","rect":{"anchor":[0,0.5],"pivot":[0,0.5],"size":[60,60]},"components":[{"type":"Image"}]},
                         {"name":"Label","rect":{"size":[240,60]},"components":[{"type":"Text"}]},
                         {"name":"Right","rect":{"anchor":[1,0.5],"pivot":[1,0.5],"size":[60,60]},"components":[{"type":"Image"}]}]},
            {"name":"States","rect":{"anchor":[1,0],"pivot":[1,0],"size":[100,100]},"components":[{"type":"UISelect"}],
             "children":[{"name":"S0"},{"name":"S1"},{"name":"S2"}]}]})");
        panel = ui().OpenPanel(UIPanelType::RiderModePanel);
        // The frame lets the layout group place the tabs before a test clicks on them.
        driver.Frames(1);
    }
    UIPanel* panel = nullptr;
};

TEST_F(Widgets, TabsReportTheIndexOfTheToggleSwitchedOnOnly) {
    auto* tabs = driver.Get("Tabs")->GetComponent<UITabRoot>();
    std::vector<int> reported;
    tabs->indexChangedEvent = [&](int i) { reported.push_back(i); };
    ASSERT_EQ(tabs->toggles.size(), 3u);
    // No tab is on at the start, so the first click below is a real change.
    for (auto* t : tabs->toggles) EXPECT_FALSE(t->isOn());
    ASSERT_TRUE(driver.Click("Tab2"));
    ASSERT_TRUE(driver.Click("Tab0"));
    // Clicking Tab0 also switches Tab2 off, but the list has two entries and not three: a toggle
    // going off is not reported.
    EXPECT_EQ(reported, (std::vector<int>{2, 0}));
    EXPECT_FALSE(tabs->toggles[2]->isOn());
    tabs->SetActiveIndex(1);
    // Setting the tab from code raises the same event as a click, so a handler that calls
    // SetActiveIndex itself must expect to be called again.
    EXPECT_EQ(reported.back(), 1);
    EXPECT_TRUE(tabs->toggles[1]->isOn());
    EXPECT_FALSE(tabs->toggles[0]->isOn());
}

TEST_F(Widgets, TheChooserStepsWithinItsEntriesAndStartsOnTheFirstForAnUnknownId) {
    auto* chooser = driver.Get("Chooser")->GetComponent<SelectChangableType>();
    std::vector<int> changes;
    chooser->idChangeEvent = [&](int i) { changes.push_back(i); };
    // Labels and ids pair up by position. The id 99 is not among them, so the chooser falls back
    // to index 0, whose id is 10.
    chooser->Init({"晴", "雨", "雪"}, {10, 20, 30}, 99);
    EXPECT_EQ(chooser->selectedID(), 10);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("Chooser/Label"), "晴");
    ASSERT_TRUE(driver.Click("Chooser/Left"));  // at the start: nothing
    ASSERT_TRUE(driver.Click("Chooser/Right"));
    ASSERT_TRUE(driver.Click("Chooser/Right"));
    ASSERT_TRUE(driver.Click("Chooser/Right"));  // at the end: nothing
    // The event carries the index, not the id, and four clicks give two changes as the ends do not
    // wrap. The handler was set before Init, so the list also shows that Init reports nothing.
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
    EXPECT_EQ(chooser->selectedID(), 30);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("Chooser/Label"), "雪");
    chooser->Init({"晴", "雨"}, {10, 20}, 20);
    // Here the id is known: 20 stands second, so the index is 1.
    EXPECT_EQ(chooser->selectedIdx, 1);
}

TEST_F(Widgets, TheCloseMaskHidesOnAClickOnTheMaskNotOnTheContent) {
    ASSERT_TRUE(driver.Click("Popup/Content"));
    EXPECT_TRUE(driver.Get("Popup")->activeSelf());
    // The content is 200 wide from x 20 and so ends at 220; a click at x 1000 misses it and lands
    // on the mask.
    driver.ClickAt({1000, 400});
    EXPECT_FALSE(driver.Get("Popup")->activeSelf());
}

TEST_F(Widgets, TheStateSwitcherShowsOneStateOrTheStatesUpToAnIndex) {
    auto* states = driver.Get("States")->GetComponent<UISelect>();
    // Gives one digit per object, first object leftmost, so "010" means that the middle one alone
    // is active.
    auto shown = [&] {
        std::string s;
        for (auto* o : states->objs) s += o->activeSelf() ? '1' : '0';
        return s;
    };
    // MaxIdx is the number of states, 3, and not the last valid index, which is 2.
    EXPECT_EQ(states->MaxIdx(), 3);
    states->SetSelectIdx(1);
    EXPECT_EQ(shown(), "010");
    states->SetSelectIdx(-1);
    EXPECT_EQ(shown(), "000");
    // From here an index means "up to and including": 1 shows objects 0 and 1, while -1 still
    // shows none.
    states->isMulti = true;
    states->SetSelectIdx(1);
    EXPECT_EQ(shown(), "110");
    states->SetSelectIdx(-1);
    EXPECT_EQ(shown(), "000");
    // An index past the end is accepted and shows all three.
    states->SetSelectIdx(7);
    EXPECT_EQ(shown(), "111");
}

TEST(WidgetMaths, AFixedHorizontalViewOfSixtyDegreesOnAWideScreen) {
    // Half of 60 degrees has a tangent of 0.5774; divided by 16/9 that is 0.3248, the tangent of
    // 17.99 degrees, and doubling gives 35.98.
    EXPECT_NEAR(VerticalFovForHorizontal(60, 16.0f / 9.0f), 35.98, 0.01);
}

}  // namespace
}  // namespace Varnok::Testing
