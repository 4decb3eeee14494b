// The screen framework: opening by type on both layers, the cache, arguments, reopening,
// closing with PanelClose, stand-ins of screens not built yet.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Registry.h"
#include "platform/engine/Template.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::EEvent;
using Base::MsgManager;

// A screen that counts what happens to it.
class CountingPanel : public UIPanel {
public:
    // Nothing resets these counts, so they run on through closing and reopening while the cached
    // component lives. The tests read them as totals.
    int opens = 0, closes = 0, heard = 0;
    void OnOpen() override { ++opens; }
    // The framework calls this when the screen subscribes. The tests expect one subscription for
    // as long as the screen stays open: opening it again without a close must not add a second
    // handler, and closing must remove the one there is.
    void AddListeners() override {
        AddListener(EEvent::SaveInfo, [this](const Base::MsgParam&) { ++heard; });
    }
    void OnClose() override { ++closes; }
};

class Panels : public ClientTest {
protected:
    Panels() {
        // This name has to match the component type written in the template below, or the screen
        // cannot be built from it.
        Engine::Registry::Register<CountingPanel>("CountingPanel", "UIPanel");
        // The template leaves the Prefabs child switched on, so that a test can see opening turn
        // it off. CloseBtn is a nested template whose onClick names ClosePanel, which lets the
        // close test go through a real click.
        AddTemplate("Prefab/UI/ScenePanel", R"({"name":"ScenePanel","rect":{"stretch":true},
          "components":[{"type":"Image","color":"#202020"},{"type":"CountingPanel"}],
          "children":[{"name":"Prefabs","children":[{"name":"Item"}]},
                      {"name":"CloseBtn","template":"Prefab/UIElements/Button","set":{"":{"Button":{"onClick":"ClosePanel"}}}}]})");
        // Notes the name carried by each PanelClose in order of arrival. The final false marks a
        // listener that a scene change's cleaning leaves in place.
        MsgManager::Instance().AddListener(this, EEvent::PanelClose, [this](const Base::MsgParam& p) {
            closed.push_back(p.Get<std::string>(0));
        }, -1, false);
    }
    // Looks in the cache afresh on each call, so it gives null before the first open and still
    // finds the screen after a close.
    CountingPanel* Counted() { return ui().GetCachedPanel<CountingPanel>(UIPanelType::ScenePanel); }
    std::vector<std::string> closed;
};

TEST_F(Panels, OpenByTypeCachesByNameOnTheChosenLayerAndReadsArgumentsByIndex) {
    // The two values become arguments 0 and 1 with their types kept. The text is wrapped in
    // std::string because the any_cast below asks for exactly that type and throws on another.
    UIPanel* panel = ui().OpenPanel(UIPanelType::ScenePanel, 7, std::string("甲"));
    ASSERT_NE(Counted(), nullptr);
    EXPECT_EQ(panel, Counted());
    EXPECT_EQ(panel->panelName, "ScenePanel");
    EXPECT_EQ(panel->gameObject()->parent(), ui().canvasRoot);
    // activeSelf is the object's own flag, so this shows Prefabs itself was turned off, not merely
    // hidden by a parent.
    EXPECT_FALSE(panel->gameObject()->Find("Prefabs")->activeSelf());
    EXPECT_EQ(std::any_cast<int>(panel->GetExtraParamByIndex(0)), 7);
    EXPECT_EQ(std::any_cast<std::string>(panel->GetExtraParamByIndex(1)), "甲");
    // An index past the last argument gives an empty any instead of throwing.
    EXPECT_FALSE(panel->GetExtraParamByIndex(2).has_value());
    // Without arguments the previous ones are replaced by none; a by-name open with none keeps them.
    ui().OpenPanel(UIPanelType::ScenePanel, 8);
    // The empty any leaves the 8 in place, and the true asks for the other layer, which a screen
    // already created ignores.
    ui().OpenPanel("ScenePanel", std::any(), true);
    EXPECT_EQ(std::any_cast<int>(panel->GetExtraParamByIndex(0)), 8);
    EXPECT_EQ(panel->gameObject()->parent(), ui().canvasRoot);  // the layer chosen at creation stays
    ui().OpenPanel(UIPanelType::ScenePanel);
    EXPECT_FALSE(panel->GetExtraParamByIndex(0).has_value());
    // A single object answers every index.
    ui().OpenPanel("ScenePanel", std::any(std::string("单")), false);
    EXPECT_EQ(std::any_cast<std::string>(panel->GetExtraParamByIndex(5)), "单");

    // TeamListPanel has not been opened in this test before, so the layer asked for here counts. A
    // cached screen would have stayed where it was.
    UIPanel* top = ui().OpenTopPanel(UIPanelType::TeamListPanel);
    EXPECT_EQ(top->gameObject()->parent(), ui().topRoot);
}

TEST_F(Panels, ReopeningAnOpenScreenRunsItsOpeningAgainButSubscribesOnce) {
    ui().OpenPanel(UIPanelType::ScenePanel);
    // This puts another screen in front, so that the third open has something to move past. With
    // one child the order check would pass without any move.
    ui().OpenPanel(UIPanelType::TeamListPanel);
    ui().OpenPanel(UIPanelType::ScenePanel);
    EXPECT_EQ(Counted()->opens, 2);
    EXPECT_EQ(ui().canvasRoot->children().back().get(), Counted()->gameObject());  // moved to the front
    // Had both opens of ScenePanel subscribed, one dispatch would bring heard to 2.
    MsgManager::Instance().DispatchMsg(EEvent::SaveInfo);
    EXPECT_EQ(Counted()->heard, 1);
}

TEST_F(Panels, ClosingEndsTheSubscriptionsRaisesPanelCloseAndRunsTheAfterCloseActionOnce) {
    ui().OpenPanel(UIPanelType::ScenePanel);
    int after = 0;
    Counted()->afterCloseEvent = [&] { ++after; };
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("CloseBtn"));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ScenePanel));
    EXPECT_NE(Counted(), nullptr);  // closed, still cached
    EXPECT_EQ(closed, std::vector<std::string>{"ScenePanel"});
    EXPECT_EQ(after, 1);
    MsgManager::Instance().DispatchMsg(EEvent::SaveInfo);
    EXPECT_EQ(Counted()->heard, 0);
    // The screen is still cached but already closed, so this second close must not run the
    // after-close action again.
    ui().ClosePanel("ScenePanel");
    EXPECT_EQ(after, 1);
    // Reopening subscribes again; its fields were kept.
    ui().OpenPanel(UIPanelType::ScenePanel);
    MsgManager::Instance().DispatchMsg(EEvent::SaveInfo);
    // The dispatch while closed left heard at 0, so 1 means the new subscription answered once.
    // The two opens are counted on one component because the cached one was used again.
    EXPECT_EQ(Counted()->heard, 1);
    EXPECT_EQ(Counted()->opens, 2);
}

TEST_F(Panels, ClosingOrClearingAScreenThatIsNotCachedDoesNothing) {
    // Neither call may raise PanelClose for a name that was not opened; the empty list below shows
    // it.
    ui().ClosePanel("RankListPanel");
    ui().ClearPanel("RankListPanel");
    EXPECT_TRUE(closed.empty());
    // Asking for the screen must not create it.
    EXPECT_EQ(ui().GetCachedPanel(UIPanelType::RankListPanel), nullptr);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::RankListPanel));
}

TEST_F(Panels, CleaningClosesEveryCachedScreenOnceMoreAndDestroysThem) {
    ui().OpenPanel(UIPanelType::ScenePanel);
    ui().OpenPanel(UIPanelType::TeamListPanel);
    ui().ClosePanel("TeamListPanel");
    // The earlier close has already noted TeamListPanel. Wiping the list means that its name below
    // can come from the cleaning alone.
    closed.clear();
    ui().CleanOpeningPanel();
    // Sorted so that the check does not depend on the order in which the cache is walked.
    std::sort(closed.begin(), closed.end());
    EXPECT_EQ(closed, (std::vector<std::string>{"ScenePanel", "TeamListPanel"}));
    EXPECT_TRUE(ui().CachedNames().empty());
    // The cache is empty at once, but the object is looked for after a frame has passed.
    driver.Frames(1);
    EXPECT_EQ(driver.Find("ScenePanel"), nullptr);
}

TEST_F(Panels, AScreenThatIsNotBuiltYetOpensAsAStandInThatSaysSo) {
    ui().OpenPanel(UIPanelType::TeamListPanel);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("TeamListPanel/Box/Title"), "「TeamListPanel」");
    EXPECT_NE(driver.TextOf("TeamListPanel/Box/Note").find("尚未制作完成"), std::string::npos);
    ASSERT_TRUE(driver.Click("TeamListPanel/Box/CloseBtn"));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::TeamListPanel));
}

TEST_F(Panels, ATemplateWithoutAScreenComponentFailsBeforeAnythingIsCached) {
    AddTemplate("Prefab/UI/RankListPanel", R"({"name":"RankListPanel","components":[{"type":"Image"}]})");
    EXPECT_THROW(ui().OpenPanel(UIPanelType::RankListPanel), Engine::TemplateError);
    EXPECT_EQ(ui().GetCachedPanel(UIPanelType::RankListPanel), nullptr);
}

TEST_F(Panels, TheProgressBarShowsWholeValuesAndItsFraction) {
    Engine::GameObject* obj = driver.engine().CreateObject("Bar", ui().canvasRoot);
    auto* bar = obj->AddComponent<UIProcess>();
    // The bar is put together by hand here, so its text and slider have to be assigned before
    // UpdateBar uses them.
    bar->curText = driver.engine().CreateObject("Text", obj)->AddComponent<Engine::Text>();
    bar->curBar = driver.engine().CreateObject("Slider", obj)->AddComponent<Engine::Slider>();
    // The text drops the decimals instead of rounding, so 2.9 shows as 2, while the slider gets
    // the full fraction: 2.9 / 10 = 0.29.
    bar->UpdateBar(2.9f, 10);
    EXPECT_EQ(bar->curText->text(), "2/10");
    EXPECT_NEAR(bar->curBar->value(), 0.29f, 1e-6);
    // In this mode the maximum is left out and the current value keeps its decimals, giving 2.5
    // and not 2.
    bar->onlyCurValue = true;
    bar->UpdateBar(2.5f, 10);
    EXPECT_EQ(bar->curText->text(), "2.5");
}

}  // namespace
}  // namespace Varnok::Testing
