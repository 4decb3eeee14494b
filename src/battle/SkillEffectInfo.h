// The summaries a skill's configured effects fold into: the totals of one effect list
// (SkillEffectInfo) and the finished summary of one skill on one target (CardEffectSimpleInfo),
// which an attack's action record is made from and which the card preview shows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "defs/BattleEnums.h"
#include "battle/BuffStruct.h"

namespace Varnok::Base {

class BaseBuff;
class BattleActor;

struct SkillEffectInfo {
    int32_t Damage = 0;
    int32_t BPDamage = 0;
    int32_t WeatherReplace = 0;
    int32_t ElementChange = 0;
    int32_t MPChange = 0;
    std::vector<EBattleActionFlag> _actionFlags;
    std::vector<BuffStruct> _addBuffEffects;
    std::vector<BuffStruct> _removeBuffEffects;
    std::vector<BuffStruct> _addFloorBuffEffects;
    std::vector<BuffStruct> _removeFloorBuffEffects;
};

struct CardEffectSimpleInfo {
    int32_t damage = 0;  // negative heals
    bool isMagic = false;
    int32_t bpDamage = 0;
    std::vector<std::shared_ptr<BaseBuff>> addBuffs;  // ready-made buffs
    std::vector<BuffStruct> removeBuffs;
    std::vector<EBattleActionFlag> actionFlags;
    int32_t elementChange = 0;
    int32_t weatherReplace = 0;  // weather row id, 0 = none
    int32_t mpchange = 0;
    float extraCritical = 0.0f;
    bool isCritical = false;

    void SetBaseDamage(int32_t dmg, int32_t bp) {
        damage = dmg;
        bpDamage = bp;
    }
    // Sums the numbers (the weather ids too) and appends the lists; isMagic, extraCritical and
    // isCritical stay this summary's.
    void Merge(const CardEffectSimpleInfo& other) {
        damage += other.damage;
        bpDamage += other.bpDamage;
        elementChange += other.elementChange;
        weatherReplace += other.weatherReplace;
        mpchange += other.mpchange;
        addBuffs.insert(addBuffs.end(), other.addBuffs.begin(), other.addBuffs.end());
        removeBuffs.insert(removeBuffs.end(), other.removeBuffs.begin(), other.removeBuffs.end());
        actionFlags.insert(actionFlags.end(), other.actionFlags.begin(), other.actionFlags.end());
    }
    // Turns this target summary into a critical hit of the actor: a positive damage is multiplied
    // by the actor's critical effect (truncated), then the skill's critical summary is merged in.
    void CriticalEffect(const CardEffectSimpleInfo& critical, const BattleActor& actor);
};

}  // namespace Varnok::Base
