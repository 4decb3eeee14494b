// What a strategy card does to the defenders of a building when used outside battle.
#pragma once

#include <cstdint>
#include <vector>

#include "defs/UnitEnums.h"
#include "config/BaseConfig.h"
#include "config/SkillConfig.h"

namespace Varnok::Config {

// Which defenders of the building are hit.
enum class EStrategyTarget : int32_t {
    None = 0,
    AreaAll = 1,
    Teamll = 2,
    Back = 3,
    Front = 4,
    MiddleBack = 5,
    MiddleFront = 6,
    Cross = 7,
    MiddleWay = 8,
};

enum class EStrategyTargetRedirect : int32_t { None = 0, Random = 1 };

enum class EBuildingRoleEffect : int32_t { None = 0, Remove = 1, Free = 2, Reinforce = 3, ChangeTeam = 4 };

struct StrategyEffectConfig : BaseConfig {
    EStrategyTarget targetSelectRange = EStrategyTarget::None;
    EStrategyTargetRedirect targetRedirect = EStrategyTargetRedirect::None;
    Base::EActorType actorTypeFilter = Base::EActorType::None;  // None = any actor type
    int32_t unitEffectParam = 0;  // defenders drawn for Random
    EBuildingRoleEffect roleEffect = EBuildingRoleEffect::None;
    int32_t elementChange = 0;
    std::vector<BaseSkillEffect> EffectList;
    std::vector<int32_t> battleEventLst;

    VARNOK_REFLECT(StrategyEffectConfig, BaseConfig, targetSelectRange, targetRedirect, actorTypeFilter,
                   unitEffectParam, roleEffect, elementChange, EffectList, battleEventLst)
};

}  // namespace Varnok::Config
