// The debug console's option container and the problem report.
#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/DebugConsole.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;

// Field keeps the address of a member and AddMoney captures this, so the entries belong to this
// one object and it has to stay in place while they are used. The optional texts are the group and
// the label.
struct Options : DebugOptionContainer {
    int InputItemId = 27;
    bool storyJumpCheck = false;
    int gold = 0;
    Options() {
        Field("InputItemId", &InputItemId, "Input");
        Field("storyJumpCheck", &storyJumpCheck, "全局标志", "可重复播放剧情");
        Act("AddMoney", [this] { gold += 10000; }, "队伍", "加钱");
        Act("AddSpecialItem", [] {}, "", "物品测试");
        Act("Broken", [] { throw std::runtime_error("no selected unit"); });
    }
};

TEST(DebugConsoleTest, ListsTheContainersMembersByGroupAndRunsThem) {
    auto& console = DebugConsole::Get();
    auto options = std::make_shared<Options>();
    console.Register(options);
    EXPECT_EQ(console.PropertyNames(), (std::vector<std::string>{"InputItemId", "storyJumpCheck"}));
    EXPECT_EQ(console.ActionNames(), (std::vector<std::string>{"AddMoney", "AddSpecialItem", "Broken"}));
    auto groups = console.Groups();
    EXPECT_EQ(groups["队伍"], (std::vector<std::string>{"加钱"}));
    EXPECT_EQ(groups["全局标志"], (std::vector<std::string>{"可重复播放剧情"}));
    // An empty group and a missing one both fall into the default group. Broken was given no
    // label, so it is listed under its own name.
    EXPECT_EQ(groups[DebugConsole::kDefaultGroup], (std::vector<std::string>{"物品测试", "Broken"}));
    console.SetProperty("InputItemId", 81);
    EXPECT_EQ(options->InputItemId, 81);
    EXPECT_EQ(console.GetProperty("storyJumpCheck"), false);
    EXPECT_TRUE(console.Invoke("AddMoney"));
    EXPECT_EQ(options->gold, 10000);
    // Created before the call, because the action's exception does not come out of Invoke: it
    // turns into false and a log line. An unknown action also gives false, while an unknown
    // property throws.
    LogCapture log;
    EXPECT_FALSE(console.Invoke("Broken"));
    EXPECT_TRUE(log.Contains("no selected unit"));
    EXPECT_FALSE(console.Invoke("NoSuchAction"));
    EXPECT_THROW(console.GetProperty("Nope"), std::out_of_range);
    EXPECT_NE(console.Dump().find("[Input]\n  InputItemId = 81\n"), std::string::npos) << console.Dump();
    console.Register(nullptr);
}

TEST(ProblemReportTest, WritesTheDescriptionTheConsoleLogAndTheSystem) {
    TempDataDir data;
    ScreenDriver d;
    auto& console = DebugConsole::Get();
    // Capture has to be on before the error is written, or the report would lack it.
    console.CaptureLog();
    Common::LogWrite(Common::LogLevel::Error, "std::out_of_range: card index 9", "CellBattleUIPanel.Update");
    auto file = ProblemReport::Submit("点了结束回合后卡住\r\n【bug报错】");
    console.StopCapture();
    EXPECT_EQ(file.parent_path(), data.Path() / "Reports");
    std::string text = Common::ReadFileText(file).value_or("");
    // Searching backwards from position 0 can match just at the start, so this checks that the
    // report begins with the description, line break included.
    EXPECT_EQ(text.rfind("Description:\n点了结束回合后卡住\r\n【bug报错】\n", 0), 0u) << text;
    EXPECT_NE(text.find("backend: headless\nscreen: 1280x720"), std::string::npos) << text;
    EXPECT_NE(text.find("[error] std::out_of_range: card index 9\n    CellBattleUIPanel.Update"), std::string::npos) << text;
}

}  // namespace
}  // namespace Varnok::Testing
