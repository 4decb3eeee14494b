/*
 * Checks the platform layer that keeps data on disk: whole-file writes with backups, path limits,
 * settings, preferences, dates, Base64 and SHA-512. Tests that touch files create a temporary data
 * folder, put files into it by hand and then read them through the real functions. Settings and
 * preferences are also kept in memory, so Reload makes the next read go back to disk. The damaged
 * inputs share one theme: the reader falls back to a known value, and the log or a copy set aside
 * shows what happened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "core/FileUtils.h"
#include "platform/base/Crypto.h"
#include "platform/base/Paths.h"
#include "platform/base/DateTime.h"
#include "platform/base/Files.h"
#include "platform/base/Preferences.h"
#include "platform/base/Settings.h"
#include "support/TestSupport.h"

using namespace Varnok;
namespace fs = std::filesystem;

namespace {

TEST(FilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    Testing::TempDataDir dir;
    fs::path p = dir.Path() / "Data" / "SaveGame.txt";
    // Written long first, so that a write over the old bytes would leave a tail of x behind
    // "short".
    Common::WriteFileAtomic(p, std::string(1000, 'x'));
    Common::WriteFileAtomic(p, "short");
    EXPECT_EQ(Common::ReadFileText(p), "short");
    EXPECT_EQ(std::distance(fs::directory_iterator(p.parent_path()), fs::directory_iterator()), 1);
    EXPECT_FALSE(Common::ReadFileText(dir.Path() / "missing.txt"));
    // p is a regular file and can't serve as a folder, so the failure has to surface as an
    // exception and not be swallowed.
    EXPECT_THROW(Common::WriteFileAtomic(p / "under-a-file", "x"), std::exception);
}

TEST(FilesTest, AWriteThatKeepsABackupLeavesThePreviousFileBesideIt) {
    Testing::TempDataDir dir;
    fs::path p = dir.Path() / "Data" / "SaveGame.txt";
    Common::WriteFileAtomic(p, "first", {.keepBackup = true});
    EXPECT_FALSE(fs::exists(Common::BackupPath(p))) << "nothing to keep on the first write";
    Common::WriteFileAtomic(p, "second", {.keepBackup = true});
    // Only one generation is kept: the third write replaces the backup "first" with "second".
    Common::WriteFileAtomic(p, "third", {.keepBackup = true});
    EXPECT_EQ(Common::ReadFileText(p), "third");
    EXPECT_EQ(Common::ReadFileText(Common::BackupPath(p)), "second");

    // The check stands for a reader that finds the main file damaged. It refuses "third", so the
    // backup is tried with the same check; when both are refused, the result is empty.
    auto notBroken = [](const std::string& text) { return text != "third"; };
    bool fromBackup = false;
    EXPECT_EQ(Common::ReadFileOrBackup(p, notBroken, &fromBackup), "second");
    EXPECT_TRUE(fromBackup);
    EXPECT_EQ(Common::ReadFileOrBackup(p, [](const std::string&) { return false; }), std::nullopt);
}

// The name ends in the writer's process id and a further number. A file goes only if that process
// no longer runs, so the one carrying this test's own id stays, as does a name whose ending
// doesn't fit the pattern.
TEST(FilesTest, TemporaryFilesOfACrashedWriterAreRemovedAndOthersStay) {
    Testing::TempDataDir dir;
    const std::string self = std::to_string(::getpid());
    dir.Write("Data/SaveGame.txt.tmp-999999999-1234", "half a save");  // no such process
    dir.Write("Config/CardConfig.txt.tmp-999999998-77", "half a table");
    dir.Write("Data/SaveGame.txt.tmp-" + self + "-99", "being written");
    dir.Write("Data/notes.tmp-x", "a player's file");
    dir.Write("Data/SaveGame.txt", "the save");
    // Two are counted from two different subfolders, so the search goes below the folder it is
    // given.
    EXPECT_EQ(Common::RemoveStaleTempFiles(dir.Path()), 2u);
    EXPECT_FALSE(fs::exists(dir.Path() / "Data/SaveGame.txt.tmp-999999999-1234"));
    EXPECT_TRUE(fs::exists(dir.Path() / ("Data/SaveGame.txt.tmp-" + self + "-99")));
    EXPECT_TRUE(fs::exists(dir.Path() / "Data/notes.tmp-x"));
    EXPECT_TRUE(fs::exists(dir.Path() / "Data/SaveGame.txt"));
}

TEST(PathsTest, NamesFromOutsideDataStayInsideTheirFolder) {
    Testing::TempDataDir dir;
    const fs::path folder = dir.Path() / "Lua";
    dir.Write("Lua/battle/fire.lua", "return 1");
    dir.Write("outside.lua", "return 2");
    // These links separate the real target from the spelling: "leak.lua" and "up" lead out of the
    // folder without any "..", while "inner" is a link that stays inside and must be allowed.
    fs::create_symlink(dir.Path() / "outside.lua", folder / "leak.lua");
    fs::create_symlink(dir.Path(), folder / "up");
    fs::create_symlink(folder / "battle", folder / "inner");
    struct Case {
        std::string name;
        bool inside;
    };
    // A missing file is still a valid name, since the question is where it would lie and not
    // whether it exists. The length of 9 keeps the zero byte in the string; without it the name
    // would end at "fire" and test nothing special.
    for (const Case& c : std::initializer_list<Case>{
             {"battle/fire.lua", true},
             {"battle/missing.lua", true},
             {"inner/fire.lua", true},
             {"", false},
             {"../outside.lua", false},
             {"battle/../../outside.lua", false},
             {"/etc/passwd", false},
             {std::string("fire\0.lua", 9), false},
             {"leak.lua", false},
             {"up/outside.lua", false},
         }) {
        auto path = Common::PathInside(folder, c.name);
        EXPECT_EQ(path.has_value(), c.inside) << c.name;
        if (path) {
            // The links are followed only for the check. The caller gets the plain joined path
            // back, also for "inner/fire.lua".
            EXPECT_EQ(*path, folder / c.name);
        }
    }
}

TEST(PathsTest, PersistentFilesAreReadOnlyInsideTheDataFolder) {
    Testing::TempDataDir dir;
    dir.Write("Data/a.txt", "inside");
    EXPECT_EQ(Common::FileUtils::LoadPersistenDataText("Data/a.txt"), "inside");
    Testing::LogCapture log;
    // This path climbs out and comes back to the same existing file, and is refused all the same:
    // leaving the folder on the way is enough.
    EXPECT_EQ(Common::FileUtils::LoadPersistenDataText("../" + dir.Path().filename().string() + "/Data/a.txt"),
              std::nullopt);
    EXPECT_EQ(Common::FileUtils::LoadPersistenDataText("/etc/hostname"), std::nullopt);
    EXPECT_TRUE(log.Contains("leads outside"));
    // Reading answers with an empty result and a log line, but asking for the path itself throws.
    EXPECT_THROW(Common::FileUtils::PersistentPath("../x"), std::invalid_argument);
    EXPECT_FALSE(Common::FileUtils::IsEditorExist("../CMakeLists.txt"));
}

TEST(SettingsTest, DataFolderOverridesShippedDefaultsPerKey) {
    Testing::TempDataDir dir;
    EXPECT_EQ(Common::Settings::Get("saveKey"), "Pirol");
    EXPECT_EQ(Common::Settings::Get("noSuchSetting"), "");
    dir.Write("settings.json", R"({"saveKey":"Other","extra":5})");
    // The settings were already loaded by the reads above, so the new file counts only after this.
    Common::Settings::Reload();
    EXPECT_EQ(Common::Settings::Get("saveKey"), "Other");
    // A number under a key without a shipped default is handed out as text.
    EXPECT_EQ(Common::Settings::Get("extra"), "5");
}

TEST(SettingsTest, AValueOfTheWrongKindOrAnEmptyOneKeepsTheDefaultWithOneLineNamingTheSetting) {
    // Each value is valid JSON but no usable text for this key. Even the number 5 is refused here,
    // because the default is a string.
    for (const char* value : {"null", R"("")", "5", "true", R"(["SecretValue"])", R"({"k":"SecretValue"})"}) {
        Testing::TempDataDir dir;
        dir.Write("settings.json", std::string(R"({"saveKey":)") + value + R"(,"AdsConst.GemGet":"1"})");
        Common::Settings::Reload();
        // Starts after Reload and still catches the message, so the file is read at the first Get.
        // The second Get must not report it again, hence exactly one line.
        Testing::LogCapture log;
        EXPECT_EQ(Common::Settings::Get("saveKey"), "Pirol") << value;
        EXPECT_EQ(Common::Settings::Get("AdsConst.GemGet"), "1") << "the good members still count";
        ASSERT_EQ(log.Lines().size(), 1u) << value;
        EXPECT_TRUE(log.Contains("\"saveKey\"")) << log.Lines()[0].message;
        EXPECT_FALSE(log.Contains("SecretValue"));
    }
}

TEST(SettingsTest, ABrokenOrTooDeepFileIsReportedWithoutItsContents) {
    // The first text lacks its closing brace. The second nests 30000 arrays, which must end in a
    // report and not exhaust the stack.
    for (std::string text : {std::string(R"({"saveKey":"SecretValue")"),
                             R"({"saveKey":"SecretValue","x":)" + std::string(30000, '[') + std::string(30000, ']') + "}"}) {
        Testing::TempDataDir dir;
        dir.Write("settings.json", text);
        Common::Settings::Reload();
        Testing::LogCapture log;
        EXPECT_EQ(Common::Settings::Get("saveKey"), "Pirol");
        EXPECT_TRUE(log.Contains("settings.json"));
        EXPECT_FALSE(log.Contains("SecretValue"));
    }
}

TEST(PreferencesTest, IntegersPersistAcrossReloads) {
    Testing::TempDataDir dir;
    EXPECT_EQ(Common::Preferences::GetInt("BGM", 100), 100);
    Common::Preferences::SetInt("BGM", 40);
    Common::Preferences::SetInt("Privacy", 1);
    // Drops the values in memory, so what follows can only come from the file.
    Common::Preferences::Reload();
    EXPECT_EQ(Common::Preferences::GetInt("BGM", 100), 40);
    EXPECT_TRUE(Common::Preferences::HasKey("Privacy"));
    Common::Preferences::DeleteKey("Privacy");
    Common::Preferences::Reload();
    EXPECT_FALSE(Common::Preferences::HasKey("Privacy"));
}

// Lists the copies set aside in this folder, without looking into subfolders.
std::vector<fs::path> BrokenCopies(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with("prefs.json.broken-")) out.push_back(e.path());
    return out;
}

TEST(PreferencesTest, ABadMemberReadsAsZeroTheOthersKeepTheirValuesAndTheFileIsKeptAsideBeforeARewrite) {
    Testing::TempDataDir dir;
    // Three members are no 32-bit integers: a bool, a fraction and 4294967297, which is 2^32 + 1
    // and would turn into 1 if merely cut to 32 bits. They read as 0 and not as the caller's 100,
    // which is for missing keys.
    const std::string original = R"({"BGM":40,"Privacy":true,"Volume":2.9,"Big":4294967297,"Sound":70})";
    dir.Write("prefs.json", original);
    Testing::LogCapture log;
    EXPECT_EQ(Common::Preferences::GetInt("BGM", 100), 40);
    EXPECT_EQ(Common::Preferences::GetInt("Sound", 100), 70);
    for (const char* bad : {"Privacy", "Volume", "Big"}) {
        EXPECT_EQ(Common::Preferences::GetInt(bad, 100), 0) << bad;
        EXPECT_TRUE(log.Contains(std::string("\"") + bad + "\"")) << bad;
    }
    EXPECT_TRUE(BrokenCopies(dir.Path()).empty()) << "nothing is copied until the file is written";

    // The first write is what would destroy the damaged original, so the copy is made at this
    // point and must match it byte for byte.
    Common::Preferences::SetInt("BGM", 50);
    auto copies = BrokenCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Common::ReadFileText(copies[0]), original);
    Common::Preferences::SetInt("BGM", 60);
    EXPECT_EQ(BrokenCopies(dir.Path()).size(), 1u) << "the rewritten file read whole";
    Common::Preferences::Reload();
    EXPECT_EQ(Common::Preferences::GetInt("Sound", 100), 70);
    EXPECT_EQ(Common::Preferences::GetInt("BGM", 100), 60);
}

TEST(PreferencesTest, AnUnreadableFileStartsFromTheDefaultsAndIsKeptAside) {
    // A cut-off object, a valid document that is no object, and unclosed arrays. No member can be
    // rescued here, so the caller's default of 100 applies, unlike the 0 for a single bad member.
    for (std::string text : {std::string("{\"BGM\":40"), std::string("[1,2]"), std::string(100, '[')}) {
        Testing::TempDataDir dir;
        dir.Write("prefs.json", text);
        EXPECT_EQ(Common::Preferences::GetInt("BGM", 100), 100) << text;
        Common::Preferences::SetInt("Sound", 1);
        auto copies = BrokenCopies(dir.Path());
        ASSERT_EQ(copies.size(), 1u) << text;
        EXPECT_EQ(Common::ReadFileText(copies[0]), text);
    }
}

TEST(DateTimeTest, CivilDatesAndTicks) {
    // Ticks count from the first day of year 1, in steps of 100 nanoseconds.
    EXPECT_EQ(Common::DateTime::FromCivil(1, 1, 1).ticks, 0);
    EXPECT_EQ(Common::DateTime::FromCivil(1, 1, 2).ticks, Common::DateTime::TicksPerDay);
    auto d = Common::DateTime::FromCivil(2026, 12, 26, 9, 5, 7);
    EXPECT_EQ(d.ticks, 639338727070000000);
    // The hour has no leading zero, while minutes and seconds always take two digits.
    EXPECT_EQ(d.ToString(), "2026/12/26 9:05:07");
    EXPECT_EQ(d.Year(), 2026);
    // Milliseconds are rounded to whole ones, with halves going away from zero: 0.4 adds nothing,
    // 0.5 adds a full 10'000 ticks and -0.5 takes as many away.
    EXPECT_EQ(d.AddMilliseconds(0.4).ticks, d.ticks);
    EXPECT_EQ(d.AddMilliseconds(0.5).ticks, d.ticks + 10'000);
    EXPECT_EQ(d.AddMilliseconds(-0.5).ticks, d.ticks - 10'000);
    auto today = Common::DateTime::Today();
    EXPECT_EQ(today.ticks % Common::DateTime::TicksPerDay, 0);
}

TEST(CryptoTest, Base64InPiecesGivesTheSameTextAsInOneGo) {
    std::vector<uint8_t> bytes;
    // Sizes 0 to 39 cover the empty input and every remainder by 3, which decides the padding. The
    // piece sizes make the seams fall at different places, where a wrong cut would put padding in
    // the middle.
    for (std::size_t size = 0; size < 40; ++size) {
        const std::string whole = Common::Base64Encode(bytes);
        for (std::size_t groups : {1, 2, 5}) {
            EXPECT_EQ(Common::detail::Base64Encode(bytes.data(), bytes.size(), groups), whole) << size;
            EXPECT_EQ(Common::detail::Base64Decode(whole, groups), bytes) << size;
        }
        // Grows the input by one byte after each round. The cast wraps the value: at size 7, 270
        // becomes 14.
        bytes.push_back(static_cast<uint8_t>(size * 37 + 11));
    }
    EXPECT_EQ(Common::Base64Encode(std::vector<uint8_t>{'a', 'b'}), "YWI=");
    // Padding may stand only at the end, so the same four characters in another order are refused.
    EXPECT_THROW(Common::Base64Decode("YW=I"), Common::Base64Error);
}

TEST(CryptoTest, DigestOfAKnownText) {
    auto d = Common::Sha512("abc");
    // The first and last of the 64 bytes are enough to show a digest that is shifted or reversed.
    EXPECT_EQ(d[0], 0xdd);
    EXPECT_EQ(d[63], 0x9f);
}

}  // namespace
