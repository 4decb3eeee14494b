/*
 * Checks the pools of names that are read from text files, one name per line, in an assets folder.
 * Each test writes its files into a temporary folder first and then asks for the manager's
 * instance, which loads them. The assets path and the instance are shared by the whole process, so
 * the fixture sets both up afresh and restores the path afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/NameManager.h"
#include "core/Random.h"
#include "platform/base/Paths.h"

using namespace Varnok;
using namespace Varnok::Base;
namespace fs = std::filesystem;

namespace {

// Name pools of a temporary assets folder.
class NameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "varnok-names-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer of a named string.
        assets = ::mkdtemp(tmpl.data());
        previous = Common::AssetsPath();
        Common::SetAssetsPath(assets);
        // An instance left from earlier would still hold the names of another folder.
        NameManager::DestroyInstanceForTests();
    }
    void TearDown() override {
        NameManager::DestroyInstanceForTests();
        Common::SetAssetsPath(previous);
        fs::remove_all(assets);
    }
    void Pool(const std::string& name, const std::string& text) {
        fs::create_directories(assets / "Config/Name");
        // Binary mode writes the "\r\n" line ends unchanged, so the reader has to strip them.
        std::ofstream(assets / "Config/Name" / (name + ".txt"), std::ios::binary) << text;
    }
    void AllPools(const std::string& personNames) {
        // CityName exists but is empty, which is a valid pool, unlike a missing file.
        Pool("AreaName", "风语平原\r\n");
        Pool("CityName", "");
        Pool("CastleName", "鹰巢堡\r\n");
        Pool("PersonName", personNames);
    }
    fs::path assets, previous;
};

TEST_F(NameManagerTest, NamesWithoutRepeatRunOutIntoUnknown) {
    AllPools("艾琳\r\n\r\n卡洛斯\r\n");
    Utils::RandomTool::Reseed(3);
    auto& names = NameManager::Instance();
    std::vector<std::string> got{names.PopRandomName(NameType::PersonName, false),
                                 names.PopRandomName(NameType::PersonName, false)};
    // The order of the draws is random, so the names are sorted before comparing. Two names also
    // show that the blank line in the file was not taken as one.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"卡洛斯", "艾琳"}));
    // The two draws without repeat emptied the pool.
    EXPECT_EQ(names.PopRandomName(NameType::PersonName, false), "未知");
    EXPECT_EQ(names.PopRandomName(NameType::CityName, true), "未知");
    EXPECT_EQ(names.PopRandomName(NameType::AreaName, true), "风语平原");
    EXPECT_EQ(names.Pool(NameType::AreaName).size(), 1u) << "a repeatable name stays in the pool";
}

TEST_F(NameManagerTest, PushNameGivesANameBackOnce) {
    AllPools("艾琳\r\n");
    auto& names = NameManager::Instance();
    names.PushName(NameType::PersonName, "艾琳");
    // A name already in the pool is not added twice.
    EXPECT_EQ(names.Pool(NameType::PersonName).size(), 1u);
    names.PushName(NameType::PersonName, "米娅");
    EXPECT_EQ(names.Pool(NameType::PersonName).size(), 2u);
}

TEST_F(NameManagerTest, AMissingPoolFailsTheStart) {
    Pool("AreaName", "a\r\n");
    // Just one of the pool files exists, and the failure comes from the first Instance call.
    EXPECT_THROW(NameManager::Instance(), std::runtime_error);
}

}  // namespace
