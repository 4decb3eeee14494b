/*
 * Computes the damage figures of the time-driven effects, builds their attack records and picks
 * the effect class for a skill row. CreateEffect ties the effect to its actor and sets its flags;
 * targets are given afterwards, and each DoEffect call then works on them. The attack-like kinds
 * leave their record in attackInfo, where it stays until a later run replaces it or
 * CleanAttackInfo drops it.
 */
#include "battle/BaseEffect2.h"

#include <stdexcept>
#include <string>

#include "battle/BattleActor.h"
#include "config/ConfigManager.h"
#include "config/EffectConfig.h"
#include "core/Random.h"

namespace Varnok::Base {

BattleAction::ActorPtr BaseEffect2::GetTarget() const {
    if (_targets.empty()) return nullptr;
    auto index = Utils::RandomTool::GetRandom(0, static_cast<int32_t>(_targets.size()));
    return _targets[static_cast<std::size_t>(index)];
}

// The scaled part is cut toward zero before the flat part is added: a factor of 0.5 with attack 7
// adds 3. If the actor is gone its attack counts as 0 and only the flat part remains.
int32_t BaseEffect2::FixedSkillDamage() const {
    ActorPtr self = GetSelf();
    return skillDamage + static_cast<int32_t>(attack2SkillDamage * static_cast<float>(self ? self->Attack() : 0));
}

int32_t BaseEffect2::FixedAttackDamage() const {
    ActorPtr self = GetSelf();
    return damage + static_cast<int32_t>(attack2AttackDamage * static_cast<float>(self ? self->Attack() : 0));
}

bool BaseEffect2::RateWillSkill() const { return Utils::RandomTool::GetRandomNoSync(0.0f, 1.0f) <= willSkillRate; }

bool BaseEffect2::AttackRun(bool healing, int32_t amount) {
    if (immediatelyAffect) return true;
    attackInfo = std::make_shared<BattleAttackInfo>(GetSelf(), FixedAttackDamage(), healing, ignoreBlock);
    for (const ActorPtr& target : _targets) attackInfo->AddReceivers(target, amount);
    return true;
}

bool LeaderEffect2::DoEffect(float deltaTime) {
    pastTime += deltaTime;
    // Time past the threshold is dropped, not carried over: with triggerTime 2 and steps of 1.5,
    // the second call reaches 3.0, fires and starts again from 0.
    if (triggerTime <= pastTime) {
        pastTime = 0.0f;
        return true;
    }
    return false;
}

bool ForeverBuffEffect::DoEffect(float) {
    if (effectFlag) return false;
    effectFlag = true;
    return true;
}

namespace Utils {

std::shared_ptr<BaseEffect2> CreateEffect(const std::shared_ptr<BattleActor>& actor,
                                          const Config::BaseSkillConfig& row, bool immediately) {
    if (row.EffectID == 0) return nullptr;
    const auto* effectRow = Config::GetConfig<Config::EffectConfig>(row.EffectID);
    if (!effectRow)
        throw std::invalid_argument("CreateEffect: skill " + std::to_string(row.ID) + " names effect " +
                                    std::to_string(row.EffectID) + ", which has no row");
    std::shared_ptr<BaseEffect2> effect;
    switch (effectRow->Kind) {
        case ESkillEffectKind::Stun: effect = std::make_shared<StunEffect>(actor); break;
        case ESkillEffectKind::Prepare:
        case ESkillEffectKind::Aim: effect = std::make_shared<PrepareEffect>(actor); break;
        case ESkillEffectKind::Catch: effect = std::make_shared<RootsEffect>(actor); break;
        default: effect = std::make_shared<DamageAttackEffect2>(actor); break;
    }
    effect->InitConfig(row);
    effect->immediatelyAffect = immediately;
    return effect;
}

}  // namespace Utils

}  // namespace Varnok::Base
