// The window's battle command on the headless backend: the automatic player plays the battle in
// the battle scene and confirms its result; the lines printed are the headless command's, line for
// line (the heading aside), and its replay plays back the same in the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/BattleCommand.h"
#include "app/WindowBattle.h"
#include "platform/base/Files.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {
namespace {

// The lines a command printed to a temporary file, its heading line dropped.
std::vector<std::string> Body(std::FILE* f) {
    auto lines = PrintedLines(f);
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

std::unique_ptr<Engine::IBackend> Headless() { return HeadlessWindow(); }

class WindowBattle : public ::testing::Test {
protected:
    TempDataDir data;
};

TEST_F(WindowBattle, TheAutomaticPlayerInTheWindowPrintsTheHeadlessLinesAndItsReplayToo) {
    const std::string record = (data.Path() / "battle.json").string();
    for (int32_t seed : {3, 11}) {
        std::FILE* headless = std::tmpfile();
        std::FILE* window = std::tmpfile();
        std::FILE* err = std::tmpfile();
        App::BattleCommandOptions options;
        options.seed = seed;
        ASSERT_EQ(App::RunBattleCommand(options, headless, err), 0);
        options.recordFile = record;
        ASSERT_EQ(App::RunWindowBattle({options, true, true}, window, err, Headless()), 0) << "seed " << seed;
        const auto expected = Body(headless);
        auto shown = Body(window);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), "replay written to " + record);
        shown.pop_back();
        EXPECT_EQ(shown, expected) << "seed " << seed;

        std::FILE* replayed = std::tmpfile();
        App::BattleCommandOptions replay;
        replay.replayFile = record;
        ASSERT_EQ(App::RunWindowBattle({replay, true, true}, replayed, err, Headless()), 0);
        EXPECT_EQ(Body(replayed), expected) << "seed " << seed;
        for (auto* f : {headless, window, err, replayed}) std::fclose(f);
    }
}

TEST_F(WindowBattle, AFileThatIsNoReplayIsRefusedAsHeadless) {
    const auto file = data.Path() / "not-a-replay.json";
    Common::WriteFileAtomic(file.string(), "{\"hello\": 1}");
    App::BattleCommandOptions options;
    options.replayFile = file.string();
    std::FILE* out = std::tmpfile();
    std::FILE* headlessErr = std::tmpfile();
    std::FILE* windowErr = std::tmpfile();
    EXPECT_EQ(App::RunBattleCommand(options, out, headlessErr), 1);
    EXPECT_EQ(App::RunWindowBattle({options, false, true}, out, windowErr, Headless()), 1);
    std::rewind(headlessErr);
    std::rewind(windowErr);
    char a[512] = {}, b[512] = {};
    std::fgets(a, sizeof a, headlessErr);
    std::fgets(b, sizeof b, windowErr);
    EXPECT_STREQ(a, b);
    EXPECT_NE(std::string(a).find("not-a-replay.json"), std::string::npos);
    for (auto* f : {out, headlessErr, windowErr}) std::fclose(f);
}

}  // namespace
}  // namespace Varnok::Testing
