// A small battle set up headless from a start record: fixture tables (the actor tests' cards,
// skills and buffs, professions with an assistant and a god, weathers and buildings), the simple
// test skill, a player with a ship and chess roles, and a field made through the battle manager.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/ActorFixture.h"
#include "units/Adventurer.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleInitInfo.h"
#include "battle/BattlePlayerServices.h"
#include "battle/CellBattleField.h"
#include "config/BuildingConfig.h"
#include "config/WeatherConfig.h"

namespace Varnok::Testing {

using Base::CellBattleField;
using Base::EBattleTeamType;

// 2000 swordsman (with a strike card), 2001 archer, 2002 knight; 1011 the floor; 1104 the
// assistant; 3000 a god who plays 101; 900 the ship.
inline const char* kFieldProfessions = R"({"data":[
  {"ID":2000,"Name":"剑士","GuildId":10,"Abilitys":[10,0,0,20,8,5,0,3],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[100,101,102],"StrikeCard":114},
  {"ID":2001,"Name":"弓手","GuildId":10,"Abilitys":[4,0,0,10,5,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[103,124]},
  {"ID":2002,"Name":"骑士","GuildId":10,"Abilitys":[6,0,0,12,4,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "DefaultAttackCard":105,"BaseCards":[104,102]},
  {"ID":1011,"Name":"地面","ProfessionType":1,"Abilitys":[0,0,0,1,0,0,0,0],"Grows":[0,0,0,0,0,0,0,0]},
  {"ID":1104,"Name":"助手","GuildId":10,"Abilitys":[3,0,0,8,3,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[100]},
  {"ID":3000,"Name":"光之神","ProfessionType":2,"Abilitys":[1,0,0,50,1,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[101]},
  {"ID":900,"Name":"飞船","Abilitys":[0,0,0,100,0,0,0,0],"Grows":[0,0,0,0,0,0,0,0]}
]})";

// 1 light (+1 a tick, lasts 2), 2 dark (1 to 2 a tick), 3 too rare, 4 never offered, 5 needs
// warzone 9, 6 forever light with the god 3000, 7 a storm with that god (never offered).
inline const char* kFieldWeathers = R"({"data":[
  {"ID":1,"Name":"晴","round":2,"changeMin":1,"rare":0,"weatherType":1},
  {"ID":2,"Name":"夜","round":3,"changeMin":1,"changeMax":2,"rare":1,"weatherType":2},
  {"ID":3,"Name":"极光","round":1,"rare":3,"weatherType":1},
  {"ID":4,"Name":"无","round":1,"rare":-1},
  {"ID":5,"Name":"圣光","round":1,"rare":0,"requireWarzoneId":9},
  {"ID":6,"Name":"永昼","round":1,"changeMin":1,"rare":2,"weatherType":1,"godId":3000,"foreverFlag":true},
  {"ID":7,"Name":"风暴","round":5,"rare":-1,"godId":3000}
]})";

// 50 a plain camp, 51 a camp whose first weather is 6, 52 a chess battle.
inline const char* kFieldBuildings = R"({"data":[
  {"ID":50,"Name":"营地"},
  {"ID":51,"Name":"神殿","initGod":6},
  {"ID":52,"Name":"棋局","isBattleField":true}
]})";

class FieldTest : public BattleFixture {
protected:
    FieldTest() {
        Tables<Config::ProfessionConfigManager>("ProfessionConfig", kFieldProfessions);
        Tables<Config::ConfigManager<Config::CardConfig>>("CardConfig", kActorCards);
        Tables<Config::ConfigManager<Config::SkillConfig>>("SkillConfig", kActorSkills);
        Tables<Config::ConfigManager<Config::BuffConfig>>("BuffConfig", kActorBuffs);
        Tables<Config::ConfigManager<Config::WeatherConfig>>("WeatherConfig", kFieldWeathers);
        Tables<Config::ConfigManager<Config::BuildingConfig>>("BuildingConfig", kFieldBuildings);
        UsePlayer(player);
    }
};

}  // namespace Varnok::Testing
