// The records an action travels in: one effect on one receiver (AttackActionData), the effects on
// one receiver and those its attacker takes back because of it (ReceiverActionData), and the whole
// action of one actor with its receivers and summons (BattleAttackInfo). The field applies them
// and each receiver answers with a DamageResult. Summaries inside them are shared, not copied.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "defs/BattleEnums.h"
#include "battle/BuffStruct.h"
#include "battle/SkillEffectInfo.h"
#include "battle/UseCardParam.h"
#include "core/Coordinate.h"

namespace Varnok::Base {

class BattleActor;
class BaseBuff;
class IBuffHolder;

class AttackActionData {
public:
    int32_t HPDamage = 0;  // negative heals
    int32_t BPDamage = 0;
    bool ignoreDefense = false;  // the receiver's Defense flag does not halve the damage
    std::vector<std::shared_ptr<BaseBuff>> attackWithBuffs;
    std::vector<BuffStruct> attackRemoveBuffs;
    bool canMerge = false;
    std::vector<EBattleActionFlag> attackWithFlags;
    bool affectByWeakness = true;
    EDamageType damageType = EDamageType::Normal;
    bool isAttackAction = true;  // dodge, invincibility and under-attack buffs apply

    // With a summary the damages, buffs, removals and flags come from it; the attacker's own action
    // flags are appended last (repeats kept). The attacker may be none.
    AttackActionData(IBuffHolder* attacker, std::shared_ptr<CardEffectSimpleInfo> info, bool ignoreDef);

    void AddFlag(EBattleActionFlag flag);
    bool HasActionFlag(EBattleActionFlag flag) const;
    void SetRemoveBuffs(std::vector<BuffStruct> lst) { attackRemoveBuffs = std::move(lst); }

    int32_t MPChange() const;
    int32_t ElementChange() const;
    // The last summary's weather, 0 without summaries.
    int32_t WeatherReplace() const;
    bool IsCritical() const;
    bool IsEmpty() const;

    void Merge(const AttackActionData& other);

    const std::vector<std::shared_ptr<CardEffectSimpleInfo>>& GetEffectLst() const { return effectLst; }

private:
    std::vector<std::shared_ptr<CardEffectSimpleInfo>> effectLst;
};

class ReceiverActionData {
public:
    std::shared_ptr<BattleActor> receiver;
    std::vector<std::shared_ptr<AttackActionData>> datas;                // applied to the receiver
    std::vector<std::shared_ptr<AttackActionData>> affectSourceDataLst;  // applied back to the attacker

    explicit ReceiverActionData(std::shared_ptr<BattleActor> r) : receiver(std::move(r)) {}

    // A mergeable data joins the first one when that is mergeable too, or goes to the front;
    // any other data is appended.
    void AddActionData(std::shared_ptr<AttackActionData> data);
    void AddActionDatas(const std::vector<std::shared_ptr<AttackActionData>>& lst);
    void AddAffectSourceActionData(std::shared_ptr<AttackActionData> data) {
        affectSourceDataLst.push_back(std::move(data));
    }
};

struct SummonData {
    std::shared_ptr<BattleActor> summon;
    Coordinate coord;

    SummonData() = default;
    SummonData(std::shared_ptr<BattleActor> actor, Coordinate cell) : summon(std::move(actor)), coord(cell) {}
};

struct DamageResult {
    bool hitFlag = false;
    int32_t hpChanged = 0;      // asked for; negative for damage
    int32_t bpChanged = 0;
    int32_t shieldChanged = 0;  // minus the shield points used
};

class BattleAttackInfo {
public:
    int32_t actionId = 0;
    std::shared_ptr<BattleActor> attacker;
    std::shared_ptr<BattleActor> originTarget;
    std::vector<std::shared_ptr<ReceiverActionData>> receiverDatas;
    std::vector<SummonData> summonDatas;
    bool ignoreCounterAttack = false;
    int32_t sourceCardId = 0;  // -1 for a passive skill at entry
    std::string animationState;
    bool isNormalAction = false;
    bool isMagic = false;
    std::shared_ptr<UseCardParam> extraParam;
    bool isAttackAction = true;
    bool isIgnoreDodge = false;
    int32_t level = 1;

    BattleAttackInfo(std::shared_ptr<BattleActor> who, int32_t cardId, std::string animation, bool magic,
                     bool ignoreCounter)
        : attacker(std::move(who)),
          ignoreCounterAttack(ignoreCounter),
          sourceCardId(cardId),
          animationState(std::move(animation)),
          isMagic(magic) {}
    // The time-driven effects' form: the attack value and the healing flag are not kept.
    BattleAttackInfo(std::shared_ptr<BattleActor> who, int32_t /*attack*/, bool /*healing*/, bool ignoreCounter)
        : attacker(std::move(who)), ignoreCounterAttack(ignoreCounter) {}

    void AddReceiverData(const std::vector<std::shared_ptr<ReceiverActionData>>& lst) {
        receiverDatas.insert(receiverDatas.end(), lst.begin(), lst.end());
    }
    void Merge(const BattleAttackInfo& other) { AddReceiverData(other.receiverDatas); }
    void AddSummonData(const std::vector<SummonData>& lst) {
        summonDatas.insert(summonDatas.end(), lst.begin(), lst.end());
    }
    void AddReceivers(const std::shared_ptr<BattleActor>& /*actor*/, int32_t /*attack*/) {}
};

// The value a dynamic skill parameter yields (Utils::GetDynamicParamResult).
struct DynamicParamResult {
    int32_t ExBuffDuration = 0;
    float BuffDurationFactor = 1.0f;
    int32_t Damage = 0;
    int32_t BPDamage = 0;
    int32_t MPChange = 0;
    float DamageRate = 1.0f;
    float ExtraCriticalRate = 0.0f;
};

namespace Utils {

// damage + attack x attackToDamage, the product in single precision truncated toward zero.
int32_t CalcDamage(int32_t damage, float attackToDamage, int32_t attack);
// The folded damage unchanged when friendly; else DamageRate x (folded + dynamic), truncated.
int32_t CalcFinalDamage(const SkillEffectInfo& info, const BattleActor* attacker, const DynamicParamResult& p,
                        bool friendly);
// The folded BP damage unchanged when friendly; else folded + dynamic.
int32_t CalcFinalBPDamage(const SkillEffectInfo& info, const BattleActor* attacker, const DynamicParamResult& p,
                          bool friendly);

}  // namespace Utils

}  // namespace Varnok::Base
