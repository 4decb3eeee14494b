// Skills: lists of effects a card step (or a trap) performs on its targets and its user.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "defs/BattleEnums.h"
#include "defs/UnitEnums.h"
#include "config/BaseConfig.h"

namespace Varnok::Config {

// One configured effect; stored inline in the row that holds it.
struct BaseSkillEffect {
    Base::EBaseSkillEffectType type = Base::EBaseSkillEffectType::None;
    int32_t key = 0;      // the effect's subject: a buff id, a parameter key, a trigger kind
    int32_t value = 0;    // the amount, or the card a trigger plays
    int32_t paramId = 0;  // a further id
    float valueFloat = 0.0f;  // multiplier of the related ability
    int32_t buffDuration = 0;
    Base::AbilityType relativeAttr = Base::AbilityType::Strength;

    // The duration for a given value of the related ability: buffDuration plus the scaled ability,
    // the product in single precision truncated toward zero.
    int32_t GetDuration(int32_t abilityValue) const {
        return buffDuration + static_cast<int32_t>(static_cast<float>(abilityValue) * valueFloat);
    }
    // The same for a battle actor, through its GetAbility.
    template <class Actor>
        requires requires(const Actor& a, Base::AbilityType t) { a.GetAbility(t); }
    int32_t GetDuration(const Actor& actor) const {
        return GetDuration(static_cast<int32_t>(actor.GetAbility(relativeAttr)));
    }

    VARNOK_REFLECT(BaseSkillEffect, Varnok::Reflect::NoBase, type, key, value, paramId, valueFloat, buffDuration,
                   relativeAttr)
};

// The part of a skill that card skills and trap skills share.
struct BaseSkillConfig : BaseConfig {
    int32_t EffectID = 0;  // time-driven effect of a trap skill; 0 = none
    int32_t LPGet = 0;
    bool IgnoreBlock = false;
    std::vector<BaseSkillEffect> EffectList;
    int32_t SummonId = 0;  // unit summoned by the skill; 0 = none
    Base::ESkillEffectParamType ParamType = Base::ESkillEffectParamType::None;
    BaseSkillEffect ParamSkillEffect;
    Base::ESkillEffectParamType affectSourceParamType = Base::ESkillEffectParamType::None;
    BaseSkillEffect affectSourceParamSkillEffect;
    std::vector<BaseSkillEffect> affectSourceEffectList;
    bool skillFriendly = false;
    bool affectSourceUnfriendly = false;
    float criticalChance = 0.0f;
    Base::ESkillEffectParamType criticalParamType = Base::ESkillEffectParamType::None;
    BaseSkillEffect criticalParamSkillEffect;
    std::vector<BaseSkillEffect> criticalEffectList;
    bool criticalSkillFriendly = false;
    std::string customLua;  // script module "battle." + name; empty = none

    // Whether the skill harms someone: its targets, its targets on a critical hit, or its user.
    bool IsSkillAttackAction() const {
        return !skillFriendly || (!criticalEffectList.empty() && !criticalSkillFriendly) || affectSourceUnfriendly;
    }

    VARNOK_REFLECT(BaseSkillConfig, BaseConfig, EffectID, LPGet, IgnoreBlock, EffectList, SummonId, ParamType,
                   ParamSkillEffect, affectSourceParamType, affectSourceParamSkillEffect, affectSourceEffectList,
                   skillFriendly, affectSourceUnfriendly, criticalChance, criticalParamType,
                   criticalParamSkillEffect, criticalEffectList, criticalSkillFriendly, customLua)
};

struct SkillConfig : BaseSkillConfig {
    std::string Desc;
    bool IsAttack = false;

    SkillConfig() = default;
    SkillConfig(int32_t id, std::string name, std::string desc, bool isAttack) {
        SetCurConfig(id, std::move(name), std::move(desc), isAttack);
    }
    void SetCurConfig(int32_t id, std::string name, std::string desc, bool isAttack) {
        ID = id;
        Name = std::move(name);
        Desc = std::move(desc);
        IsAttack = isAttack;
    }

    // "Lv.{level}" for a skill whose card can be upgraded, else empty.
    std::string GetPassiveSkillLevel(int32_t level) const;

    VARNOK_REFLECT(SkillConfig, BaseSkillConfig, Desc, IsAttack)
};

}  // namespace Varnok::Config
