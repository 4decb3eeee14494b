// The skill tests: the battle-field stand-in (simple target widening to a row or a side, cell lists,
// summons that make a new actor of the profession), the battle's own skills, and small tables of
// units, skills, level steps and buffs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "units/Adventurer.h"
#include "battle/AttackRecords.h"
#include "battle/BaseBuff.h"
#include "battle/BaseEffect.h"
#include "battle/BaseSkill.h"
#include "battle/BattleActor.h"
#include "battle/IBattleField.h"
#include "battle/ISkillField.h"
#include "battle/PlayerOperation.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillLevelUpConfig.h"
#include "support/BattleFieldDouble.h"
#include "support/BattleFixture.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {


// 2000 the user (attack 10, no luck, critical effect 150); 2001 a target; 2002 and 2003 targets
// with a passive skill; 3000 the summoned totem.
inline const char* kSkillProfessions = R"({"data":[
  {"ID":2000,"Name":"剑士","GuildId":10,"Abilitys":[10,0,0,20,8,0,0,3],"Grows":[0,0,0,0,0,0,0,0]},
  {"ID":2001,"Name":"弓手","GuildId":10,"Abilitys":[4,0,0,30,5,0,0,0],"Grows":[0,0,0,0,0,0,0,0]},
  {"ID":2002,"Name":"守卫","GuildId":10,"Abilitys":[5,0,0,15,4,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "PassiveSkills":[500]},
  {"ID":2003,"Name":"哨兵","GuildId":10,"Abilitys":[5,0,0,15,4,0,0,0],"Grows":[0,0,0,0,0,0,0,0],
   "PassiveSkills":[501]},
  {"ID":3000,"Name":"图腾","GuildId":10,"Abilitys":[1,0,0,5,0,0,0,0],"Grows":[0,0,0,0,0,0,0,0]}
]})";

// 30 attack up, 31 slow (removable), 5 blood, 28 poison of moving, 29 poison of acting, -1 the
// trigger row.
inline const char* kSkillBuffs = R"({"data":[
  {"ID":30,"Name":"攻击强化","attrList":[9],"attrChangeList":[2],"driveType":4,"driveChangeType":1,"addMode":1},
  {"ID":31,"Name":"迟缓","driveType":4,"driveChangeType":1,"addMode":1},
  {"ID":5,"Name":"流血","actorFlags":[4],"buffType":4,"driveType":1,"addMode":1},
  {"ID":28,"Name":"移动中毒","actorFlags":[13],"driveType":1,"addMode":1},
  {"ID":29,"Name":"行动中毒","actorFlags":[14],"driveType":1,"addMode":1},
  {"ID":-1,"Name":"触发","driveType":0,"buffType":3,"maxLayer":1}
]})";

// The stand-in as these tests use it: its own seed, round 1, no side heroes.
class SkillTestField : public BattleFieldDouble {
public:
    explicit SkillTestField(int32_t seed = 11) : BattleFieldDouble(seed, 1) {}
};

// The tables (skills given by each test), the battle's own skills and a fresh field with the user
// on (-1, 0) and two targets in the defenders' front row.
class SkillTest : public BattleFixture {
protected:
    explicit SkillTest(const std::string& skillsJson, const std::string& levelUpJson = R"({"data":[]})")
        : BattleFixture(BattleSkills::Battle) {
        Tables<Config::ProfessionConfigManager>("ProfessionConfig", kSkillProfessions);
        Tables<Config::ConfigManager<Config::BuffConfig>>("BuffConfig", kSkillBuffs);
        Tables<Config::ConfigManager<Config::SkillConfig>>("SkillConfig", skillsJson);
        Tables<Config::ConfigManager<Config::SkillLevelUpConfig>>("SkillLevelUpConfig", levelUpJson);
        user = field.Place(2000, {-1, 0});
        first = field.Place(2001, {1, 0});
        second = field.Place(2001, {1, 1});
    }
    // The actor's attack skill aimed at the target (a cell when given one).
    std::shared_ptr<Base::BaseSkill> Aim(const ActorPtr& actor, int32_t skillId, const ActorPtr& target,
                                         Base::ETargetRedirect redirect = Base::ETargetRedirect::Self,
                                         int32_t level = 1) {
        auto skill = std::dynamic_pointer_cast<Base::BaseSkill>(actor->GetSkill(skillId, level));
        skill->targetSelectResult = std::make_shared<Base::TargetSelectResult>(target);
        skill->targetData = Base::TargetData();
        skill->targetData.targetRedirect = redirect;
        return skill;
    }
    std::shared_ptr<Base::BaseSkill> AimAt(const ActorPtr& actor, int32_t skillId, Coordinate cell) {
        auto skill = std::dynamic_pointer_cast<Base::BaseSkill>(actor->GetSkill(skillId, 1));
        skill->targetSelectResult = std::make_shared<Base::TargetSelectResult>(cell);
        skill->targetData = Base::TargetData();
        return skill;
    }
    // One use of the skill on a fresh attack record of the actor.
    static std::shared_ptr<Base::BattleAttackInfo> Use(const ActorPtr& actor, Base::BaseSkill& skill,
                                                       std::shared_ptr<Base::UseCardParam> param = nullptr) {
        auto info = std::make_shared<Base::BattleAttackInfo>(actor, 100, "Attack1", false, false);
        info->extraParam = std::move(param);
        skill.DoSkill(*info);
        return info;
    }
    // The summary the skill makes on the target for a group (no draw).
    Base::CardEffectSimpleInfo Summary(int32_t skillId, const ActorPtr& target,
                                       Base::ESkillInfoGroupType group = Base::ESkillInfoGroupType::Target,
                                       int32_t level = 1) {
        auto skill = std::dynamic_pointer_cast<Base::BaseSkill>(user->GetSkill(skillId, level));
        return skill->effect->GetSimpleInfo(target, group);
    }

    SkillTestField field;
    ActorPtr user, first, second;
};

}  // namespace Varnok::Testing
