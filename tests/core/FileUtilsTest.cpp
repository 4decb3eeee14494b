/*
 * Checks logging by category, the reading and writing of text files, and the making of unique ids.
 * The file tests work in a temporary data directory, against which relative persistent paths are
 * resolved. The id tests cover both the format and the case of a forked process, where parent and
 * child start out with the same generator state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "core/DebugInfo.h"
#include "core/FileUtils.h"
#include "core/Guid.h"
#include "support/TestSupport.h"

using namespace Varnok;
using Common::FileUtils;

namespace {

TEST(DebugInfoTest, CategoriesAndTheSwitch) {
    Testing::LogCapture log;
    Base::DebugInfo::Error("坏了");
    Base::DebugInfo::Log("出招", "Battle");
    // This category is dropped even while the switch is on, so only two of the four calls leave a
    // line.
    Base::DebugInfo::Log("hidden", "FastBattle");
    Base::DebugInfo::DebugFlag = false;
    Base::DebugInfo::Log("off");
    // The flag is static and outlives the test, so it is turned on again for whatever logs next.
    Base::DebugInfo::DebugFlag = true;
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].message, "[Game]:坏了");
    EXPECT_EQ(log.Lines()[0].level, Common::LogLevel::Error);
    EXPECT_EQ(log.Lines()[1].message, "[Battle]:出招");
}

TEST(FileUtilsTest, LinesSplitAtCrLfOnly) {
    // Empty pieces are left out, both between two breaks and after the last one. A lone LF does
    // not split, so it stays inside its line.
    EXPECT_EQ(Common::SplitCrLfLines("A\r\n\r\nB\r\n"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Common::SplitCrLfLines("A\nB"), (std::vector<std::string>{"A\nB"}));
    EXPECT_FALSE(FileUtils::LoadTextLines("Config/Name/NoSuchPool"));
    auto names = FileUtils::LoadTextLines("Config/Name/PersonName");
    ASSERT_TRUE(names);
    EXPECT_FALSE(names->empty());
}

TEST(FileUtilsTest, PersistentTextFiles) {
    Testing::TempDataDir dir;
    auto path = dir.Path() / "Data" / "Global.txt";
    // The longer text goes first, so leftovers would show if the second save did not replace the
    // whole file.
    FileUtils::SaveConfigText(path, std::string(100, 'z'));
    FileUtils::SaveConfigText(path, "{\"jumpGuide\":true}");
    // Saving adds a line break at the end, which loading does not remove.
    EXPECT_EQ(FileUtils::LoadConfigText(path), "{\"jumpGuide\":true}\n");
    EXPECT_EQ(FileUtils::LoadPersistenDataText("Data/Global.txt"), "{\"jumpGuide\":true}\n");
    EXPECT_FALSE(FileUtils::LoadPersistenDataText("Data/Missing.txt"));
    // The two loaders report a missing file differently: this one gives an empty text,
    // LoadPersistenDataText gives no value at all.
    EXPECT_EQ(FileUtils::LoadConfigText(dir.Path() / "missing"), "");
    // Creating refuses to touch an existing file and returns false. For a new file it also makes
    // the missing Map directory.
    EXPECT_FALSE(FileUtils::CreateConfigText(path, "again"));
    EXPECT_TRUE(FileUtils::CreateConfigText(dir.Path() / "Map" / "a.txt", "map"));
    FileUtils::DeleteFile(path);
    FileUtils::DeleteFile(path);  // a missing file is fine
    EXPECT_FALSE(FileUtils::LoadPersistenDataText("Data/Global.txt"));
}

TEST(FileUtilsTest, FileNamesByExtension) {
    Testing::TempDataDir dir;
    for (const char* n : {"a.txt", "b.c.txt", "c.json"}) dir.Write(std::string("Config/") + n, "x");
    // Only the last extension is cut off, so b.c.txt becomes b.c. A directory that does not exist
    // gives an empty list.
    EXPECT_EQ(FileUtils::GetAllFileNames(dir.Path() / "Config", "txt"), (std::vector<std::string>{"a", "b.c"}));
    EXPECT_TRUE(FileUtils::GetAllFileNames(dir.Path() / "Nothing", "txt").empty());
}

TEST(GuidTest, ThirtyTwoLowerCaseHexDigitsAndUnique) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::string g = Base::Utils::GetGuid();
        ASSERT_EQ(g.size(), 32u);
        EXPECT_EQ(g.find_first_not_of("0123456789abcdef"), std::string::npos);
        // The thirteenth digit is the version field of a UUID, and 4 marks a random one.
        EXPECT_EQ(g[12], '4');
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 200u);
}

// A child process and its parent draw from one seeded generator: the child must not repeat the
// parent's next ids.
TEST(GuidTest, AForkedChildDrawsOtherIdsThanItsParent) {
    // Drawing once before the fork makes sure that the generator is already seeded, so the child
    // inherits its state. Otherwise each process could seed its own and the test would prove
    // nothing.
    Base::Utils::GetGuid();
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child only draws, sends its id through the pipe and leaves with _exit, which skips
        // the exit handlers and the rest of the test run it inherited.
        const std::string g = Base::Utils::GetGuid();
        const bool sent = ::write(pipeFds[1], g.data(), g.size()) == static_cast<ssize_t>(g.size());
        ::_exit(sent ? 0 : 1);
    }
    const std::string parent = Base::Utils::GetGuid();
    char buf[32];
    // The read waits until the child has written, so no other synchronisation is needed.
    ASSERT_EQ(::read(pipeFds[0], buf, sizeof buf), 32);
    ::waitpid(child, nullptr, 0);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    EXPECT_NE(std::string(buf, sizeof buf), parent);
}

}  // namespace
