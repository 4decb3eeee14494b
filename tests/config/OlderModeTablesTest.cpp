/*
 * Feeds small JSON documents to the war unit, map, event, building, trap and table-editor tables
 * and checks the rows that come out. A test creates its TempDataDir first, then a FixtureTables
 * object per table, whose Docs pair a table name with JSON text. Those objects stay alive to the
 * end of the test body, because the GetConfig lookups and the row pointers they return are used
 * down to the last check. Rows that leave members out show which defaults the readers apply.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "config/CityEventConfig.h"
#include "config/ConfigTableConfig.h"
#include "config/TrapConfig.h"
#include "config/TrapSkillConfig.h"
#include "config/WarUnitConfig.h"
#include "config/WorldBuildingConfig.h"
#include "config/WorldMapConfig.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Config;

namespace {

using Testing::Docs;

TEST(OlderModeTablesTest, WarUnitLevelsAndGuildLists) {
    Testing::TempDataDir data;
    Testing::FixtureTables<WarUnitConfigManager> units(Docs{{"WarUnitConfig", R"({"data":[
      {"ID":109,"Name":"民兵","warUnitType":1,"leaderShipPerUnit":2,"guildId":10,
       "attrLst":[{"attack":3,"hp":20},{"attack":5,"hp":30,"energyAdd":1,"energyAttackAdd":2,
                   "upgradeCost":[{"itemId":1,"count":50}]}]},
      {"ID":110,"guildId":11},
      {"ID":111,"guildId":10}
    ]})"}});
    const WarUnitConfig* unit = GetConfig<WarUnitConfig>(109);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->warUnitType, Base::EWarUnitType::Bow);
    // Levels count from 1: GetAttr(1) is the first attrLst entry with attack 3 and GetAttr(2) the
    // second with hp 30. With two entries, 0 and 3 both lie outside the range and throw instead of
    // being clamped.
    EXPECT_EQ(unit->GetAttr(1).attack, 3);
    EXPECT_EQ(unit->GetAttr(2).hp, 30);
    EXPECT_EQ(unit->GetAttr(2).energyAttackAdd, 2);
    EXPECT_EQ(unit->GetAttr(2).upgradeCost, (std::vector<ItemKVP>{{1, 50}}));
    EXPECT_THROW(unit->GetAttr(0), std::out_of_range);
    EXPECT_THROW(unit->GetAttr(3), std::out_of_range);

    std::vector<int32_t> ids;
    for (const WarUnitConfig* row : WarUnitConfigManager::GetUnitLst(10)) ids.push_back(row->ID);
    // Guild 10 owns 109 and 111, returned in table order with 110 of guild 11 left out. A guild
    // that has no units yields an empty list, not an error.
    EXPECT_EQ(ids, (std::vector<int32_t>{109, 111}));
    EXPECT_TRUE(WarUnitConfigManager::GetUnitLst(3).empty());
}

TEST(OlderModeTablesTest, WorldMapCityAndTrapRowsRead) {
    Testing::TempDataDir data;
    Testing::FixtureTables<WorldMapConfigManager> places(Docs{{"WorldMapConfig", R"({"data":[
      {"ID":1,"Name":"白石城","MapType":1,"CityType":-1,"MapFileName":"whitestone","coordX":12.5,"coordY":-3,
       "SysmteDefenseLord":[4,5]},
      {"ID":2}
    ]})"}});
    Testing::FixtureTables<CityEventConfigManager> events(Docs{{"CityEventConfig", R"({"data":[
      {"ID":1,"RequiredStoryId":3,"posType":1,"mapId":1,"eventId":300}
    ]})"}});
    Testing::FixtureTables<WorldBuildingConfigManager> buildings(Docs{{"WorldBuildingConfig", R"({"data":[
      {"ID":1,"level":2,"LevelUpCostNum":[10,20]}
    ]})"}});
    Testing::FixtureTables<TrapConfigManager> traps(Docs{{"TrapConfig", R"({"data":[{"ID":1,"Distance":2,"Period":1.5}]})"}});
    Testing::FixtureTables<TrapSkillConfigManager> trapSkills(Docs{{"TrapSkillConfig", R"({"data":[
      {"ID":1,"EffectID":4,"EffectList":[{"type":1,"value":6}],"Desc":"地刺","SkillType":2,"CostTime":0.5}
    ]})"}});

    const WorldMapConfig* city = GetConfig<WorldMapConfig>(1);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->MapType, Base::EWorldMap::City);
    EXPECT_EQ(city->CityType, Base::ECityType::Unknown);
    EXPECT_EQ(city->MapFileName, "whitestone");
    EXPECT_FLOAT_EQ(city->coordX, 12.5f);
    EXPECT_EQ(city->SysmteDefenseLord, (std::vector<int32_t>{4, 5}));
    // Row 2 omits CityType and reads as Human, while row 1 writes -1 and reads as Unknown. An
    // omitted type and an unknown one are therefore different states.
    EXPECT_EQ(GetConfig<WorldMapConfig>(2)->CityType, Base::ECityType::Human);

    const CityEventConfig* event = GetConfig<CityEventConfig>(1);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->posType, Base::ECityEventPos::Tavern);
    EXPECT_EQ(event->eventId, 300);
    EXPECT_EQ(GetConfig<WorldBuildingConfig>(1)->LevelUpCostNum, (std::vector<int32_t>{10, 20}));

    EXPECT_FLOAT_EQ(GetConfig<TrapConfig>(1)->GetTimeSecond(), 1.5f);
    const TrapSkillConfig* spikes = GetConfig<TrapSkillConfig>(1);
    ASSERT_NE(spikes, nullptr);
    EXPECT_EQ(spikes->EffectID, 4);  // the skill base's fields come with the row
    // ASSERT stops the test here when the size is wrong; EXPECT would carry on and index an empty
    // vector on the next line.
    ASSERT_EQ(spikes->EffectList.size(), 1u);
    EXPECT_EQ(spikes->EffectList[0].value, 6);
    EXPECT_EQ(spikes->Desc, "地刺");
    EXPECT_EQ(spikes->SkillType, 2);
    EXPECT_FLOAT_EQ(spikes->CostTime, 0.5f);
}

TEST(OlderModeTablesTest, TableEditorDescriptionsRead) {
    Testing::TempDataDir data;
    // This table goes through the plain ConfigManager template, and GetConfig finds its rows just
    // as it does for tables with a manager class of their own.
    Testing::FixtureTables<ConfigManager<ConfigTableConfig>> tables(Docs{{"ConfigTableConfig", R"({"data":[
      {"ID":1,"tableName":"Card","menuItemName":"卡牌","items":[
        {"type":2,"name":"skillId","editorDisplayName":"技能","paramStr":"ConfigType|SkillConfig","isList":true},
        {"name":"icon"}]}
    ]})"}});
    const ConfigTableConfig* card = GetConfig<ConfigTableConfig>(1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->tableName, "Card");
    ASSERT_EQ(card->items.size(), 2u);
    EXPECT_EQ(card->items[0].type, Base::EConfigTableItemType::ConfigID);
    EXPECT_TRUE(card->items[0].isList);
    // The text comes back whole, with the bar still in it; reading the row does not split it.
    EXPECT_EQ(card->items[0].paramStr, "ConfigType|SkillConfig");
    // The icon item writes neither type nor isList, so it falls back to String and false.
    EXPECT_EQ(card->items[1].type, Base::EConfigTableItemType::String);
    EXPECT_FALSE(card->items[1].isList);
}

}  // namespace
