// Small tables for the trap tests: a unit to walk into traps, the wait card every actor holds, the
// time-driven effect rows, trap types and trap skills.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "units/Adventurer.h"
#include "battle/BaseEffect2.h"
#include "battle/BattleActor.h"
#include "battle/Trap.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EffectConfig.h"
#include "config/ProfessionConfig.h"
#include "config/TrapConfig.h"
#include "config/TrapSkillConfig.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {

using TrapDocs = std::vector<std::pair<std::string, std::string>>;
using Base::BattleActor;
using Base::Coordinate;
using ActorPtr = std::shared_ptr<BattleActor>;

// 2000 a walker with attack 10.
inline const char* kTrapProfessions = R"({"data":[
  {"ID":2000,"Name":"斥候","GuildId":10,"Abilitys":[10,0,0,20,8,0,0,0],"Grows":[0,0,0,0,0,0,0,0]}
]})";

inline const char* kTrapCards = R"({"data":[{"ID":32,"Name":"等待"}]})";

// One effect row of every kind, by kind number: row 100 + kind.
inline const char* kTrapEffects = R"({"data":[
  {"ID":100,"Name":"伤害","Kind":0},{"ID":101,"Name":"眩晕","Kind":1},{"ID":102,"Name":"反击","Kind":2},
  {"ID":103,"Name":"准备","Kind":3},{"ID":104,"Name":"瞄准","Kind":4},{"ID":105,"Name":"横扫","Kind":5},
  {"ID":106,"Name":"穿刺","Kind":6},{"ID":107,"Name":"连击终结","Kind":7},{"ID":108,"Name":"束缚","Kind":8}
]})";

// 1 trips once after 2 s; 2 trips three times, 1 s apart; 3 runs twice, 1 s apart; 4 never runs.
inline const char* kTrapTypes = R"({"data":[
  {"ID":1,"Name":"踏板","Distance":2,"triggleCount":1,"timeType":0,"Period":2},
  {"ID":2,"Name":"连弩","Distance":2,"triggleCount":3,"timeType":1,"Period":1},
  {"ID":3,"Name":"核心","Distance":3,"triggleCount":2,"timeType":1,"Period":1},
  {"ID":4,"Name":"失灵","Distance":3,"triggleCount":1,"timeType":2,"Period":1}
]})";

// 10 and 11 act through effect 100 (11 ignores blocks); 30003 charges for 10 s; 30004 names no
// kind.
inline const char* kTrapSkills = R"({"data":[
  {"ID":10,"Name":"尖刺","EffectID":100,"SkillType":0,"Value":3},
  {"ID":11,"Name":"烈焰","EffectID":100,"SkillType":1,"Value":5,"IgnoreBlock":true},
  {"ID":30003,"Name":"充能","SkillType":1,"Value":7},
  {"ID":30004,"Name":"空转","SkillType":1,"Value":1}
]})";

class TrapTest : public ::testing::Test {
protected:
    // A walker on the cell (not entered anywhere).
    ActorPtr Walker(Coordinate cell) {
        auto unit = std::make_shared<Base::Adventurer>("", 2000, 1, 0, "");
        return std::make_shared<BattleActor>(cell, unit, Base::EBattleTeamType::Attacker);
    }
    // A trap on (0, 0) built from the rows.
    std::shared_ptr<Base::Trap> MakeTrap(int32_t triggerType, int32_t triggerEffect, int32_t coreType,
                                         int32_t coreEffect, int32_t charge) {
        auto trap = std::make_shared<Base::Trap>(Coordinate{0, 0}, Base::EBattleTeamType::Defender);
        Base::TrapData rows;
        rows.Init(triggerType, triggerEffect, coreType, coreEffect, charge);
        trap->Init(rows);
        return trap;
    }

    TempDataDir data;
    FixtureTables<Config::ProfessionConfigManager> professions{TrapDocs{{"ProfessionConfig", kTrapProfessions}}};
    Fixture<Config::CardConfig> cards{TrapDocs{{"CardConfig", kTrapCards}}};
    Fixture<Config::EffectConfig> effects{TrapDocs{{"EffectConfig", kTrapEffects}}};
    Fixture<Config::TrapConfig> types{TrapDocs{{"TrapConfig", kTrapTypes}}};
    Fixture<Config::TrapSkillConfig> skills{TrapDocs{{"TrapSkillConfig", kTrapSkills}}};
};

}  // namespace Varnok::Testing
