/*
 * Builds the records of what an attack does to its receiver, and works out the damage numbers. A
 * record copies damage, buffs and flags out of one effect but keeps the effect itself too, and the
 * MP, element, weather and critical queries are answered from those kept effects. Merging
 * therefore adds up the copied fields and appends the effects, after which the queries cover both
 * records. The receiver's list relies on this to fold mergeable records into a single one at its
 * front.
 */
#include "battle/AttackRecords.h"

#include <algorithm>

#include "battle/BattleAttribute.h"
#include "battle/IBuffHolder.h"
#include "config/BuffConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Base {

std::string BuffStruct::GetBuffName() const {
    const auto* row = Config::GetConfig<Config::BuffConfig>(buffId);
    return row ? row->GetBuffName() : std::string();
}

// Either pointer may be null: without info the record has no effect or damage of its own, and
// without an attacker it gains no owned flags.
AttackActionData::AttackActionData(IBuffHolder* attacker, std::shared_ptr<CardEffectSimpleInfo> info,
                                   bool ignoreDef)
    : ignoreDefense(ignoreDef) {
    if (info) {
        HPDamage = info->damage;
        BPDamage = info->bpDamage;
        attackWithBuffs = info->addBuffs;
        for (EBattleActionFlag flag : info->actionFlags) AddFlag(flag);
        attackRemoveBuffs = info->removeBuffs;
        // Moved last, because info is null afterwards and the lines above still read from it.
        effectLst.push_back(std::move(info));
    }
    canMerge = false;
    if (attacker) {
        for (EBattleActionFlag flag : attacker->GetBattleAttr().GetOwnedActionFlagLst())
            attackWithFlags.push_back(flag);
    }
}

void AttackActionData::AddFlag(EBattleActionFlag flag) {
    if (!HasActionFlag(flag)) attackWithFlags.push_back(flag);
}

bool AttackActionData::HasActionFlag(EBattleActionFlag flag) const {
    return std::find(attackWithFlags.begin(), attackWithFlags.end(), flag) != attackWithFlags.end();
}

int32_t AttackActionData::MPChange() const {
    int32_t sum = 0;
    for (const auto& e : effectLst) sum += e->mpchange;
    return sum;
}

int32_t AttackActionData::ElementChange() const {
    int32_t sum = 0;
    for (const auto& e : effectLst) sum += e->elementChange;
    return sum;
}

// The last effect decides, even if its value is 0, so after a merge the record merged in last has
// its say.
int32_t AttackActionData::WeatherReplace() const { return effectLst.empty() ? 0 : effectLst.back()->weatherReplace; }

bool AttackActionData::IsCritical() const {
    return std::any_of(effectLst.begin(), effectLst.end(), [](const auto& e) { return e->isCritical; });
}

// Changes are tested as sums, so effects of +2 and -2 MP count as no change. Critical hits and
// ignoreDefense don't make a record non-empty.
bool AttackActionData::IsEmpty() const {
    return HPDamage == 0 && BPDamage == 0 && attackWithBuffs.empty() && attackRemoveBuffs.empty() &&
           attackWithFlags.empty() && WeatherReplace() == 0 && ElementChange() == 0 && MPChange() == 0;
}

void AttackActionData::Merge(const AttackActionData& other) {
    HPDamage += other.HPDamage;
    BPDamage += other.BPDamage;
    ignoreDefense = ignoreDefense || other.ignoreDefense;
    attackWithBuffs.insert(attackWithBuffs.end(), other.attackWithBuffs.begin(), other.attackWithBuffs.end());
    attackRemoveBuffs.insert(attackRemoveBuffs.end(), other.attackRemoveBuffs.begin(), other.attackRemoveBuffs.end());
    effectLst.insert(effectLst.end(), other.effectLst.begin(), other.effectLst.end());
    for (EBattleActionFlag flag : other.attackWithFlags) AddFlag(flag);
}

// data must not be null. A mergeable record goes to the front or into the one already there;
// others keep their order of arrival. Adding A (not mergeable), then M and N (both mergeable)
// gives [A], [M, A], then [M, A] with N's values added to M. M is changed in place, so whoever
// else holds it sees the sum.
void ReceiverActionData::AddActionData(std::shared_ptr<AttackActionData> data) {
    if (!datas.empty() && data->canMerge) {
        if (datas.front()->canMerge)
            datas.front()->Merge(*data);
        else
            datas.insert(datas.begin(), std::move(data));
        return;
    }
    datas.push_back(std::move(data));
}

void ReceiverActionData::AddActionDatas(const std::vector<std::shared_ptr<AttackActionData>>& lst) {
    for (const auto& d : lst) AddActionData(d);
}

namespace Utils {

int32_t CalcDamage(int32_t damage, float attackToDamage, int32_t attack) {
    return damage + static_cast<int32_t>(static_cast<float>(attack) * attackToDamage);
}

int32_t CalcFinalDamage(const SkillEffectInfo& info, const BattleActor* /*attacker*/, const DynamicParamResult& p,
                        bool friendly) {
    // A friendly effect takes the configured value alone, without bonus or rate. Otherwise the
    // rate covers the bonus too: (10 + 3) * 1.5 = 19.5, cut to 19.
    if (friendly) return info.Damage;
    return static_cast<int32_t>(p.DamageRate * static_cast<float>(info.Damage + p.Damage));
}

int32_t CalcFinalBPDamage(const SkillEffectInfo& info, const BattleActor* /*attacker*/, const DynamicParamResult& p,
                          bool friendly) {
    if (friendly) return info.BPDamage;
    return info.BPDamage + p.BPDamage;
}

}  // namespace Utils

}  // namespace Varnok::Base
