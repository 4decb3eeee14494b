// Hints, message, confirm and input boxes, the text-input screen and the tooltip, driven through
// the hit test.
#include <gtest/gtest.h>

#include "client/ErrorLogHook.h"
#include "client/GameHelper.h"
#include "client/Popups.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Tests start on the title screen, whose StartBtn and QuitBtn serve as things to cover, hover over
// or click.
class Popups : public ClientTest {
protected:
    Popups() { Boot(); }
    std::vector<UIHint*> Hints() { return driver.engine().FindObjectsOfType<UIHint>(); }
    // A waiting hint already exists but is fully transparent, so alpha tells whether it shows, not
    // its presence.
    static bool Visible(UIHint* h) { return h->group->alpha > 0; }
};

TEST_F(Popups, HintsQueueHalfASecondApartPerHintStillShowing) {
    // Three hints in the same moment wait 0, 0.5 and 1 second: half a second for each one
    // unfinished before it.
    GameHelper::ShowHint("一");
    GameHelper::ShowHint("二");
    GameHelper::ShowHint("三");
    // The count takes in hints that are still waiting, not just those on screen.
    EXPECT_EQ(GameHelper::ShowHintCount(), 3);
    driver.Frames(1);
    // The indexes below rely on the hints coming back in the order they were made.
    auto hints = Hints();
    ASSERT_EQ(hints.size(), 3u);
    EXPECT_TRUE(Visible(hints[0]));
    EXPECT_FALSE(Visible(hints[1]));
    driver.Seconds(0.5);
    EXPECT_TRUE(Visible(hints[1]));
    EXPECT_FALSE(Visible(hints[2]));
    driver.Seconds(0.5);
    EXPECT_TRUE(Visible(hints[2]));
    // The first ends its rise; a fourth then waits for the two still unfinished.
    driver.Seconds(0.5);
    // About 1.5 seconds in, the first hint is done and two remain, so the fourth has to wait 2 ×
    // 0.5 = 1 second.
    ASSERT_EQ(GameHelper::ShowHintCount(), 2);
    GameHelper::ShowHint("四");
    driver.Frames(1);
    UIHint* fourth = Hints().back();
    // 0.95 seconds stops just short of the one-second wait, and the 0.1 added below carries it
    // past.
    driver.Seconds(0.95);
    EXPECT_FALSE(Visible(fourth));
    driver.Seconds(0.1);
    EXPECT_TRUE(Visible(fourth));
    driver.Seconds(2);
    EXPECT_EQ(GameHelper::ShowHintCount(), 0);
    EXPECT_TRUE(Hints().empty());
}

TEST_F(Popups, AMessageBoxCoversWhatIsBelowAndRunsItsActionAfterItIsGone) {
    int runs = 0;
    // The box must be gone before its action runs. The action opens another box of the same kind,
    // and a close coming afterwards would take the new one away.
    GameHelper::ShowMessageBox("欢迎回来", [&] {
        ++runs;
        // The action may open a new box at once.
        GameHelper::ShowMessageBox("第二个");
    });
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("MessageBox/Box/Content"), "欢迎回来");
    // Click goes through the hit test and reports false when something else lies on top, although
    // StartBtn is still there.
    EXPECT_FALSE(driver.Click("StartBtn"));  // covered by the box's mask
    ASSERT_TRUE(driver.Click("MessageBox/Box/OkBtn"));
    EXPECT_EQ(runs, 1);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("MessageBox/Box/Content"), "第二个");
    ASSERT_TRUE(driver.Click("MessageBox/Box/OkBtn"));
    driver.Frames(1);
    // With the second box closed no mask may be left behind, so the same click now lands.
    EXPECT_TRUE(driver.Click("StartBtn"));
}

TEST_F(Popups, ConfirmBoxesRunTheAnsweredActionAndHideAnUnusedSecondButton) {
    int confirmed = 0;
    GameHelper::ShowConfirmMessageBox("确定吗?", [&] { ++confirmed; });
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("Confirm2Btn"));
    ASSERT_TRUE(driver.Click("CancelBtn"));  // no cancel action: closes silently
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("ConfirmMessageBox"));
    EXPECT_EQ(confirmed, 0);

    std::string chosen;
    GameHelper::ShowMultiConfirmMessageBox("选一个", "甲", "乙", [&] { chosen = "甲"; }, [&] { chosen = "乙"; });
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("Confirm1Btn/Label"), "甲");
    EXPECT_EQ(driver.TextOf("Confirm2Btn/Label"), "乙");
    ASSERT_TRUE(driver.Click("Confirm2Btn"));
    EXPECT_EQ(chosen, "乙");
    driver.Frames(1);
    // The second label is still given and just the action is missing, so it is the missing action
    // that hides the button.
    GameHelper::ShowMultiConfirmMessageBox("选一个", "甲", "乙", [&] { chosen = "甲"; });
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("Confirm2Btn"));
}

TEST_F(Popups, TheBugReportBoxLogsTheTypedTextWithTheErrorEvenWhenEmpty) {
    GameHelper::ShowErrorMessageBox("std::out_of_range: 坏了");
    driver.Frames(1);
    // The report button does not log straight away; it leads to an input box that asks for a
    // description first.
    ASSERT_TRUE(driver.Click("ReportBtn"));
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("ConfirmInputMessage/Box/Title"), "请输入问题简要描述");
    driver.Type("ConfirmInputMessage/Box/Input", "点了就坏");
    ASSERT_TRUE(driver.Click("ConfirmInputMessage/Box/ConfirmBtn"));
    // What was typed comes first, then a CRLF, then the error under its heading.
    EXPECT_TRUE(log.Contains("点了就坏\r\n【bug报错】std::out_of_range: 坏了"));
    driver.Frames(1);
    // Nothing is typed this time. An empty description must not block the report, so the extra
    // text still reaches the log.
    GameHelper::ShowBugReportMessageBox("附加");
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("ConfirmInputMessage/Box/ConfirmBtn"));
    EXPECT_TRUE(log.Contains("附加"));
}

TEST_F(Popups, TheTextInputScreenKeepsToItsLimit) {
    std::string got;
    // The 4 is the limit in characters and the last string is the text the field starts with.
    GameHelper::ShowInputText([&](const std::string& t) { got = t; }, 4, "给自己的经历取个名字", "初始");
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("InputTextPanel/Box/Title"), "给自己的经历取个名字");
    EXPECT_EQ(driver.TextOf("InputTextPanel/Box/Input"), "初始");
    // Typing adds to the starting text: 2 + 3 = 5 characters, over the limit of 4. Confirming must
    // then show a hint, leave the screen open and not call back.
    driver.Type("InputTextPanel/Box/Input", "很长的");
    ASSERT_TRUE(driver.Click("InputTextPanel/Box/ConfirmBtn"));
    EXPECT_TRUE(got.empty());
    driver.Frames(1);
    EXPECT_NE(driver.Dump().find("文本超过上限(最大4字符)!"), std::string::npos);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::InputTextPanel));
    ASSERT_TRUE(driver.Click("InputTextPanel/Box/Input"));
    // Three presses remove the three typed characters and leave 2. Those take 6 bytes in UTF-8, so
    // a limit counted in bytes would refuse them too.
    for (int i = 0; i < 3; ++i) driver.Key(Engine::Key::Backspace);
    ASSERT_TRUE(driver.Click("InputTextPanel/Box/ConfirmBtn"));
    EXPECT_EQ(got, "初始");
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::InputTextPanel));
}

TEST_F(Popups, UseCardResultsHintOnlyForRefusals) {
    GameHelper::ShowUseCardResult(0);
    GameHelper::ShowUseCardResult(9);
    // Results 0 and 9 stay silent, while 7 below is a refusal with a text of its own.
    EXPECT_EQ(GameHelper::ShowHintCount(), 0);
    GameHelper::ShowUseCardResult(7);
    driver.Frames(1);
    EXPECT_NE(driver.Dump().find("行动力不足"), std::string::npos);
}

TEST_F(Popups, TheTooltipFollowsThePointerAndFlipsAtTheEdges) {
    struct Case {
        Engine::Vec2 mouse, expected;
    } cases[] = {
        {{100, 100}, {112, 112}},    // right of and above the pointer
        {{1200, 100}, {868, 112}},   // near the right edge: left of it
        {{100, 680}, {112, 572}},    // near the top: below it
    };
    for (const auto& c : cases) {
        // The box is 320 by 96, the screen 1280 by 720 and the gap 12, with y growing upwards. At
        // x = 1200 the right side would need 1200 + 12 + 320 = 1532, so it goes left to 1200 - 12
        // - 320 = 868. At y = 680 the top would be at 788, so it drops to 680 - 12 - 96 = 572.
        Engine::Vec2 at = TooltipController::Placement(c.mouse, {320, 96}, {1280, 720}, 12);
        EXPECT_FLOAT_EQ(at.x, c.expected.x);
        EXPECT_FLOAT_EQ(at.y, c.expected.y);
    }
}

TEST_F(Popups, HoveringAnElementWithATipShowsItAndOnlyItsOwnerHidesIt) {
    Engine::GameObject* btn = driver.Get("StartBtn");
    btn->AddComponent<TooltipElement>()->TooltipText = "开始新的冒险";
    driver.Hover("StartBtn");
    driver.Frames(1);
    auto& tip = TooltipController::Instance();
    EXPECT_TRUE(tip.isHovering());
    EXPECT_EQ(tip.TooltipText->text(), "开始新的冒险");
    EXPECT_TRUE(driver.IsVisible("Tooltip/Panel"));
    // QuitBtn does not own the tip on show, so its request to hide must change nothing.
    GameHelper::TryHideSelfTip(driver.Get("QuitBtn"));
    EXPECT_TRUE(tip.isHovering());
    // Switching the owner off takes the tip down too, without the pointer having moved away;
    // otherwise it would hang over a button that is gone.
    driver.Get("StartBtn")->SetActive(false);
    EXPECT_FALSE(tip.isHovering());
    EXPECT_FALSE(driver.IsVisible("Tooltip"));
}

TEST_F(Popups, TheNetworkOverlayCoversTheScreenUntilHidden) {
    GameHelper::SetNetStatus(1);
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("NetStatus"));
    // The overlay has to stop clicks as well as show itself.
    EXPECT_FALSE(driver.Click("StartBtn"));
    GameHelper::SetNetStatus(0);
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("NetStatus"));
    EXPECT_TRUE(driver.Click("StartBtn"));
}

}  // namespace
}  // namespace Varnok::Testing

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

TEST(ErrorBox, TheTextHasTheMessageARuleTheTraceAndNoBreakSpacesAndIsCutAt800) {
    // Ordinary spaces in both the message and the trace become no-break spaces, and a rule of 30
    // signs stands between the two parts.
    EXPECT_EQ(ErrorBoxText("a b", "in x"), "a\u00A0b\n" + std::string(30, '#') + "\nin\u00A0x");
    const std::string longText = ErrorBoxText(std::string(900, 'x'), "t");
    // The cut applies to the whole text, so a message of 900 characters leaves no room for the
    // rule or the trace. Five dots mark the cut and come on top of the 800.
    EXPECT_EQ(longText, std::string(800, 'x') + ".....");
    // Characters, not bytes: 900 Chinese characters are cut after 800 of them.
    std::string many;
    for (int i = 0; i < 900; ++i) many += "错";
    const std::string cut = ErrorBoxText(many, "");
    // Each of these characters takes 3 bytes in UTF-8: 800 × 3 + 5 = 2405. A cut by bytes could
    // split a character in the middle.
    EXPECT_EQ(cut.size(), 800u * 3 + 5);
}

class ErrorHook : public ClientTest {};

TEST_F(ErrorHook, AnExceptionInAHandlerShowsTheErrorBoxAndTheLoopGoesOn) {
    Boot();
    Engine::GameObject* btn = driver.Get("StartBtn");
    // The button's own action is removed first, so that the click runs just the throwing handler
    // and does not start a game.
    btn->GetComponent<Engine::Button>()->onClick.bindings.clear();
    btn->GetComponent<Engine::Button>()->onClick.AddListener([] { throw std::out_of_range("没有这一行"); });
    ASSERT_TRUE(driver.Click("StartBtn"));
    driver.Frames(2);
    EXPECT_TRUE(driver.IsVisible("ErrorMessageBox"));
    // The space after the colon has become a no-break space on its way into the box; a search with
    // an ordinary space would miss it.
    EXPECT_NE(driver.TextOf("ErrorMessageBox/Box/Content").find("std::out_of_range:\u00A0没有这一行"), std::string::npos);
    EXPECT_TRUE(log.Contains("没有这一行"));  // the previous sink still hears it
    // The click shows that input is still handled after the exception.
    ASSERT_TRUE(driver.Click("ErrorMessageBox/Box/OkBtn"));
}

}  // namespace
}  // namespace Varnok::Testing
