// Small tables for the description-text tests: buffs, skills, cards, weathers, an adventure skill,
// a level step, and professions and equipment added to the shipped ones (so that units and their
// growth pieces are still made from the shipped rows).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "units/Adventurer.h"
#include "config/AdventureSkillConfig.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RoomConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillLevelUpConfig.h"
#include "config/WeatherConfig.h"
#include "platform/base/Paths.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {

// The shipped document of a table with more rows appended (ids the shipped table does not use).
inline std::string ShippedPlus(const std::string& table, const std::string& rows) {
    auto text = Common::ReadAssetText("Config/" + table);
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(*text);
    for (const auto& row : nlohmann::ordered_json::parse(rows)) doc["data"].push_back(row);
    return doc.dump();
}

// 7 a plain buff; 8 one that counts down per turn and per attack and cannot be dispersed; 9 one
// whose drive change is None, with an attack effect.
inline const char* kTextBuffs = R"({"data":[
  {"ID":7,"Name":"X"},
  {"ID":8,"Name":"眩晕","forbiddenDisperse":true,"driveType":0,"extraDriveTypeLst":[2],"driveChangeType":2,
   "attrList":[6,2],"attrChangeList":[2,-10],"addMode":1,"desc":"无法行动。"},
  {"ID":9,"Name":"护盾","driveType":0,"extraDriveTypeLst":[3],"driveChangeType":0,"attackSkillLst":[113],
   "addMode":1},
  {"ID":10,"Name":"灼烧","driveType":3,"extraDriveTypeLst":[4,5,1],"driveChangeType":1,"attrList":[13,99],
   "attrChangeList":[3,1]}
]})";

inline const char* kTextWeathers = R"({"data":[
  {"ID":1,"Name":"晴空","changeMin":1,"weatherType":1},
  {"ID":2,"Name":"暗夜","changeMin":1,"changeMax":3,"weatherType":2},
  {"ID":3,"Name":"静默"}
]})";

inline const char* kTextAdventureSkills = R"({"data":[{"ID":3,"Name":"侦察","Desc":"视野+{0}"}]})";

// 100 damage with the attack; 101 adds buff X; 102 hits and heals its user; 103 summons; 104 has a
// critical list; 105 an element change of 0; 106 replaces the weather; 107 a passive with two
// triggers; 108 a passive without triggers; 110 and 111 trigger each other's cards; 113 has a level
// step; 114 names a buff that does not exist.
inline const char* kTextSkills = R"({"data":[
  {"ID":100,"Name":"斩","EffectList":[{"type":1,"value":2,"valueFloat":1.0}],"criticalChance":0.05},
  {"ID":101,"Name":"标记","EffectList":[{"type":3,"key":7,"buffDuration":1}]},
  {"ID":102,"Name":"吸血","EffectList":[{"type":1,"value":3}],"affectSourceEffectList":[{"type":13,"value":5}]},
  {"ID":103,"Name":"召唤","SummonId":9300},
  {"ID":104,"Name":"重击","EffectList":[{"type":1,"value":4}],"criticalEffectList":[{"type":3,"key":7,"buffDuration":2}],
   "criticalChance":0.1},
  {"ID":105,"Name":"平衡","EffectList":[{"type":12,"value":0}],"skillFriendly":true},
  {"ID":106,"Name":"祈晴","EffectList":[{"type":11,"value":1}],"skillFriendly":true},
  {"ID":107,"Name":"反震","EffectList":[{"type":6,"key":5,"value":200},{"type":3,"key":7,"buffDuration":1},
   {"type":6,"key":11,"paramId":7,"value":201}]},
  {"ID":108,"Name":"坚韧","EffectList":[{"type":3,"key":7,"buffDuration":1}]},
  {"ID":110,"Name":"连锁甲","EffectList":[{"type":6,"value":211},{"type":3,"key":7,"buffDuration":1}]},
  {"ID":111,"Name":"连锁乙","EffectList":[{"type":6,"value":210},{"type":4,"key":8,"buffDuration":1}]},
  {"ID":112,"Name":"追击","EffectList":[{"type":1,"value":1}]},
  {"ID":113,"Name":"破甲","EffectList":[{"type":1,"value":1}]},
  {"ID":114,"Name":"错误","EffectList":[{"type":3,"key":998,"buffDuration":1}]},
  {"ID":32,"Name":"等待","skillFriendly":true}
]})";

inline const char* kTextLevelSteps = R"({"data":[
  {"ID":1,"skillId":113,"levelUpLst":[{"overrideLst":[{"index":0,"overrideEffect":{"value":6}}]}]}
]})";

// 200 a counter attack; 201 a self buff; 202 two groups; 203 a card that is no attack, with every
// requirement line; 204 a random condition; 205 names a skill that does not exist; 210 and 211
// trigger each other through their skills; 32 the wait card every battle actor holds.
inline const char* kTextCards = R"({"data":[
  {"ID":200,"Name":"反击","skillTargetStrategy":3,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":201,"Name":"自强","skillTargetStrategy":2,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":101}]}]},
  {"ID":202,"Name":"连斩","skillScenarioGroupLst":[
    {"conditionDataLst":[{"isTarget":true,"conditionType":1,"paramBuffId":7}],"scenarioInfos":[{"skillId":100}]},
    {"scenarioInfos":[{"skillId":101,"customDesc":"#"},{"skillId":0},{"skillId":102,"sourceType":1}]}]},
  {"ID":203,"Name":"祈祷","isNotAttack":true,"selfRequiredBuffId":7,"selfRequiredBuffLayer":3,"elementUseType":1,
   "elementLayer":-2,"skillTargetStrategy":4,"skillScenarioGroupLst":[{"scenarioInfos":[
    {"skillId":106,"subjectType":1},{"skillId":101,"customDesc":"自定义描述"}]}]},
  {"ID":204,"Name":"赌博","skillScenarioGroupLst":[
    {"conditionDataLst":[{"conditionType":3,"paramFloat":0.125}],"scenarioInfos":[{"skillId":112}]},
    {"conditionDataLst":[{"conditionType":3,"paramFloat":0.375}],"scenarioInfos":[{"skillId":112}]}]},
  {"ID":205,"Name":"坏卡","skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":999}]}]},
  {"ID":206,"Name":"普攻","skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":112}]}]},
  {"ID":210,"Name":"甲","skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":110}]}]},
  {"ID":211,"Name":"乙","skillTargetStrategy":2,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":111}]}]},
  {"ID":32,"Name":"等待","isNotAttack":true,"skillTargetStrategy":2,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":32}]}]}
]})";

// 9200 a unit with attack 10, armour 3 and card 206; 9300 the summoned totem.
inline const char* kTextProfessions = R"([
  {"ID":9200,"Name":"剑客","GuildId":10,"Abilitys":[10,0,3,20,8,0,0,4],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[206],"StrikeCard":201},
  {"ID":9300,"Name":"图腾","Abilitys":[1,0,0,5,0,0,0,0],"Grows":[0,0,0,0,0,0,0,0]}
])";

// 9401 plain gear; 9402 temporary equipment with gem sockets; 9403 limited to profession 9200.
inline const char* kTextEquipment = R"([
  {"ID":9401,"Name":"木剑","Desc":"练手用的木剑。"},
  {"ID":9402,"Name":"临时护符","modifyType":2},
  {"ID":9403,"Name":"剑客之证","limitProfession":9200}
])";

// Every table of the texts tests, alive for one test.
struct TextTables {
    TempDataDir data;
    Fixture<Config::BuffConfig> buffs{{"BuffConfig", kTextBuffs}};
    Fixture<Config::WeatherConfig> weathers{{"WeatherConfig", kTextWeathers}};
    Fixture<Config::AdventureSkillConfig> adventureSkills{{"AdventureSkillConfig", kTextAdventureSkills}};
    Fixture<Config::SkillConfig> skills{{"SkillConfig", kTextSkills}};
    Fixture<Config::SkillLevelUpConfig> levelSteps{{"SkillLevelUpConfig", kTextLevelSteps}};
    Fixture<Config::CardConfig> cards{{"CardConfig", kTextCards}};
    FixtureTables<Config::ProfessionConfigManager> professions{
        {"ProfessionConfig", ShippedPlus("ProfessionConfig", kTextProfessions)}};
    FixtureTables<Config::EquipConfigManager> equipment{{"EquipConfig", ShippedPlus("EquipConfig", kTextEquipment)}};

    const Config::CardConfig& Card(int32_t id) const { return *Config::GetConfig<Config::CardConfig>(id); }
    const Config::SkillConfig& Skill(int32_t id) const { return *Config::GetConfig<Config::SkillConfig>(id); }
    const Config::BuffConfig& Buff(int32_t id) const { return *Config::GetConfig<Config::BuffConfig>(id); }
    // A new unit of profession 9200 (attack 10), not made through the generator.
    static std::shared_ptr<Base::Adventurer> Swordsman() {
        return std::make_shared<Base::Adventurer>("剑客", 9200, 1, 0, "");
    }
};

}  // namespace Varnok::Testing
