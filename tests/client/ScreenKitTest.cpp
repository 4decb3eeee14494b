// The screen kit's promises: only screen names open, arguments arrive typed or are refused with an
// error line naming the screen, the argument and both types, and a screen that closes itself while
// opening hears nothing.
#include <gtest/gtest.h>

#include "client/ClientServices.h"
#include "client/ScreenRegistry.h"
#include "core/ModelClientServices.h"
#include "support/ClientFixture.h"

namespace Varnok::Client {

// Two small screens of the test's own, on screen values that are not built yet.
class KitMailPanel : public UIPanel {
public:
    // The defaults matter: an argument left out of an open arrives as the value given here.
    struct Args {
        int32_t count = 0;
        std::string title;
        std::function<void()> done;
    };
    // Holds the arguments of the last open that was accepted.
    Args args;
    // Counts the opens that got as far as OnOpen, so a refused one can be shown to have stopped
    // earlier.
    int opened = 0;
    void OnOpen() override { ++opened; }
};

class KitClosingPanel : public UIPanel {
public:
    int heard = 0;
    // Closing from inside OnOpen is the case under test: the opening must not go on to leave the
    // listener below registered on a closed panel.
    void OnOpen() override { ClosePanel(); }
    void AddListeners() override {
        AddListener(Base::EEvent::SaveInfo, [this](const Base::MsgParam&) { ++heard; });
    }
};

}  // namespace Varnok::Client

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

class ScreenKit : public ClientTest {
protected:
    // The component types in the templates must match the names given to Describe below, as the
    // text is all that ties a template to its class.
    ScreenKit() {
        AddTemplate("Prefab/UI/EmailPanel", R"({"name":"EmailPanel","rect":{"stretch":true},"components":[{"type":"KitMailPanel"}]})");
        AddTemplate("Prefab/UI/MailDetailPanel",
                    R"({"name":"MailDetailPanel","rect":{"stretch":true},"components":[{"type":"KitClosingPanel"}]})");
    }
    // Members are initialised before the constructor's body runs, so both screens are described
    // before their templates are added. The order of the Arg calls fixes the positions: count is
    // 0, title 1 and done 2.
    ScreenRegistry::Override mail = ScreenRegistry::Describe<KitMailPanel>(UIPanelType::EmailPanel, "KitMailPanel", [](auto& screen) {
        screen.Arg("count", &KitMailPanel::Args::count).Required()
            .Arg("title", &KitMailPanel::Args::title)
            .Arg("done", &KitMailPanel::Args::done);
    });
    ScreenRegistry::Override closing = ScreenRegistry::Describe<KitClosingPanel>(UIPanelType::MailDetailPanel, "KitClosingPanel", [](auto&) {});
    KitMailPanel* Mail() { return ui().GetCachedPanel<KitMailPanel>(UIPanelType::EmailPanel); }
};

TEST_F(ScreenKit, ANameThatIsNoScreenIsRefusedAndTheWorldEventOpensItsScreen) {
    EXPECT_EQ(ui().OpenPanel("WorldEventPanel", std::any(7), false), nullptr);
    EXPECT_TRUE(log.Contains("\"WorldEventPanel\" is no screen"));
    // The refusal comes before anything is built, so the cache stays empty.
    EXPECT_TRUE(ui().CachedNames().empty());
    ClientForModel().OpenWorldEventPanel(1);  // an event of the shipped table
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::TriggerEventPanel));
    // any_cast throws unless the stored type is exactly int32_t, so this checks the type as well
    // as the value.
    EXPECT_EQ(std::any_cast<int32_t>(ui().GetCachedPanel(UIPanelType::TriggerEventPanel)->GetExtraParamByIndex(0)), 1);
}

TEST_F(ScreenKit, ArgumentsArriveTypedOrTheOpenIsRefusedNamingScreenArgumentAndTypes) {
    bool done = false;
    // The string literal ends up in a std::string member, while the lambda is wrapped in
    // std::function by hand to match the type of done.
    ASSERT_NE(ui().OpenPanel(UIPanelType::EmailPanel, 3, "收件箱", std::function<void()>([&] { done = true; })), nullptr);
    EXPECT_EQ(Mail()->args.count, 3);
    EXPECT_EQ(Mail()->args.title, "收件箱");
    Mail()->args.done();
    EXPECT_TRUE(done);
    // By name with one object: the first argument.
    ASSERT_NE(ui().OpenPanel("EmailPanel", std::any(int32_t{5}), false), nullptr);
    EXPECT_EQ(Mail()->args.count, 5);
    // The title from the first open is gone: arguments start from their defaults on each open and
    // are not merged with the last ones.
    EXPECT_EQ(Mail()->args.title, "");
    // The typed door.
    ASSERT_NE(ui().Open<KitMailPanel>({.count = 9, .title = "甲", .done = {}}), nullptr);
    EXPECT_EQ(Mail()->args.count, 9);

    // The rows cover a wrong type at position 0 (the text "3" is not turned into a number), a
    // wrong type at position 1, a missing required argument, and one argument too many.
    struct Case {
        std::any args;
        const char* says;
    } cases[] = {
        {PanelArgs{std::string("3")}, "EmailPanel: argument 0 (count) is std::__cxx11::basic_string"},
        {PanelArgs{3, 4}, "EmailPanel: argument 1 (title) is int, expected std::__cxx11::basic_string"},
        {PanelArgs{}, "EmailPanel: argument 0 (count) is required"},
        {PanelArgs{1, std::string(), std::function<void()>(), 4}, "EmailPanel takes 3 argument(s), given 4"},
    };
    const int opened = Mail()->opened;
    for (const auto& c : cases) {
        EXPECT_EQ(ui().OpenPanel("EmailPanel", c.args, false), nullptr) << c.says;
        EXPECT_TRUE(log.Contains(c.says)) << c.says;
    }
    EXPECT_EQ(Mail()->opened, opened);
    EXPECT_EQ(Mail()->args.count, 9);  // a refused open changes nothing
    // The first row's expected text stops inside the string type's name, so the end of that line
    // is checked here.
    EXPECT_TRUE(log.Contains(", expected int"));
}

TEST_F(ScreenKit, AScreenThatClosesItselfWhileOpeningHearsNothing) {
    UIPanel* panel = ui().OpenPanel(UIPanelType::MailDetailPanel);
    // The opener still gets the panel back, though it is already closed.
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsOpen());
    Base::Raise(Base::EEvent::SaveInfo);
    EXPECT_EQ(static_cast<KitClosingPanel*>(panel)->heard, 0);
    // The count shows that no listener is left behind, which a zero in heard would not prove
    // alone.
    EXPECT_EQ(Base::MsgManager::Instance().ListenerCount(Base::EEvent::SaveInfo), 0u);
}

}  // namespace
}  // namespace Varnok::Testing
