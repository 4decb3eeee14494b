/*
 * Checks four unrelated lookups: the colour of a rank, a counter with a maximum, constants read
 * from a config table, and advert placements read from the settings. The last two go through
 * static accessors, so each test first puts its own table or settings file in place and then asks
 * for the value. That order matters, because the accessors take no argument that names their
 * source.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/ConfigManager.h"
#include "config/ConstConfig.h"
#include "config/GameConsts.h"
#include "platform/base/Settings.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

using Testing::Docs;

TEST(GameConstsTest, RankColours) {
    const Color white{1, 1, 1, 1}, green{0, 1, 0, 1}, purple{1, 0, 1, 1}, orange{1, 0.69411767f, 0, 1}, red{1, 0, 0, 1};
    // Negative ranks share the orange of rank 4; -1 and -7 give the same result.
    EXPECT_EQ(Utils::GetRankColor(-1), orange);
    EXPECT_EQ(Utils::GetRankColor(-7), orange);
    EXPECT_EQ(Utils::GetRankColor(0), white);
    EXPECT_EQ(Utils::GetRankColor(1), green);
    EXPECT_EQ(Utils::GetRankColor(3), purple);
    EXPECT_EQ(Utils::GetRankColor(4), orange);
    EXPECT_EQ(Utils::GetRankColor(8), red);
    EXPECT_EQ(Utils::GetRankColor(20), red);
}

TEST(GameConstsTest, LimitValueStopsAtItsMaximumOnlyWhenGrowing) {
    DLimitValue v(10);
    EXPECT_EQ(v.curValue, 0);
    EXPECT_FALSE(v.isMax());
    // The two additions would make 14, and the counter stops at 10. Taking 15 away then gives 10 -
    // 15 = -5, so isMax turns false again.
    v.AddValue(7);
    v.AddValue(7);
    EXPECT_EQ(v.curValue, 10);
    EXPECT_TRUE(v.isMax());
    v.AddValue(-15);
    EXPECT_EQ(v.curValue, -5);  // not bounded below
    EXPECT_FALSE(v.isMax());

    DLimitValue shown(10);
    shown.AddValue(3);
    EXPECT_EQ(shown.DisplayStr(), "3/10");
}

TEST(GameConstsTest, TunedConstantsComeFromTheConstantsTable) {
    Testing::TempDataDir data;
    {
        // The inner blocks end one fixture's lifetime before the next one is built.
        Testing::FixtureTables<Config::ConfigManager<Config::ConstConfig>> consts(
            Docs{{"ConstConfig", R"({"data":[{"ID":1,"Name":"每步等级","value":2},{"ID":2,"value":9}]})"}});
        EXPECT_EQ(ConstUtils::GetConstLevelPerMove(), 2);
        EXPECT_EQ(ConstUtils::GetConstMissionHelpCount(), 0);  // row 3 missing
    }
    {
        Testing::FixtureTables<Config::ConfigManager<Config::ConstConfig>> consts(
            Docs{{"ConstConfig", R"({"data":[{"ID":3,"value":4}]})"}});
        // Row 1 is absent from this table, so 0 also shows that the 2 of the first table does not
        // linger.
        EXPECT_EQ(ConstUtils::GetConstLevelPerMove(), 0);
        EXPECT_EQ(ConstUtils::GetConstMissionHelpCount(), 4);
    }
}

TEST(GameConstsTest, AdvertPlacementsAreSettings) {
    Testing::TempDataDir data;
    Common::Settings::Reload();
    EXPECT_EQ(AdsConst::GemGet(), "730581236");
    EXPECT_EQ(AdsConst::ServerHelp(), "521704186");

    // A build's own settings file names its own placements.
    data.Write("settings.json", R"({"AdsConst.ServerHelp":"123456789"})");
    Common::Settings::Reload();
    EXPECT_EQ(AdsConst::ServerHelp(), "123456789");
    // The settings file names just ServerHelp; a key it leaves out keeps its built-in value.
    EXPECT_EQ(AdsConst::GemGet(), "730581236");
    Common::Settings::Reload();
}

}  // namespace
