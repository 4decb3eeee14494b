// Mission files of the editor and the records they are read into.
#include <gtest/gtest.h>

#include "battle/MissionData.h"
#include "platform/base/Json.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

// Checks how mission files become records, which inputs give no mission and which keys are written
// back. Loading only fills the fields; Init on each wave then moves the older id lists into the
// unit and boss lists, so the raw fields are checked before that call. Lists are compared as plain
// pairs of id and count, order included.
std::vector<std::pair<int32_t, int32_t>> Units(const std::vector<MissionUnitData>& units) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& u : units) out.emplace_back(u.id, u.count);
    return out;
}

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

TEST(MissionDataTest, FileIsReadIntoItsRecordAndOlderWavesMoveIntoUnits) {
    Testing::TempDataDir data;
    // The first wave is in the older form; the second mixes both. Unknown keys are ignored and
    // absent ones keep their defaults.
    data.Write("Mission/林间.txt", R"({"waves":[
        {"idPools":[3,3,5],"bossIds":[9],"unitDatas":[],"bossDatas":[],"level":4,"productionGold":120},
        {"idPools":[6],"unitDatas":[{"id":2,"count":4}],"bossDatas":[{"id":8,"count":1}],"Wave":7,"IsNew":true,"extra":1}],
      "missionName":"林间伏击","mapName":"forest_01","missionLevel":5})"
                                   "\n");

    // Only the bare name is passed; the loader adds the Mission folder and the .txt ending.
    auto mission = MissionData::LoadMissionFile("林间");
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->missionName, "林间伏击");
    EXPECT_EQ(mission->mapName, "forest_01");
    EXPECT_EQ(mission->missionLevel, 5);
    // The file has no key for the map source, so it stays null after loading.
    EXPECT_EQ(mission->mapSource, nullptr);
    ASSERT_NE(mission->waves, nullptr);
    ASSERT_EQ(mission->waves->size(), 2u);

    // References into the loaded vector: Init changes the waves in place, so the checks after it
    // see the result through these names.
    MissionWaveData& first = (*mission->waves)[0];
    MissionWaveData& second = (*mission->waves)[1];
    EXPECT_EQ(first.level, 4);
    EXPECT_EQ(first.productionGold, 120);
    EXPECT_EQ(second.level, 0);
    EXPECT_EQ(second.productionGold, 0);
    EXPECT_TRUE(second.bossIds.empty());
    // Editor-only marks are never taken from a file.
    EXPECT_EQ(second.Wave, 0);
    EXPECT_FALSE(second.IsNew);

    for (MissionWaveData& wave : *mission->waves) wave.Init();
    // Each older id becomes a unit of count 1, so 3, 3, 5 gives three entries and not a 3 with
    // count 2.
    EXPECT_EQ(Units(first.unitDatas), (Pairs{{3, 1}, {3, 1}, {5, 1}})) << "repeated ids are not merged";
    EXPECT_EQ(Units(first.bossDatas), (Pairs{{9, 1}}));
    EXPECT_EQ(Units(second.unitDatas), (Pairs{{2, 4}, {6, 1}})) << "older ids come after the units already listed";
    EXPECT_EQ(Units(second.bossDatas), (Pairs{{8, 1}}));
    for (const MissionWaveData& wave : *mission->waves) {
        // The older lists are emptied once moved, so no id is held in both forms.
        EXPECT_TRUE(wave.idPools.empty());
        EXPECT_TRUE(wave.bossIds.empty());
    }
}

TEST(MissionDataTest, MissingEmptyOrDamagedFilesGiveNoMission) {
    Testing::TempDataDir data;
    // A readable file one level above the mission folder. The two names with ".." point at it, so
    // a null result there comes from refusing the path and not from a missing file.
    data.Write("outside.txt", R"({"missionName":"不该读到"})");
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        bool logged;
    };
    // A missing, empty or blank file gives null without a log line; damaged content and names that
    // leave the folder are logged.
    const Case cases[] = {
        {"absent", nullptr, false},
        {"empty", "", false},
        {"blank", "\r\n", false},
        {"cut", R"({"waves":[{"idPools":[1,)", true},
        {"array", "[1,2,3]", true},
        {"null", "null", true},
        {"wrongType", R"({"waves":{"level":1}})", true},
        {"wrongField", R"({"missionLevel":"五"})", true},
        {"../outside", nullptr, true},
        {"sub/../../outside", nullptr, true},
    };
    for (const Case& c : cases) {
        if (c.text) data.Write(std::string("Mission/") + c.name + ".txt", c.text);
        // A new capture for each case, so lines logged by an earlier one are not counted.
        Testing::LogCapture log;
        EXPECT_EQ(MissionData::LoadMissionFile(c.name), nullptr) << c.name;
        EXPECT_EQ(!log.Lines().empty(), c.logged) << c.name;
    }
}

TEST(MissionDataTest, WrittenFormHoldsTheFileKeysOnlyInOrder) {
    MissionData mission;
    EXPECT_EQ(Json::ToJson(mission), R"({"waves":null,"missionName":"","mapName":"","missionLevel":0})")
        << "a new mission has no wave list";

    // The argument is the vector's size: one wave with default values.
    mission.waves = std::make_shared<std::vector<MissionWaveData>>(1);
    MissionWaveData& wave = mission.waves->front();
    wave.unitDatas.push_back({7, 2});
    wave.level = 4;
    wave.productionGold = 100;
    // Both editor marks get values other than their defaults, so their absence from the text shows
    // that they are never written.
    wave.Wave = 1;
    wave.IsNew = true;
    mission.missionName = "试炼";
    mission.mapName = "map1";
    // Sets the mission level to 2 along with a null source; only the level appears in the text.
    mission.SetBossSource(nullptr, 2);
    EXPECT_EQ(mission.missionLevel, 2);

    // Comparing the whole text fixes the key order too, and shows that the empty older lists are
    // still written as [].
    const std::string text = Json::ToJson(mission);
    EXPECT_EQ(text, R"({"waves":[{"idPools":[],"bossIds":[],"unitDatas":[{"id":7,"count":2}],"bossDatas":[],)"
                    R"("level":4,"productionGold":100}],"missionName":"试炼","mapName":"map1","missionLevel":2})");

    MissionData back = Json::FromJson<MissionData>(text);
    ASSERT_NE(back.waves, nullptr);
    EXPECT_EQ(back.waves->front().Wave, 0);
    EXPECT_FALSE(back.waves->front().IsNew);
    EXPECT_EQ(Units(back.waves->front().unitDatas), (Pairs{{7, 2}}));
}

}  // namespace
