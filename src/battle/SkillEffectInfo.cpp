/*
 * Turns a summary into a critical hit, scaling its own damage before the critical summary is added
 * unscaled.
 */
#include "battle/SkillEffectInfo.h"

#include "battle/BattleActor.h"

namespace Varnok::Base {

void CardEffectSimpleInfo::CriticalEffect(const CardEffectSimpleInfo& critical, const BattleActor& actor) {
    isCritical = true;
    // Damage 15 at a factor of 1.5 becomes 22; zero and healing (negative) stay as they are.
    if (damage > 0) damage = static_cast<int32_t>(actor.CriticalEffect() * static_cast<float>(damage));
    Merge(critical);
}

}  // namespace Varnok::Base
