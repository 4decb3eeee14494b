/*
 * Turns one skill effect entry into a scaled result in two steps. The parameter type first selects
 * an integer input x from the card argument, an actor or the current battle; x times the entry's
 * valueFloat then goes into the result field that the entry's key selects. The small helpers read
 * layers, line sizes and skill levels, and the ones that take an actor dereference it unchecked,
 * so the switch tests attacker or defender before calling them. No state is kept between calls.
 */
#include "battle/DynamicParam.h"

#include <cstdlib>

#include "battle/BattleActor.h"
#include "units/Creature.h"
#include "battle/IBattleFieldContext.h"
#include "battle/UseCardParam.h"
#include "core/DebugInfo.h"

namespace Varnok::Base::Utils {

namespace {

int32_t BuffLayers(const std::shared_ptr<BattleActor>& actor, int32_t buffId) {
    auto buff = actor->GetBuff(buffId);
    return buff ? buff->GetLayer() : 0;
}

// Throws instead of returning null, so the line and element-level cases need a running battle,
// while the buff, MP and card-argument cases work without one.
IBattleFieldContext& Field() {
    IBattleFieldContext* field = IBattleFieldContext::Current();
    if (!field) throw std::logic_error("GetDynamicParamResult: no current battle");
    return *field;
}

// value 1 measures the actor's lane (impale line), anything else its row.
int32_t LineSize(const std::shared_ptr<BattleActor>& actor, int32_t value) {
    auto& field = Field();
    return static_cast<int32_t>(value == 1 ? field.GetActorImpale(actor, true).size()
                                           : field.GetActorRow(actor, true).size());
}

int32_t AdventureSkillLevel(const std::shared_ptr<BattleActor>& actor, int32_t skillId) {
    return actor->creature ? actor->creature->GetAdventureSkillLevel(skillId) : 0;
}

}  // namespace

DynamicParamResult GetDynamicParamResult(ESkillEffectParamType type, const Config::BaseSkillEffect& effect,
                                         const std::shared_ptr<BattleActor>& attacker,
                                         const std::shared_ptr<BattleActor>& defender,
                                         const std::shared_ptr<UseCardParam>& param) {
    using T = ESkillEffectParamType;
    DynamicParamResult result;
    // None leaves the result at its defaults. Other types go on even when x is 0, and then write
    // that 0 into the selected field.
    if (type == T::None) return result;

    int32_t x = 0;
    switch (type) {
        // A missing param is logged but not fatal: x stays 0 and the scaling below still runs.
        case T::External:
            if (param)
                x = param->param1;
            else
                DebugInfo::Error("传入参数为空!");
            break;
        case T::TargetBuff: x = defender ? BuffLayers(defender, effect.value) : 0; break;
        case T::SourceBuff: x = attacker ? BuffLayers(attacker, effect.value) : 0; break;
        // Counts the places left in the defender's line, taking 2 as full for value 1 and 3
        // otherwise: a row of 2 gives 3 - 2 = 1.
        case T::TeamLackCount:
            if (defender) x = (effect.value == 1 ? 2 : 3) - LineSize(defender, effect.value);
            break;
        case T::TeamCount:
            if (defender) x = LineSize(defender, effect.value) - 1;
            break;
        case T::LightLevel: x = Field().GetElementLevel(EResBarType::Light); break;
        case T::DarkLevel: x = Field().GetElementLevel(EResBarType::Dark); break;
        case T::Balance: x = Field().GetElementLevel(EResBarType::None); break;
        case T::SourceTeamCount:
            if (attacker) x = LineSize(attacker, effect.value) - 1;
            break;
        case T::TargetMP: x = defender ? defender->Mp : 0; break;
        case T::SourceAdventureSkillLevel: x = attacker ? AdventureSkillLevel(attacker, effect.value) : 0; break;
        case T::TargetAdventureSkillLevel: x = defender ? AdventureSkillLevel(defender, effect.value) : 0; break;
        case T::TargetLoseBP: x = defender ? defender->MaxBalancePoint - defender->BalancePoint : 0; break;
        // Uses the same level as Balance without its sign: -2 gives 2 here and -2 there.
        case T::BalanceLevel: x = std::abs(Field().GetElementLevel(EResBarType::None)); break;
        default: x = 0; break;
    }

    // With valueFloat 0.5 and x = 3, v is 1.5 and a is 1; a negative -1.5 becomes -1.
    const float v = effect.valueFloat * static_cast<float>(x);
    const auto a = static_cast<int32_t>(v);
    using K = ESkillEffectParamSet;
    switch (static_cast<K>(effect.key)) {
        case K::Damage: result.Damage = a; break;
        // The field is a float but receives the truncated a, so 1.5 layers arrive as 1.0.
        case K::BuffLayer: result.BuffDurationFactor = static_cast<float>(a); break;
        case K::BPDamage: result.BPDamage = a; break;
        case K::MPChange: result.MPChange = a; break;
        case K::ExBuffLayer: result.ExBuffDuration = a; break;
        // Healing shares the Damage field and is told apart by sign: an a of 12 is stored as -12.
        case K::Heal: result.Damage = -a; break;
        case K::DamageRate: result.DamageRate = static_cast<float>(a); break;
        case K::CriticalRate: result.ExtraCriticalRate = v; break;
        default: break;
    }
    return result;
}

}  // namespace Varnok::Base::Utils
