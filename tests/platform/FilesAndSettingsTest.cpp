#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Crypto.h"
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
    Common::WriteFileAtomic(p, std::string(1000, 'x'));
    Common::WriteFileAtomic(p, "short");
    EXPECT_EQ(Common::ReadFileText(p), "short");
    EXPECT_EQ(std::distance(fs::directory_iterator(p.parent_path()), fs::directory_iterator()), 1);
    EXPECT_FALSE(Common::ReadFileText(dir.Path() / "missing.txt"));
    EXPECT_THROW(Common::WriteFileAtomic(p / "under-a-file", "x"), std::exception);
}

TEST(SettingsTest, DataFolderOverridesShippedDefaultsPerKey) {
    Testing::TempDataDir dir;
    EXPECT_EQ(Common::Settings::Get("saveKey"), "Pirol");
    EXPECT_EQ(Common::Settings::Get("noSuchSetting"), "");
    dir.Write("settings.json", R"({"saveKey":"Other","extra":5})");
    Common::Settings::Reload();
    EXPECT_EQ(Common::Settings::Get("saveKey"), "Other");
    EXPECT_EQ(Common::Settings::Get("extra"), "5");
}

TEST(SettingsTest, ABrokenFileIsReportedWithoutItsContents) {
    Testing::TempDataDir dir;
    dir.Write("settings.json", R"({"saveKey":"SecretValue")");
    Common::Settings::Reload();
    Testing::LogCapture log;
    EXPECT_EQ(Common::Settings::Get("saveKey"), "Pirol");
    EXPECT_TRUE(log.Contains("settings.json"));
    EXPECT_FALSE(log.Contains("SecretValue"));
}

TEST(PreferencesTest, IntegersPersistAcrossReloads) {
    Testing::TempDataDir dir;
    EXPECT_EQ(Common::Preferences::GetInt("BGM", 100), 100);
    Common::Preferences::SetInt("BGM", 40);
    Common::Preferences::SetInt("Privacy", 1);
    Common::Preferences::Reload();
    EXPECT_EQ(Common::Preferences::GetInt("BGM", 100), 40);
    EXPECT_TRUE(Common::Preferences::HasKey("Privacy"));
    Common::Preferences::DeleteKey("Privacy");
    Common::Preferences::Reload();
    EXPECT_FALSE(Common::Preferences::HasKey("Privacy"));
}

TEST(DateTimeTest, CivilDatesAndTicks) {
    EXPECT_EQ(Common::DateTime::FromCivil(1, 1, 1).ticks, 0);
    EXPECT_EQ(Common::DateTime::FromCivil(1, 1, 2).ticks, Common::DateTime::TicksPerDay);
    auto d = Common::DateTime::FromCivil(2026, 12, 26, 9, 5, 7);
    EXPECT_EQ(d.ticks, 639338727070000000);
    EXPECT_EQ(d.ToString(), "2026/12/26 9:05:07");
    EXPECT_EQ(d.Year(), 2026);
    EXPECT_EQ(d.AddMilliseconds(0.4).ticks, d.ticks);
    EXPECT_EQ(d.AddMilliseconds(0.5).ticks, d.ticks + 10'000);
    EXPECT_EQ(d.AddMilliseconds(-0.5).ticks, d.ticks - 10'000);
    auto today = Common::DateTime::Today();
    EXPECT_EQ(today.ticks % Common::DateTime::TicksPerDay, 0);
}

TEST(CryptoTest, DigestOfAKnownText) {
    auto d = Common::Sha512("abc");
    EXPECT_EQ(d[0], 0xdd);
    EXPECT_EQ(d[63], 0x9f);
}

}  // namespace
