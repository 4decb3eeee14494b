// List views: reuse of item objects, clicks through the hit test, the single selection.
#include <gtest/gtest.h>

#include "client/UIList.h"
#include "platform/engine/Registry.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// The counter belongs to the item object, not to the text it shows, so it tells how often one
// reused object was drawn.
class NameItem : public UIListItem<std::string> {
public:
    int draws = 0;
    void DrawToDo(const std::string& t) override {
        ++draws;
        GetRefsText("Label")->SetText(t);
    }
};

// A screen with a vertical list: its items come from "Prefabs/Item".
class ListScreen : public UIPanel {
public:
    // Filled from the template's listRoot entry, through the field registered in the fixture.
    UIListRoot* listRoot = nullptr;
    std::unique_ptr<UIList<std::string, NameItem>> list;
    // The list is created in Start because listRoot is set by then.
    void Start() override { list = UIList<std::string, NameItem>::Create(listRoot, true); }
};

class Lists : public ClientTest {
protected:
    Lists() {
        // The template names its components as strings, so both types are registered before the
        // panel is built from it.
        Engine::Registry::Register<NameItem>("NameItem");
        Engine::Registry::Register<ListScreen>("ListScreen", "UIPanel").Field("listRoot", &ListScreen::listRoot);
        // Put in under the path of an existing panel, so opening RoleListPanel gives a ListScreen.
        // The label and the mark do not take raycasts, so a click on them reaches the item
        // beneath.
        AddTemplate("Prefab/UI/RoleListPanel", R"({"name":"RoleListPanel","rect":{"stretch":true},
          "components":[{"type":"ListScreen","listRoot":"@List"}],
          "children":[
            {"name":"Prefabs","children":[
              {"name":"Item","rect":{"size":[300,50]},"components":[{"type":"Image","color":"#334455"},{"type":"NameItem"}],
               "children":[{"name":"Label","rect":{"stretch":true},"components":[{"type":"Text","raycastTarget":false}]},
                           {"name":"SingleSelected","active":false,"rect":{"anchor":[1,0.5],"size":[20,20]},
                            "components":[{"type":"Image","color":"#FFD700","raycastTarget":false}]}]}]},
            {"name":"List","rect":{"anchor":[0.5,1],"pivot":[0.5,1],"size":[300,600]},
             "components":[{"type":"UIListRoot","itemTemplate":"@../Prefabs/Item"},{"type":"VerticalLayoutGroup","spacing":4}],
             "children":[{"name":"DesignOnly"}]}]})");
        ui().OpenPanel(UIPanelType::RoleListPanel);
        // Lets Start run, without which screen->list would still be null.
        driver.Frames(1);
        screen = ui().GetCachedPanel<ListScreen>(UIPanelType::RoleListPanel);
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (auto* item : screen->list->GetShowItems()) out.push_back(item->data);
        return out;
    }
    // Looks at the item object in position i, whatever text it shows at the moment.
    bool Marked(std::size_t i) { return screen->list->cachedList[i]->Find("SingleSelected")->activeSelf(); }
    ListScreen* screen = nullptr;
};

TEST_F(Lists, ItemsAreReusedHiddenNeverDestroyedAndTheLayoutsOwnChildrenGo) {
    auto& list = *screen->list;
    EXPECT_EQ(driver.Find("DesignOnly"), nullptr);
    list.Init({"a", "b", "c", "d", "e"});
    // A copy of the pointers, so that the later lists can be compared object by object.
    auto first = list.cachedList;
    list.Init({"x", "y", "z"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"x", "y", "z"}));
    // The fourth object is surplus for three entries: it is hidden but still exists, and the six
    // entries below bring it back.
    EXPECT_FALSE(first[3]->activeSelf());
    list.Init({"1", "2", "3", "4", "5", "6"});
    ASSERT_EQ(list.cachedList.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(list.cachedList[i], first[i]);
    EXPECT_EQ(list.cachedList[3]->GetComponent<NameItem>()->Index, 3);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("RoleListPanel/List/Item/Label"), "1");
    list.Init({});
    EXPECT_TRUE(list.GetShowItems().empty());
}

TEST_F(Lists, AClickRunsTheCallersActionThenMovesTheSelection) {
    auto& list = *screen->list;
    std::vector<std::string> clicked;
    // Starts as true, so an action that never ran would fail the check.
    bool selectedBeforeAction = true;
    auto click = [&](const std::string& d, NameItem*) {
        clicked.push_back(d);
        // Reads the selection while the action runs. It is still 甲, although the click was on 乙,
        // because the selection moves only after the action returns.
        selectedBeforeAction = list.GetSingleSelected() == d;
    };
    list.Init({"甲", "乙", "丙"}, nullptr, click);
    list.SetFirstSelected();
    EXPECT_TRUE(Marked(0));
    driver.Frames(1);
    driver.ClickAt(Engine::ScreenCenter(*list.cachedList[1]));
    EXPECT_EQ(clicked, std::vector<std::string>{"乙"});
    EXPECT_FALSE(selectedBeforeAction);
    EXPECT_EQ(list.GetSingleSelected(), "乙");
    EXPECT_FALSE(Marked(0));
    EXPECT_TRUE(Marked(1));
}

TEST_F(Lists, ARedrawKeepsASelectionThatIsStillThereAndClearsOneThatIsNot) {
    auto& list = *screen->list;
    list.Init({"a", "b", "c"});
    list.SetSingleSelected("b");
    const int drawsBefore = list.cachedList[1]->GetComponent<NameItem>()->draws;
    // The selection is held by value and the mark by object: b is now in position 0, but the mark
    // stays on position 1, which shows c.
    list.Init({"b", "c"});
    EXPECT_EQ(list.GetSingleSelected(), "b");
    EXPECT_TRUE(Marked(1));  // the marks are left as they were
    // One draw for the new text c, so keeping the selection costs no second one.
    EXPECT_EQ(list.cachedList[1]->GetComponent<NameItem>()->draws, drawsBefore + 1);
    // b is no longer in the list, so the selection falls back to an empty string and the marks go
    // out.
    list.Init({"c", "d"});
    EXPECT_EQ(list.GetSingleSelected(), "");
    EXPECT_FALSE(Marked(0));
    EXPECT_FALSE(Marked(1));
    list.Init({});
    list.SetFirstSelected();  // nothing shown: nothing happens
    EXPECT_EQ(list.GetSingleSelected(), "");
}

TEST_F(Lists, AClickWhoseActionRedrawsTheListIsSafe) {
    auto& list = *screen->list;
    int clicks = 0;
    // A named std::function, since the lambda has to pass itself to Init again. It is captured by
    // reference, so it has to outlive the clicks.
    std::function<void(const std::string&, NameItem*)> click = [&](const std::string&, NameItem*) {
        ++clicks;
        // The list has to keep the running action alive until it returns, even though this call
        // puts another in its place.
        list.Init({"p", "q"}, nullptr, click);  // replaces the running action
    };
    list.Init({"p", "q"}, nullptr, click);
    driver.Frames(1);
    driver.ClickAt(Engine::ScreenCenter(*list.cachedList[0]));
    // The second click uses the action set during the first, so the redraw must have left the item
    // clickable.
    driver.ClickAt(Engine::ScreenCenter(*list.cachedList[0]));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.GetSingleSelected(), "p");
}

TEST(ListRoot, CreateWithoutARootGivesNone) {
    // A missing root gives a null list and no exception, so callers have to check the result
    // before using it.
    EXPECT_EQ((UIList<int, UIListItem<int>>::Create(nullptr, true)), nullptr);
}

}  // namespace
}  // namespace Varnok::Testing
