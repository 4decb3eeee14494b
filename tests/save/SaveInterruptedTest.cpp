// A save cut short by the program's end between the finished temporary file and the rename that
// would put it in place. This program is linked with the C library's rename wrapped, so a test can
// end the process exactly at that rename.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Files.h"
#include "support/PlayerFixture.h"

namespace {
// When set, the rename onto a path ending in this name ends the process instead.
const char* endAtRenameOnto = nullptr;
}  // namespace

extern "C" int __real_rename(const char* from, const char* to);
extern "C" int __wrap_rename(const char* from, const char* to) {
    if (endAtRenameOnto) {
        std::size_t n = std::strlen(to), m = std::strlen(endAtRenameOnto);
        if (n >= m && std::strcmp(to + n - m, endAtRenameOnto) == 0) ::_exit(0);
    }
    return __real_rename(from, to);
}

namespace Varnok::Testing {
namespace {

namespace fs = std::filesystem;
using Base::SaveStore;
using Outcome = Base::SaveLoadResult::Outcome;

class SaveInterruptedTest : public PlayerTest {};

TEST_F(SaveInterruptedTest, EndingTheProgramBeforeTheRenameLeavesTheOldSaveReadable) {
    SaveStore store;
    P().AddItems({{1, 11}});
    store.Write(P());
    P().AddItems({{1, 22}});
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        endAtRenameOnto = "/SaveGame.txt";
        store.Write(P());
        ::_exit(3);  // never reached when the rename was stopped
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the write was not stopped at its rename";

    auto r = store.Read();
    ASSERT_EQ(r.outcome, Outcome::Loaded);
    EXPECT_EQ(r.player->Gold(), 11);
    // The backup was already put in place: the save and its backup are two names of one file.
    EXPECT_TRUE(fs::equivalent(store.SavePath(), store.BackupPath()));
    // The finished temporary file is left over; the next start clears it and the next save is whole.
    EXPECT_EQ(Common::RemoveStaleTempFiles(store.SavePath().parent_path()), 1u);
    r.player->AddItems({{1, 1}});
    store.Write(*r.player);
    EXPECT_EQ(store.Read().player->Gold(), 12);
    EXPECT_EQ(SaveStore::FromSaveText(*Common::ReadFileText(store.BackupPath()))->Gold(), 11);
    // Nothing else is left beside them, and they are files of their own again.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(store.SavePath().parent_path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"SaveGame.txt", "SaveGame.txt.bak"}));
    EXPECT_EQ(fs::hard_link_count(store.SavePath()), 1u);
    EXPECT_EQ(fs::hard_link_count(store.BackupPath()), 1u);
}

}  // namespace
}  // namespace Varnok::Testing
