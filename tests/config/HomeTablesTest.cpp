/*
 * Checks the tables behind the home base: rooms and their level rows, upgrade costs, headquarters
 * buildings, guild tasks, leaders and the older map tasks. Table tests put JSON behind a fixture
 * and then query rows and managers, while the level value and leader tests build their objects by
 * hand. Some answers cross tables: cost texts need item names and guild rule texts need skill
 * names, so those tables are loaded as well. Across the tests, list queries keep document order, a
 * lookup without a match gives nullptr, and a text that refers to a missing row throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/AdventureSkillConfig.h"
#include "config/GuildTaskConfig.h"
#include "config/HQBuildingConfig.h"
#include "config/ItemConfig.h"
#include "config/LeaderConfig.h"
#include "config/RoomConfig.h"
#include "config/TaskConfig.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Config;
using Base::ETechnologyAttr;
using Base::ETechnologyType;

namespace {

using Testing::Fixture;
using Testing::Docs;
using Testing::Ids;

// Barracks with four level rows raising the attribute by 4 (not built), 1, 1 and 2.
const std::string kRooms = R"({"data":[
  {"ID":13,"Name":"兵营","technologyAttr":5,"type":0,"Desc":"可容纳{0}名士兵","levelLst":[
    {"valueChange":4},
    {"valueChange":1,"levelUpData":{"costSeconds":60,"items":[{"itemId":27,"count":300}]}},
    {"valueChange":1,"levelUpData":{"items":[{"itemId":27,"count":600},{"itemId":28,"count":50}]}},
    {"valueChange":2}]},
  {"ID":26,"type":1,"levelLst":[{"unlockUnitLst":[]},{"unlockUnitLst":[2105]},{"unlockUnitLst":[2301,2105]}]},
  {"ID":53,"type":4,"levelLst":[{},{"heroUnlock":2020}]},
  {"ID":48,"type":5,"cityAttrLst":[2,1],"levelLst":[{"cityValueChangeLst":[0,0]},{"cityValueChangeLst":[2,20]}]},
  {"ID":54,"type":4,"isHidden":true,"levelLst":[{},{"heroUnlock":2021}]},
  {"ID":27,"type":1,"levelLst":[{"unlockUnitLst":[2102]}]},
  {"ID":55,"type":4,"levelLst":[{},{"heroUnlock":2022}]}
]})";

TEST(HomeTables, RoomLevelsAndTheirSums) {
    Fixture<RoomConfig> rooms(Docs{{"RoomConfig", kRooms}});
    const RoomConfig* barracks = GetConfig<RoomConfig>(13);
    ASSERT_NE(barracks, nullptr);
    EXPECT_EQ(barracks->technologyAttr, ETechnologyAttr::Barracks);
    // Level rows are numbered from 0, so four rows make level 3 the highest.
    EXPECT_EQ(barracks->GetMaxLevel(), 3);
    EXPECT_FLOAT_EQ(barracks->GetCurLevel(3).valueChange, 2.0f);
    EXPECT_EQ(barracks->GetCurLevel(1).levelUpData.costSeconds, 60);
    EXPECT_EQ(barracks->GetCurLevel(2).levelUpData.items, (std::vector<ItemKVP>{{27, 600}, {28, 50}}));
    EXPECT_TRUE(barracks->GetCurLevel(0).levelUpData.items.empty());  // level row 0 costs nothing

    // The sum runs over all the rows, whatever level a player has reached: 4 + 1 + 1 + 2 = 8.
    // Asking for an attribute the room does not raise gives 0.
    EXPECT_FLOAT_EQ(barracks->GetAllLevelData(ETechnologyAttr::Barracks), 8.0f);  // row 0 counts too
    EXPECT_FLOAT_EQ(barracks->GetAllLevelData(ETechnologyAttr::Population), 0.0f);

    const RoomConfig* farm = GetConfig<RoomConfig>(48);
    // The numbers in cityValueChangeLst match these attributes by position: at level 1 FoodSpeed
    // changes by 2 and FoodWarehouse by 20. Reordering one list without the other would swap the
    // effects.
    EXPECT_EQ(farm->cityAttrLst, (std::vector<Base::ECityAttr>{Base::ECityAttr::FoodSpeed, Base::ECityAttr::FoodWarehouse}));
    EXPECT_EQ(farm->GetCurLevel(1).cityValueChangeLst, (std::vector<int32_t>{2, 20}));
    EXPECT_EQ(GetConfig<RoomConfig>(53)->GetMaxLevel(), 1);
}

TEST(HomeTables, LevelOutsideTheRoomFailsLoudly) {
    Fixture<RoomConfig> rooms(Docs{{"RoomConfig", kRooms}});
    const RoomConfig* barracks = GetConfig<RoomConfig>(13);
    // The nearest levels outside the valid range of 0 to 3, one on each side.
    for (int32_t level : {-1, 4}) {
        // A new capture for each pass, so that a line logged for -1 cannot satisfy the check for
        // 4.
        Testing::LogCapture log;
        EXPECT_THROW(barracks->GetCurLevel(level), std::out_of_range) << level;
        EXPECT_FALSE(log.Lines().empty()) << level;
    }
}

TEST(HomeTables, LevelValueFollowsTheRoomKind) {
    TechnologyLevelData level;
    // The two fields get different non-zero values, so reading the wrong one for a kind would
    // show.
    level.valueChange = 1.5f;
    level.adSkillLevelChange = 2;
    EXPECT_FLOAT_EQ(level.GetAttrValue(ETechnologyType::Attr), 1.5f);
    EXPECT_FLOAT_EQ(level.GetAttrValue(ETechnologyType::AdSkill), 2.0f);
    for (ETechnologyType other : {ETechnologyType::Unit, ETechnologyType::Special, ETechnologyType::Hero,
                                  ETechnologyType::CityAttr})
        EXPECT_FLOAT_EQ(level.GetAttrValue(other), 0.0f);
}

TEST(HomeTables, LockedProfessionsAndHeroRooms) {
    // Traced through kRooms: room 26 gives nothing at level 0, then 2105, then 2301 and 2105; room
    // 27 adds 2102. A caller that wants distinct professions has to filter the repeats itself.
    Fixture<RoomConfig> rooms(Docs{{"RoomConfig", kRooms}});
    // Unit rooms in table order, their levels in order, repeats kept; other kinds ignored.
    EXPECT_EQ(RoomConfigManager::GetLockedProfession(), (std::vector<int32_t>{2105, 2301, 2105, 2102}));
    // Room 54 also unlocks a hero but is marked isHidden, so it is left out.
    EXPECT_EQ(Ids(RoomConfigManager::GetHeroUnlockLst()), (std::vector<int32_t>{53, 55}));

    // This fixture takes over the table while the first is still in scope. A room with nothing but
    // an ID has no level rows to collect from.
    Fixture<RoomConfig> none(Docs{{"RoomConfig", R"({"data":[{"ID":1}]})"}});
    EXPECT_TRUE(RoomConfigManager::GetLockedProfession().empty());
    EXPECT_TRUE(RoomConfigManager::GetHeroUnlockLst().empty());
}

TEST(HomeTables, LevelCostText) {
    Testing::FixtureTables<ItemConfigManager> items(
        Docs{{"ItemConfig", R"({"data":[{"ID":27,"Name":"声望"},{"ID":28,"Name":"科研点"}]})"}});
    LevelUpData cost;
    // No cost gives an empty string, not a placeholder.
    EXPECT_EQ(cost.GetInfoStr(), "");
    cost.items = {{27, 300}, {28, 5}};
    // Each entry ends with a space, the last one included, so code that joins or compares this
    // text has to allow for it.
    EXPECT_EQ(cost.GetInfoStr(), "【声望】x300 【科研点】x5 ");
    // Item 99 has no row. The whole text then fails, rather than leaving that entry out and
    // showing too low a cost.
    cost.items.push_back({99, 1});
    EXPECT_THROW(cost.GetInfoStr(), std::runtime_error);
}

TEST(HomeTables, BuildingsBySlotAndByMainTechnology) {
    Fixture<HQBuildingConfig> buildings(Docs{{"HQBuildingConfig", R"({"data":[
      {"ID":0,"Name":"空地","InitPos":3,"modelPath":"EmptyLand"},
      {"ID":1,"Name":"指挥部","isInitFlag":true,"isBaseBuilding":true,"InitPos":0,"MainTechnologyId":40},
      {"ID":9,"Name":"农场","isBaseBuilding":true,"InitPos":8,"MainTechnologyId":48,
       "buildingFunctions":[{"btnName":"管家","panelName":"HousekeeperPanel"}],
       "production":{"ItemId":56,"CostTime":600,"SpeedAttr":2,"MaxAttr":1}},
      {"ID":14,"isBaseBuilding":true,"InitPos":8,"MainTechnologyId":48}
    ]})"}});
    // The argument is a slot, compared with InitPos, and not an ID: slot 0 holds building 1, while
    // the row with ID 0 stands on slot 3.
    EXPECT_EQ(HQBuildingConfigManager::GetBaseBuildingConfig(0)->ID, 1);
    EXPECT_EQ(HQBuildingConfigManager::GetBaseBuildingConfig(8)->ID, 9);  // the first on the slot
    EXPECT_EQ(HQBuildingConfigManager::GetBaseBuildingConfig(3), nullptr);  // only a non-base row stands there
    EXPECT_EQ(HQBuildingConfigManager::GetBaseBuildingConfig(5), nullptr);

    // Rows 9 and 14 both name technology 48 and the earlier one is returned, so the order of rows
    // in the document decides.
    EXPECT_EQ(HQBuildingConfigManager::GetBuildingByMainTechId(48)->ID, 9);
    EXPECT_EQ(HQBuildingConfigManager::GetBuildingByMainTechId(40)->ID, 1);
    EXPECT_EQ(HQBuildingConfigManager::GetBuildingByMainTechId(41), nullptr);

    const HQBuildingConfig* farm = GetConfig<HQBuildingConfig>(9);
    ASSERT_EQ(farm->buildingFunctions.size(), 1u);
    EXPECT_EQ(farm->buildingFunctions[0].panelName, "HousekeeperPanel");
    EXPECT_EQ(farm->buildingFunctions[0].functionName, "");
    EXPECT_EQ(farm->production.ItemId, 56);
    EXPECT_EQ(farm->production.SpeedAttr, Base::ECityAttr::FoodSpeed);
    EXPECT_EQ(farm->production.MaxAttr, Base::ECityAttr::FoodWarehouse);
    EXPECT_FALSE(farm->production.IsEnergy);
    EXPECT_EQ(GetConfig<HQBuildingConfig>(1)->production.ItemId, 0);  // omitted: produces nothing
}

TEST(HomeTables, GuildTaskPeopleAndRuleTexts) {
    // The skill table has to be loaded too, because the rule texts look up each skillId there for
    // its name.
    Fixture<AdventureSkillConfig> skills(
        Docs{{"AdventureSkillConfig", R"({"data":[{"ID":10,"Name":"采集"},{"ID":3,"Name":"治疗"}]})"}});
    Fixture<GuildTaskConfig> tasks(Docs{{"GuildTaskConfig", R"({"data":[
      {"ID":1,"MinPeople":2,"TaskRules":[{"skillId":10,"addSuccess":5},{"skillId":3,"addSafe":4}],
       "ExpireType":2,"CostItemLst":[{"itemId":60,"count":3}]},
      {"ID":2,"MinPeople":1,"MaxPeople":3},
      {"ID":3,"TaskRules":[{"skillId":77}]}
    ]})"}});
    const GuildTaskConfig* escort = GetConfig<GuildTaskConfig>(1);
    EXPECT_EQ(escort->GetMaxPeople(), 2);  // MaxPeople 0 means MinPeople
    EXPECT_EQ(GetConfig<GuildTaskConfig>(2)->GetMaxPeople(), 3);
    EXPECT_EQ(escort->ExpireType, Base::EGuildTaskExpireType::BattleWin);
    EXPECT_EQ(escort->TaskRules[1].addSafe, 4);
    EXPECT_EQ(escort->CostItemLst, (std::vector<ItemKVP>{{60, 3}}));

    // Names follow the order of TaskRules, not of skill IDs. The first rule raises success and the
    // second safety, and both get the same arrow.
    EXPECT_EQ(escort->GetRuleRelativeSkillStr(), (std::vector<std::string>{"采集↑", "治疗↑"}));
    EXPECT_TRUE(GetConfig<GuildTaskConfig>(2)->GetRuleRelativeSkillStr().empty());
    // The unknown skill 77 does not stop the task table from loading; it only fails when the text
    // is asked for.
    EXPECT_THROW(GetConfig<GuildTaskConfig>(3)->GetRuleRelativeSkillStr(), std::runtime_error);
}

TEST(HomeTables, LeaderModelFollowsThePlayersPortrait) {
    LeaderConfig player;
    player.modelName = "Player";
    LeaderConfig knight;
    knight.modelName = "Knight_01";
    // The portrait matters only for the model named "Player": 0 gives the male model, 1 and 5 the
    // female one, and -1 an empty name. Another leader's model name comes back unchanged, even for
    // -1.
    struct Case {
        const LeaderConfig* leader;
        int32_t portrait;
        std::string model;
    } cases[] = {
        {&player, 0, "Player_Male"},  {&player, 1, "Player_Female"}, {&player, 5, "Player_Female"},
        {&player, -1, ""},            {&knight, 0, "Knight_01"},     {&knight, -1, "Knight_01"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.leader->GetModelName(c.portrait), c.model) << c.portrait;
}

TEST(HomeTables, OlderMapTasksLoadTogether) {
    // One manager loads both documents, so the fixture supplies them together.
    Testing::FixtureTables<TaskConfigManager> tasks(Docs{
        {"TaskConfig", R"({"data":[
          {"ID":1,"TaskType":0},
          {"ID":2,"TaskType":0,"StoryEvent":5},
          {"ID":3,"TaskType":1},
          {"ID":4,"TaskType":0,"StoryEvent":7,"TaskDetailID":2}]})"},
        {"TaskDetailConfig", R"({"data":[{"ID":2,"WorldMapType":3,"TargetType":2,"TargetParam":12}]})"},
    });
    TaskConfigManager& m = TaskConfigManager::Instance();
    EXPECT_EQ(m.GetConfig(4)->TaskDetailID, 2);
    EXPECT_EQ(m.GetConfig(9), nullptr);
    const TaskDetailConfig* guard = m.GetDetailConfig(2);
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->WorldMapType, Base::EWorldMap::BossLand);
    EXPECT_EQ(guard->TargetType, Base::ERandomTaskTargetType::Defense);
    // For this defense task the monster level is its TargetParam.
    EXPECT_EQ(guard->GetGuardTaskMonsterLevel(), 12);
    EXPECT_EQ(m.GetDetailConfig(1), nullptr);

    // Random tasks only, in table order, gated by their story task.
    EXPECT_EQ(Ids(m.GetCanGenerateRandomList({})), (std::vector<int32_t>{1}));
    // Task 1 names no story event and qualifies even with an empty list; tasks 2 and 4 need 5 and
    // 7. The order of the argument does not affect the result, and task 3 stays out because of its
    // TaskType.
    EXPECT_EQ(Ids(m.GetCanGenerateRandomList({7, 5})), (std::vector<int32_t>{1, 2, 4}));
}

}  // namespace
