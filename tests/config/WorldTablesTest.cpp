/*
 * Checks the tables that describe the world: areas, stages, buildings, rooms, warzones and refresh
 * events. Each test loads its rows from JSON through local Fixture objects and then asks either
 * the row itself or a manager that searches the table. Some lookups cross tables, such as a room
 * resolving its tag numbers or a warzone finding its battle building, so both tables have to be in
 * place before the call. Much of the code pins down what happens when something is absent: a
 * default, a null pointer, an empty result or an exception, depending on the function.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string>
#include <utility>
#include <vector>

#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/BuildingCustomData.h"
#include "config/ChessBattleMissionConfig.h"
#include "config/EnemyPoolConfig.h"
#include "config/RefreshEventConfig.h"
#include "config/SimpleBuildingConfig.h"
#include "config/StageConfig.h"
#include "config/WarzoneConfig.h"
#include "platform/base/Json.h"
#include "support/ConfigFixture.h"

using namespace Varnok;
using namespace Varnok::Config;
using Base::ECellBuildingType;

namespace {

using Testing::Fixture;
using Testing::Docs;

// Keeps the order of the rows, so the comparison further down also fixes the order in which events
// are returned.
std::vector<int32_t> Ids(const std::vector<const RefreshEventConfig*>& rows) {
    std::vector<int32_t> ids;
    for (const auto* row : rows) ids.push_back(row->ID);
    return ids;
}

TEST(WorldTables, OmittedMembersKeepTheirDefaults) {
    // Row 1 gives only its ID and shows the defaults. Row 2 writes values that differ from them,
    // among them 0 and false, which a reader must not mistake for omitted members.
    Fixture<AreaConfig> areas(Docs{{"AreaConfig", R"({"data":[{"ID":1},{"ID":2,"level":0,"allowHero":false,
        "godLevelOverride":3,"areaType":1,"stageLst":[201]}]})"}});
    const AreaConfig* plain = GetConfig<AreaConfig>(1);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->level, 1);
    EXPECT_TRUE(plain->allowHero);
    EXPECT_EQ(plain->godLevelOverride, -1);
    const AreaConfig* farm = GetConfig<AreaConfig>(2);
    EXPECT_EQ(farm->level, 0);  // a written 0 stays 0
    EXPECT_FALSE(farm->allowHero);
    EXPECT_EQ(farm->godLevelOverride, 3);
    EXPECT_EQ(farm->areaType, Base::AreaType::Farm);

    // A negative ID is an ordinary key: row -1 is found like any other.
    Fixture<StageConfig> stages(Docs{{"StageConfig", R"({"data":[{"ID":-1}]})"}});
    EXPECT_FLOAT_EQ(GetConfig<StageConfig>(-1)->rewardRate, 1.0f);

    Fixture<BuildingConfig> buildings(Docs{{"BuildingConfig", R"({"data":[{"ID":9,"buildingEvent":11,
        "bossDataLst":[{"id":3201}]}]})"}});
    const BuildingConfig* ship = GetConfig<BuildingConfig>(9);
    EXPECT_EQ(ship->enemyHardLevelTemplate, -1);
    EXPECT_FLOAT_EQ(ship->eventRateOverride, -1.0f);
    EXPECT_EQ(ship->buildingEvent, Base::EBuildingEvent::Ship);
    ASSERT_EQ(ship->bossDataLst.size(), 1u);
    // Defaults also apply inside nested list entries: the boss gives only an id, and its level
    // override still reads -1 rather than 0.
    EXPECT_EQ(ship->bossDataLst[0].overrideLevel, -1);

    Fixture<SimpleBuildingConfig> rooms(Docs{{"SimpleBuildingConfig", R"({"data":[{"ID":1}]})"}});
    EXPECT_TRUE(GetConfig<SimpleBuildingConfig>(1)->canBuild);

    Fixture<ChessBattleMissionConfig> chess(Docs{{"ChessBattleMissionConfig", R"({"data":[{"ID":1}]})"}});
    EXPECT_EQ(GetConfig<ChessBattleMissionConfig>(1)->costOverride, -1);
    EXPECT_FLOAT_EQ(GetConfig<ChessBattleMissionConfig>(1)->rewardRate, 1.0f);

    Fixture<WarzoneConfig> warzones(Docs{{"WarzoneConfig", R"({"data":[{"ID":-1}]})"}});
    EXPECT_FLOAT_EQ(GetConfig<WarzoneConfig>(-1)->warzoneRate, 1.0f);

    Fixture<AreaCellConfig> cells(Docs{{"AreaCellConfig", R"({"data":[{"ID":1},{"ID":2,"cellList":[1,4]}]})"}});
    // Without a cellList the area is nine Mountain cells. A written list replaces that default as
    // a whole, so row 2 ends up with two cells, not nine or eleven.
    EXPECT_EQ(GetConfig<AreaCellConfig>(1)->cellList, std::vector<Base::CellType>(9, Base::CellType::Mountain));
    EXPECT_EQ(GetConfig<AreaCellConfig>(2)->cellList,
              (std::vector<Base::CellType>{Base::CellType::Plain, Base::CellType::Forest}));
}

TEST(WorldTables, CustomBuildingStartsWithNineEmptySlotsAndStoresNoEditorFlags) {
    // A new object already has nine slots with pos 0 to 8. Their id is 0, and both rates are 100
    // so that a slot filled in later starts at full strength.
    BuildingCustomData custom;
    ASSERT_EQ(custom.roleDataLst.size(), 9u);
    for (int32_t i = 0; i < 9; ++i) {
        EXPECT_EQ(custom.roleDataLst[static_cast<std::size_t>(i)].pos, i);
        EXPECT_EQ(custom.roleDataLst[static_cast<std::size_t>(i)].id, 0);
        EXPECT_EQ(custom.roleDataLst[static_cast<std::size_t>(i)].hpRate, 100);
        EXPECT_EQ(custom.roleDataLst[static_cast<std::size_t>(i)].bpRate, 100);
    }
    // Set to true first, so that its absence from the JSON cannot come from a writer that merely
    // skips default values.
    custom.showRoleLst = true;
    std::string json = Json::ToJson(custom);
    EXPECT_EQ(json.find("showRoleLst"), std::string::npos);

    // This object also starts with nine slots. Reading has to replace them, leaving the single
    // slot from the text instead of adding a tenth.
    BuildingCustomData read;
    Json::FromJson(R"({"buildingId":201,"roleDataLst":[{"id":3014,"pos":4,"actorType":6,
        "buffDataLst":[{"buffId":30,"duration":2}]}]})", read);
    ASSERT_EQ(read.roleDataLst.size(), 1u);
    EXPECT_EQ(read.roleDataLst[0].actorType, Base::EActorType::Boss);
    // The JSON entry leaves hpRate out, so the default of 100 has to survive the reading.
    EXPECT_EQ(read.roleDataLst[0].hpRate, 100);
    ASSERT_EQ(read.roleDataLst[0].buffDataLst.size(), 1u);
    EXPECT_EQ(read.roleDataLst[0].buffDataLst[0].duration, 2);
}

TEST(WorldTables, StageMarchesTemplatesAndOverrides) {
    Fixture<StageConfig> stages(Docs{{"StageConfig", R"({"data":[
        {"ID":101,
         "HardTemplates":[{"enemyPoolLst":[{"poolId":1,"costPerScore":0}]},{"enemyPoolLst":[{"poolId":2,"costPerScore":1}]}],
         "stageBuildingOverrides":[{"buildingId":201,"buildingOverride":{"enemyPoolLst":[{"poolId":3}]}},
                                   {"buildingId":202,"buildingOverride":{}},
                                   {"buildingId":201,"buildingOverride":{"enemyPoolLst":[{"poolId":4}]}}]},
        {"ID":102,"selectCountOverride":3}]})"}});
    const StageConfig* stage = GetConfig<StageConfig>(101);
    ASSERT_NE(stage, nullptr);
    // Stage 101 has no selectCountOverride and falls back to 5 per march, while stage 102 uses its
    // own 3.
    EXPECT_EQ(stage->GetSelectCountPerMarch(), 5);
    EXPECT_EQ(GetConfig<StageConfig>(102)->GetSelectCountPerMarch(), 3);

    // The argument is an index into HardTemplates. With two templates 0 and 1 are valid, so -1 and
    // 2 give null instead of reading outside the list, and index 1 leads to the pool with poolId
    // 2.
    EXPECT_EQ(stage->GetEnemyPoolKVP(-1), nullptr);
    EXPECT_EQ(stage->GetEnemyPoolKVP(2), nullptr);
    ASSERT_NE(stage->GetEnemyPoolKVP(1), nullptr);
    EXPECT_EQ(stage->GetEnemyPoolKVP(1)->at(0).poolId, 2);
    EXPECT_EQ(GetConfig<StageConfig>(102)->GetEnemyPoolKVP(0), nullptr);  // a stage without templates

    EXPECT_EQ(stage->GetBuildingOverride(203), nullptr);
    // Building 201 is listed twice. The first entry wins, so the pool is 3 and not 4.
    const BuildingOverride* first = stage->GetBuildingOverride(201);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->enemyPoolLst.size(), 1u);
    EXPECT_EQ(first->enemyPoolLst[0].poolId, 3);
    ASSERT_NE(stage->GetBuildingOverride(202), nullptr);  // an empty override still counts
    EXPECT_TRUE(stage->GetBuildingOverride(202)->enemyPoolLst.empty());
}

TEST(WorldTables, BuildingDescriptionsFallBack) {
    Fixture<BuildingConfig> buildings(Docs{{"BuildingConfig", R"({"data":[
        {"ID":1},{"ID":2,"desc":"营地。"},{"ID":3,"desc":"营地。","battleDesc":"敌人很多。"},{"ID":4,"battleDesc":"只有战斗。"}]})"}});
    // Expected texts for one row. GetBattleDesc tries battleDesc, then desc, then a fixed text.
    // GetDesc goes from desc straight to the fixed text, so row 4 does not show its battle text
    // there.
    struct Case {
        int32_t id;
        std::string desc, battleDesc;
    };
    for (const Case& c : std::vector<Case>{{1, "没什么特别。", "没什么特别。"},
                                           {2, "营地。", "营地。"},
                                           {3, "营地。", "敌人很多。"},
                                           {4, "没什么特别。", "只有战斗。"}}) {
        const BuildingConfig* row = GetConfig<BuildingConfig>(c.id);
        EXPECT_EQ(row->GetDesc(), c.desc) << c.id;
        EXPECT_EQ(row->GetBattleDesc(), c.battleDesc) << c.id;
    }
}

// The index is built once per process, so the failing table comes first: a failed build must not
// be kept.
TEST(WorldTables, BuildingByTypeIndexRejectsTwoOfOneTypeAndUnknownTypes) {
    {
        // Both rows have building type 2. The index can hold one row for a type, so building it
        // throws instead of picking one of them.
        Fixture<BuildingConfig> twoCamps(Docs{{"BuildingConfig", R"({"data":[{"ID":1,"buildingType":2},{"ID":5,"buildingType":2}]})"}});
        EXPECT_THROW(BuildingConfigManager::GetType2ConfigTable(ECellBuildingType::Camp), std::runtime_error);
    }
    // Row 18 leaves its type out and is found as SupplyPoint, which makes that the default type.
    Fixture<BuildingConfig> buildings(Docs{{"BuildingConfig", R"({"data":[{"ID":1,"buildingType":2},{"ID":9,"buildingType":4},{"ID":18}]})"}});
    EXPECT_EQ(BuildingConfigManager::GetType2ConfigTable(ECellBuildingType::Camp)->ID, 1);
    EXPECT_EQ(BuildingConfigManager::GetType2ConfigTable(ECellBuildingType::HQ)->ID, 9);
    EXPECT_EQ(BuildingConfigManager::GetType2ConfigTable(ECellBuildingType::SupplyPoint)->ID, 18);
    // A type that no row has throws; callers don't get a null pointer to test for.
    EXPECT_THROW(BuildingConfigManager::GetType2ConfigTable(ECellBuildingType::Other), std::out_of_range);
}

TEST(WorldTables, RoomBuildingTagsAndAttributes) {
    // Rooms store tags as numbers and are asked by name, so this table has to be loaded for HasTag
    // and GetAttr to translate between the two. Here func 1 stands for Func.Healing.
    Fixture<GameplayTagConfig> tags(Docs{{"GameplayTagConfig", R"({"data":[{"ID":1,"tagStr":"Func.Healing"},
        {"ID":3,"tagStr":"EasyBuilding.Attr.RolePower"},{"ID":4,"tagStr":"EasyBuilding.Attr.ModifyPower"}]})"}});
    Fixture<SimpleBuildingConfig> rooms(Docs{{"SimpleBuildingConfig", R"({"data":[
        {"ID":1,"func":1,"attrLst":[{"func":3,"value":2},{"func":4,"value":5},{"func":3,"value":7}]},
        {"ID":2},
        {"ID":3,"func":99,"attrLst":[{"func":99,"value":1}]}]})"}});
    const SimpleBuildingConfig* healer = GetConfig<SimpleBuildingConfig>(1);
    EXPECT_TRUE(healer->HasTag("Func.Healing"));
    EXPECT_FALSE(healer->HasTag("Func.ChangeRole"));
    // Entries with the same tag add up: 2 + 7 = 9. An attribute the room does not have counts as
    // 0, even when the tag table doesn't know its name, as with CardPower.
    EXPECT_EQ(healer->GetAttr("EasyBuilding.Attr.RolePower"), 9);
    EXPECT_EQ(healer->GetAttr("EasyBuilding.Attr.ModifyPower"), 5);
    EXPECT_EQ(healer->GetAttr("EasyBuilding.Attr.CardPower"), 0);

    const SimpleBuildingConfig* bare = GetConfig<SimpleBuildingConfig>(2);
    EXPECT_FALSE(bare->HasTag(""));  // func 0 has no tag, not even the empty one
    EXPECT_EQ(bare->GetAttr("Func.Healing"), 0);

    // Number 99 is not in the tag table. The lookup throws although the name asked for is a known
    // one, so a bad reference in a row shows up instead of reading as "no such tag".
    const SimpleBuildingConfig* broken = GetConfig<SimpleBuildingConfig>(3);
    EXPECT_THROW(broken->HasTag("Func.Healing"), std::out_of_range);
    EXPECT_THROW(broken->GetAttr("Func.Healing"), std::out_of_range);
}

TEST(WorldTables, WarzoneBattleBuildingIsTheFirstThatCompletesIt) {
    Fixture<BuildingConfig> buildings(Docs{{"BuildingConfig", R"({"data":[{"ID":1},{"ID":241,"completeWarzoneId":1},
        {"ID":242,"completeWarzoneId":1},{"ID":243,"completeWarzoneId":-1}]})"}});
    Fixture<WarzoneConfig> warzones(Docs{{"WarzoneConfig", R"({"data":[{"ID":-1},{"ID":1},{"ID":2}]})"}});
    // Buildings 241 and 242 both complete warzone 1, and the earlier row is returned.
    EXPECT_EQ(GetConfig<WarzoneConfig>(1)->GetBattleBuilding()->ID, 241);
    // Building 1 omits completeWarzoneId and must not pass for one that completes warzone -1, so
    // the answer is 243.
    EXPECT_EQ(GetConfig<WarzoneConfig>(-1)->GetBattleBuilding()->ID, 243);
    // No building completes warzone 2, which gives null. Callers have to check for it before using
    // the result.
    EXPECT_EQ(GetConfig<WarzoneConfig>(2)->GetBattleBuilding(), nullptr);
}

TEST(WorldTables, AllRefreshEventsUnderOneKey) {
    Fixture<RefreshEventConfig> events(Docs{{"RefreshEventConfig", R"({"data":[{"ID":3,"priority":1},{"ID":1},{"ID":2}]})"}});
    // A negative count gives an empty map, without even the key 0.
    EXPECT_TRUE(RefreshEventConfigManager::GetAllRefreshEvent(-1).empty());
    for (int32_t maxCount : {0, 1, 10}) {
        // From 0 upwards the count does not shorten the list: the three rows come back under key 0
        // for 0, 1 and 10 alike, in table order and not sorted by ID.
        auto all = RefreshEventConfigManager::GetAllRefreshEvent(maxCount);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(Ids(all.at(0)), (std::vector<int32_t>{3, 1, 2}));
    }
}

}  // namespace
