// The trigger tests: the battle-field stand-in, whose callbacks the trigger manager listens to (its
// units relay their events as the battle field does), and small tables with the trigger buff row
// and the cards the triggers play.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "units/Adventurer.h"
#include "battle/AttackRecords.h"
#include "battle/BaseEffect.h"
#include "battle/BattleActor.h"
#include "battle/BattleHero.h"
#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "battle/IBattleField.h"
#include "battle/PlayerOperation.h"
#include "battle/TriggerBuff.h"
#include "battle/TriggerBuffManager.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/SkillConfig.h"
#include "support/BattleFieldDouble.h"
#include "support/BattleFixture.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {

using Base::ETriggerType;
using Base::TriggerBuff;

inline const char* kTriggerProfessions = R"({"data":[
  {"ID":2000,"Name":"剑士","GuildId":10,"Abilitys":[10,0,0,20,8,5,0,3],"Grows":[0,0,0,0,0,0,0,0],
   "BaseCards":[100]}
]})";

// 300 a plain trigger card; 301 played even by a stunned owner; 302 aimed at the event's actor;
// 303 needing two layers of buff 30 on its owner; 32 the wait card; 304 a basic battle action.
inline const char* kTriggerCards = R"({"data":[
  {"ID":32,"Name":"等待","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":100,"Name":"斩击","rare":1,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":300,"Name":"回响","rare":0,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":301,"Name":"本能","rare":0,"ignoreStun":true,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":302,"Name":"追猎","rare":0,"receiverCustomTar":true,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":303,"Name":"蓄势","rare":0,"selfRequiredBuffId":30,"selfRequiredBuffLayer":2,
   "skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]},
  {"ID":304,"Name":"基础","rare":0,"isBattleBaseAction":true,"skillScenarioGroupLst":[{"scenarioInfos":[{"skillId":100}]}]}
]})";

inline const char* kTriggerSkills = R"({"data":[
  {"ID":100,"Name":"伤害","EffectList":[{"type":1,"value":5}]}
]})";

// -1 the trigger template; 30 a stacking buff; 3 stun.
inline const char* kTriggerBuffs = R"({"data":[
  {"ID":-1,"Name":"触发","driveType":0,"buffType":3,"maxLayer":1},
  {"ID":30,"Name":"攻击强化","attrList":[9],"attrChangeList":[1],"driveType":1,"addMode":1},
  {"ID":3,"Name":"眩晕","actorFlags":[8],"driveType":1}
]})";

// The stand-in as these tests use it: round 0, units placed with their events relayed as the
// battle field relays them.
class TriggerField : public BattleFieldDouble {
public:
    TriggerField() : BattleFieldDouble(7, 0) {}

    // A unit of profession 2000 on the cell, of the given actor type.
    ActorPtr Place(Coordinate cell, Base::EActorType type = Base::EActorType::Actor) {
        ActorPtr actor = BattleFieldDouble::Place(2000, cell, 100, true);
        std::static_pointer_cast<Base::Adventurer>(actor->creature)->SetActorType(type);
        return actor;
    }
};

class TriggerTest : public BattleFixture {
protected:
    TriggerTest() : BattleFixture(BattleSkills::None) {
        Tables<Config::ProfessionConfigManager>("ProfessionConfig", kTriggerProfessions);
        Tables<Config::ConfigManager<Config::CardConfig>>("CardConfig", kTriggerCards);
        Tables<Config::ConfigManager<Config::SkillConfig>>("SkillConfig", kTriggerSkills);
        Tables<Config::ConfigManager<Config::BuffConfig>>("BuffConfig", kTriggerBuffs);
        Base::TriggerBuffManager::Instance().InitListeners(field.events, &field);
    }

    TriggerField field;

    // A trigger of that kind owned by owner, given to holder (the owner itself unless named).
    std::shared_ptr<TriggerBuff> Give(const ActorPtr& owner, ETriggerType kind, int32_t card = 300, int32_t param = 0,
                                      int32_t threshold = 0, ActorPtr holder = nullptr) {
        auto trigger = std::dynamic_pointer_cast<TriggerBuff>(Base::Utils::GetBuff(-1, 1, nullptr));
        EXPECT_NE(trigger, nullptr);
        Config::BaseSkillEffect entry;
        entry.type = Base::EBaseSkillEffectType::AddTrigger;
        entry.key = static_cast<int32_t>(kind);
        entry.value = card;
        entry.paramId = param;
        entry.buffDuration = threshold;
        trigger->InitListener(kind, entry);
        trigger->self = owner;
        (holder ? holder : owner)->AddBuff(trigger);
        return trigger;
    }

    static const std::vector<std::shared_ptr<TriggerBuff>>& Registered() {
        return Base::TriggerBuffManager::Instance().triggerBuffLst;
    }
};

}  // namespace Varnok::Testing
