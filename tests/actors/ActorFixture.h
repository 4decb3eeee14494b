// The actor, card and side tests: the battle-field stand-in with a seeded source and round 2, the
// simple test skill, and small tables.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "units/Adventurer.h"
#include "battle/AttackRecords.h"
#include "battle/BattleActor.h"
#include "battle/BattleHero.h"
#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "battle/IBattleField.h"
#include "battle/PlayerOperation.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/SkillConfig.h"
#include "support/BattleFieldDouble.h"
#include "support/BattleFixture.h"

namespace Varnok::Testing {

// 2000 a swordsman with every special card (Strength 10, Physique 20, BP 8, Speed 5, Technique 3);
// 2001 a plain archer; 2002 a unit whose default attack comes before its cards; 2003 a guard with
// armour and a passive skill; 1011 the floor.
inline const char* kActorProfessions = R"({"data":[
  {"ID":2000,"Name":"剑士","GuildId":10,"Abilitys":[10,0,0,20,8,5,0,3],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[100,101,102],"CounterattackSkill":110,"DeathCard":111,"KillCard":112,"EnterCard":113,
   "StrikeCard":114},
  {"ID":2001,"Name":"弓手","GuildId":10,"Abilitys":[4,0,0,10,5,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[103]},
  {"ID":2002,"Name":"骑士","GuildId":10,"Abilitys":[6,0,0,12,4,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "DefaultAttackCard":105,"BaseCards":[104,102]},
  {"ID":2003,"Name":"守卫","GuildId":10,"Abilitys":[5,0,3,15,4,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "PassiveSkills":[500],"BaseCards":[100]},
  {"ID":1011,"Name":"地面","ProfessionType":1,"Abilitys":[0,0,0,1,0,0,0,0],"Grows":[0,0,0,0,0,0,0,0]}
]})";

// Every card plays skill 100 (5 damage) unless it says otherwise.
inline const char* kActorCards = R"({"data":[
  {"ID":32,"Name":"等待","rare":0,"skillTargetStrategy":2,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":101}]}]},
  {"ID":100,"Name":"斩击","rare":1,"isDefaultAttack":true,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":101,"Name":"鼓舞","rare":0,"skillTargetStrategy":2,"isNotAttack":true,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":101}]}]},
  {"ID":102,"Name":"旋风","rare":2,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":103,"Name":"射击","rare":1,"skillTargetStrategy":1,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":104,"Name":"突刺","rare":1,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":105,"Name":"骑士斩","rare":1,"isDefaultAttack":true,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":110,"Name":"反击","rare":0,"skillTargetStrategy":3,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":111,"Name":"遗言","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":112,"Name":"追击","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":113,"Name":"蓄力","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":114,"Name":"强袭","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":120,"Name":"破血","rare":1,"skillScenarioGroupLst":[
     {"conditionDataLst":[{"isTarget":true,"conditionType":1,"paramBuffId":5}],
      "scenarioInfos":[{"skillId":102}]},
     {"scenarioInfos":[{"skillId":100}]}]},
  {"ID":121,"Name":"赌运","rare":1,"skillScenarioGroupLst":[
     {"conditionDataLst":[{"conditionType":3,"paramFloat":0.3},{"conditionType":3,"paramFloat":0.3}],
      "scenarioInfos":[{"skillId":102}]},
     {"scenarioInfos":[{"skillId":100}]}]},
  {"ID":122,"Name":"命令","rare":1,"skillScenarioGroupLst":[
     {"scenarioInfos":[{"attackerType":0,"skillId":100},{"subjectType":1,"skillId":101}]}]},
  {"ID":123,"Name":"条件","rare":1,"skillScenarioGroupLst":[
     {"conditionDataLst":[{"conditionType":2,"paramBuffId":5}],"scenarioInfos":[{"skillId":100}]}]},
  {"ID":124,"Name":"远射","rare":1,"skillTargetStrategy":1,"requiredBP":3,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":125,"Name":"药剂","rare":0,"needItemId":7,"skillTargetStrategy":2,"isNotAttack":true,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":101}]}]},
  {"ID":720,"Name":"亡语爆炸","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]}
]})";

inline const char* kActorSkills = R"({"data":[
  {"ID":100,"Name":"伤害","EffectList":[{"type":1,"value":5}]},
  {"ID":101,"Name":"治疗","skillFriendly":true,"EffectList":[{"type":13,"value":3}]},
  {"ID":102,"Name":"重击","EffectList":[{"type":1,"value":9}]},
  {"ID":500,"Name":"坚守","skillFriendly":true,"EffectList":[{"type":3,"key":30,"buffDuration":2}]}
]})";

// 22 shield and 78 temporary shield (a point a layer), 5 and 6 opposite element marks, 28 poison
// of moving, 77 bomb, 3 stun, 30 attack up (overlay), 40 and 41 two state buffs, 42 a buff
// with an extra attack skill.
inline const char* kActorBuffs = R"({"data":[
  {"ID":22,"Name":"护盾","attrList":[6],"attrChangeList":[1],"driveType":1,"maxLayer":2},
  {"ID":78,"Name":"临时护盾","attrList":[12],"attrChangeList":[1],"driveType":1,"maxLayer":2},
  {"ID":5,"Name":"流血","actorFlags":[4],"buffType":4,"driveType":1,"addMode":1},
  {"ID":6,"Name":"冰霜","actorFlags":[5],"buffType":4,"driveType":1,"addMode":1},
  {"ID":28,"Name":"移动中毒","actorFlags":[13],"driveType":1,"addMode":1},
  {"ID":77,"Name":"炸弹","actorFlags":[20],"driveType":1,"addMode":1},
  {"ID":3,"Name":"眩晕","actorFlags":[8],"driveType":4,"driveChangeType":1},
  {"ID":30,"Name":"攻击强化","attrList":[9],"attrChangeList":[2],"driveType":4,"driveChangeType":1,"addMode":1},
  {"ID":40,"Name":"狂怒","attrList":[9],"attrChangeList":[3],"buffType":2,"driveType":1},
  {"ID":41,"Name":"专注","attrList":[11],"attrChangeList":[4],"buffType":2,"driveType":1},
  {"ID":42,"Name":"附魔","attackSkillLst":[102],"driveType":1}
]})";

// The stand-in as these tests use it: the seed given, round 2, both side heroes.
class TestField : public BattleFieldDouble {
public:
    explicit TestField(int32_t seed = 7) : BattleFieldDouble(seed, 2) {
        attackerHero = std::make_shared<Base::BattleHero>(Attacker, false);
        defenderHero = std::make_shared<Base::BattleHero>(Defender, false);
    }
};

// The tables, a data folder of its own, the test skills and a fresh field.
class ActorTest : public BattleFixture {
protected:
    ActorTest() {
        Tables<Config::ProfessionConfigManager>("ProfessionConfig", kActorProfessions);
        Tables<Config::ConfigManager<Config::CardConfig>>("CardConfig", kActorCards);
        Tables<Config::ConfigManager<Config::SkillConfig>>("SkillConfig", kActorSkills);
        Tables<Config::ConfigManager<Config::BuffConfig>>("BuffConfig", kActorBuffs);
    }

    TestField field;
};

}  // namespace Varnok::Testing
