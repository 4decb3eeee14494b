// What the callers do when a reader refuses outside input: a table override gives way to the
// built-in table and a mission file to no mission, each with a line naming the file and the member.
#include <gtest/gtest.h>

#include "battle/MissionData.h"
#include "config/CardConfig.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

using namespace Varnok;

namespace {

TEST(ReaderFallbackTest, ARefusedTableOverrideGivesWayToTheBuiltInTableNamingTheMember) {
    Testing::TempDataDir dir;
    // Taken before any override is installed, so it counts the built-in table.
    const std::size_t shipped = Config::ConfigManager<Config::CardConfig>::Instance().Count();
    // Only the second row is bad. Getting the shipped count back shows that the whole override is
    // dropped, not just that row.
    for (const char* value : {"1e10", "4294967297", "2.9", "true", "null"}) {
        // Declared ahead of the fixture so that it is already listening when the override is
        // loaded.
        Testing::LogCapture log;
        Testing::Fixture<Config::CardConfig> cards(
            {{"CardConfig", std::string(R"({"data":[{"ID":1},{"ID":)") + value + "}]}"}});
        EXPECT_EQ(Config::ConfigManager<Config::CardConfig>::Instance().Count(), shipped) << value;
        EXPECT_TRUE(log.Contains("Config/CardConfig.txt")) << value;
        EXPECT_TRUE(log.Contains("CardConfig.data[1].ID: expected an integer")) << value;
    }
    Testing::LogCapture log;
    Testing::Fixture<Config::CardConfig> cards({{"CardConfig", R"({"data":[{"ID":1},null]})"}});
    EXPECT_EQ(Config::ConfigManager<Config::CardConfig>::Instance().Count(), shipped);
    EXPECT_TRUE(log.Contains("CardConfig.data[1]: expected a CardConfig record, found null"));
}

TEST(ReaderFallbackTest, AMissionFileWithAMemberItCannotHoldGivesNoMission) {
    Testing::TempDataDir dir;
    // The first wave is valid, so the index in the logged path has to be 1, counted from zero.
    dir.Write("Mission/m1.txt", R"({"waves":[{"level":3},{"level":2.5}]})");
    Testing::LogCapture log;
    EXPECT_EQ(Base::MissionData::LoadMissionFile("m1"), nullptr);
    EXPECT_TRUE(log.Contains("Mission/m1.txt.waves[1].level")) << "the file and the member are named";
    dir.Write("outside.txt", R"({"missionName":"outside"})");
    EXPECT_EQ(Base::MissionData::LoadMissionFile(".."), nullptr);
    // The target is well-formed and lies beside the Mission folder, and the link itself is inside
    // it. The refusal therefore has to come from where the link leads, not from its name or
    // content.
    std::filesystem::create_symlink(dir.Path() / "outside.txt", dir.Path() / "Mission/linked.txt");
    EXPECT_EQ(Base::MissionData::LoadMissionFile("linked"), nullptr) << "a link out of the folder is refused";
}

}  // namespace
