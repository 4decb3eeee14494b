/*
 * Turns a skill row into the records that the field applies. CreateActionEffect picks the effect
 * class and binds the actor and the row; DoEffect then fills receiverActionDatas, one record per
 * target, or summonDataLst, one per cell. For a target, GetSkillConfigEffectInfo folds the row's
 * entries into totals, GetSimpleInfo applies the dynamic parameter and the user's attributes, and
 * GenerateReceiverActionData adds the critical and the effects on the attacker. Critical rolls
 * draw from the battle's synchronized generator, so the number and order of draws matter.
 */
#include "battle/BaseEffect.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "battle/BaseBuff.h"
#include "battle/BattleActor.h"
#include "battle/DynamicParam.h"
#include "battle/ISkillField.h"
#include "battle/TriggerBuff.h"
#include "config/BuffConfig.h"
#include "config/SkillLevelUpConfig.h"
#include "battle/LuaCore.h"

namespace Varnok::Base {

namespace {

// The side of a cell: the attacker's cells have negative x.
EBattleTeamType SideOfCell(Coordinate cell) {
    // Column 0 counts as the defender's.
    return cell.x < 0 ? EBattleTeamType::Attacker : EBattleTeamType::Defender;
}

}  // namespace

// ---- BattleAction ----

std::vector<BattleAction::ActorPtr> BattleAction::GetActorRow(const ActorPtr& target) const {
    // Asks for the current field and gives an empty row when there is none, while the helpers
    // below go straight to the running skill field.
    IBattleFieldContext* field = IBattleFieldContext::Current();
    if (!field || !target) return {};
    return field->GetActorRow(target, true);
}

std::vector<BattleAction::ActorPtr> BattleAction::GetSelfArea(const ActorPtr& actor) const {
    return ISkillField::Running().GetSelfArea(actor);
}

std::vector<BattleAction::ActorPtr> BattleAction::GetSelfTeam(const ActorPtr& actor) const {
    return ISkillField::Running().GetSelfTeam(actor);
}

std::vector<BattleAction::ActorPtr> BattleAction::GetEnemyTeam(const ActorPtr& actor) const {
    return ISkillField::Running().GetEnemyTeam(actor);
}

std::vector<BattleAction::ActorPtr> BattleAction::GetCross(const ActorPtr& actor) const {
    return ISkillField::Running().GetActorCross(actor, true);
}

// The enemies are those of the acting actor, whatever side the cell is on. The range is inclusive
// and counted in steps along the axes: range 1 takes the cell itself and its four direct
// neighbours.
std::vector<BattleAction::ActorPtr> BattleAction::GetEnemyAround(Coordinate cell, int32_t range) const {
    std::vector<ActorPtr> out;
    const ActorPtr self = GetSelf();
    if (!self) return out;
    for (const ActorPtr& actor : ISkillField::Running().GetEnemyTeam(self))
        if (Utils::CalcDistance(actor->Coord, cell) <= range) out.push_back(actor);
    return out;
}

// ---- BaseEffect ----

void BaseEffect::InitConfig(const Config::BaseSkillConfig& config) {
    // Keeps a pointer to the row, not a copy, so the row must outlive the effect.
    cfg = &config;
    skillId = config.ID;
    summonId = config.SummonId;
}

// Remembers the override row together with the skill id and level it was found for, so a change of
// either leads to a new lookup. The fallback to the bound row is not remembered, and the lookup is
// tried again on the next call.
const Config::BaseSkillConfig& BaseEffect::GetOverrideSkillConfig() const {
    if (_resolvedRow && _resolvedSkillId == skillId && _resolvedLevel == level) return *_resolvedRow;
    if (const Config::SkillConfig* row = Config::SkillLevelUpConfigManager::GetSkillConfigOverride(skillId, level)) {
        _resolvedRow = row;
        _resolvedSkillId = skillId;
        _resolvedLevel = level;
        return *row;
    }
    if (!cfg) throw std::runtime_error("skill " + std::to_string(skillId) + " has no row");
    return *cfg;
}

// Resolved once and then kept, so skill id and level must be final before the first call. The list
// is built in a local first: an exception halfway leaves nothing marked as built.
const std::vector<Config::BaseSkillEffect>& BaseEffect::GetEffectLst() {
    if (overrideEffectLstBuilt) return overrideEffectLst;
    const auto& entries = GetOverrideSkillConfig().EffectList;
    std::vector<Config::BaseSkillEffect> resolved;
    resolved.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        resolved.push_back(Config::SkillLevelUpConfigManager::GetSkillEffectOverride(
            skillId, level, static_cast<int32_t>(i), entries[i]));
    overrideEffectLst = std::move(resolved);
    overrideEffectLstBuilt = true;
    return overrideEffectLst;
}

// Folds the entries in order into one set of totals. Damage, BP, MP and element amounts add up,
// while a later weather entry replaces an earlier one. The attribute share is truncated entry by
// entry: two Damage entries with value 0, factor 0.5 and an ability of 15 give 7 + 7 = 14, not 15.
SkillEffectInfo BaseEffect::GetSkillConfigEffectInfo(const std::vector<Config::BaseSkillEffect>& entries) const {
    const ActorPtr self = GetSelf();
    if (!self) throw std::logic_error("skill effect " + std::to_string(skillId) + " has no acting actor");
    SkillEffectInfo info;
    for (const Config::BaseSkillEffect& e : entries) {
        const int32_t ability = self->GetAbility(e.relativeAttr);
        const int32_t layers = e.GetDuration(ability);
        switch (e.type) {
            case EBaseSkillEffectType::Damage:
                info.Damage = Utils::CalcDamage(info.Damage + e.value, e.valueFloat, ability);
                break;
            case EBaseSkillEffectType::BPDamage:
                info.BPDamage = Utils::CalcDamage(info.BPDamage + e.value, e.valueFloat, ability);
                break;
            case EBaseSkillEffectType::AddBuff: info._addBuffEffects.emplace_back(e.key, layers, e); break;
            case EBaseSkillEffectType::RemoveBuff:
            case EBaseSkillEffectType::RemoveFloorBuff:
                // A floor removal takes the layers off the target's own buff, like any removal.
                info._removeBuffEffects.emplace_back(e.key, layers, e);
                break;
            case EBaseSkillEffectType::MPChange: info.MPChange += e.value; break;
            case EBaseSkillEffectType::AddTrigger:
                // Every trigger is made from the one trigger buff row; its settings travel in the entry.
                info._addBuffEffects.emplace_back(-1, 1, e);
                break;
            case EBaseSkillEffectType::AddActionFlag:
                info._actionFlags.push_back(static_cast<EBattleActionFlag>(e.key));
                break;
            case EBaseSkillEffectType::AddFloorBuff: info._addFloorBuffEffects.emplace_back(e.key, layers, e); break;
            case EBaseSkillEffectType::WeatherReplace: info.WeatherReplace = e.value; break;
            case EBaseSkillEffectType::ElementChange: info.ElementChange += e.value; break;
            case EBaseSkillEffectType::Heal:
                // Healing is negative damage in the same total, so both kinds in one list offset
                // each other. With 17 so far, a heal of value 5, factor 0.5 and ability 15 leaves
                // 17 - 5 - 7 = 5. The flag is added once however many heals there are.
                info.Damage = Utils::CalcDamage(info.Damage - e.value, -e.valueFloat, ability);
                if (std::find(info._actionFlags.begin(), info._actionFlags.end(), EBattleActionFlag::HealFlag) ==
                    info._actionFlags.end())
                    info._actionFlags.push_back(EBattleActionFlag::HealFlag);
                break;
            default: break;
        }
    }
    return info;
}

// Makes the real buffs from the folded records. The effect passes itself on as their source
// through shared_from_this, so it must be owned by a shared_ptr, as CreateActionEffect ensures.
void BaseEffect::GetAddBuffLst(std::vector<std::shared_ptr<BaseBuff>>& out, const std::vector<BuffStruct>& records,
                               const DynamicParamResult& p) {
    for (const BuffStruct& record : records) {
        // The factor scales the record's layers, truncated, and the extra layers come on top
        // unscaled: 3 layers with factor 1.5 and 1 extra give 1 + 4 = 5. A total of 0 or less
        // makes no buff.
        const int32_t layers =
            p.ExBuffDuration + static_cast<int32_t>(p.BuffDurationFactor * static_cast<float>(record.duration));
        if (layers <= 0) continue;
        auto buff = Utils::GetBuff(record.buffId, layers, shared_from_this());
        // The shared trigger row says nothing of this skill's settings, so the listener is set up
        // from the entry, whose key holds the trigger type.
        if (auto trigger = std::dynamic_pointer_cast<TriggerBuff>(buff); trigger && record.skillEffect) {
            const Config::BaseSkillEffect& entry = *record.skillEffect;
            trigger->InitListener(static_cast<ETriggerType>(entry.key), entry);
            trigger->addbuffStruct = entry;
        }
        out.push_back(std::move(buff));
    }
}

// Works out one of the row's three entry lists for a target. Only the Target list goes through the
// entry-by-entry level overrides; the other two are read from the resolved row. The friendly flag
// decides below whether rates and BP bonuses apply.
CardEffectSimpleInfo BaseEffect::GetSimpleInfo(const ActorPtr& target, ESkillInfoGroupType group) {
    const Config::BaseSkillConfig& row = GetOverrideSkillConfig();
    const std::vector<Config::BaseSkillEffect>* entries = nullptr;
    ESkillEffectParamType paramType = ESkillEffectParamType::None;
    const Config::BaseSkillEffect* paramEntry = nullptr;
    bool friendly = false;
    switch (group) {
        case ESkillInfoGroupType::Target:
            entries = &GetEffectLst();
            paramType = row.ParamType;
            paramEntry = &row.ParamSkillEffect;
            friendly = row.skillFriendly || forceFriendly;
            break;
        case ESkillInfoGroupType::CriticalTarget:
            entries = &row.criticalEffectList;
            paramType = row.criticalParamType;
            paramEntry = &row.criticalParamSkillEffect;
            friendly = row.criticalSkillFriendly || forceFriendly;
            break;
        case ESkillInfoGroupType::Source:
            entries = &row.affectSourceEffectList;
            paramType = row.affectSourceParamType;
            paramEntry = &row.affectSourceParamSkillEffect;
            // The reverse of the other groups: effects on the attacker count as friendly unless
            // the row says otherwise.
            friendly = !row.affectSourceUnfriendly || forceFriendly;
            break;
    }
    if (!entries) throw std::invalid_argument("GetSimpleInfo: unknown group");

    SkillEffectInfo info = GetSkillConfigEffectInfo(*entries);
    const ActorPtr self = GetSelf();
    const DynamicParamResult p = Utils::GetDynamicParamResult(paramType, *paramEntry, self, target, extraParam);

    CardEffectSimpleInfo summary;
    if (!info._addBuffEffects.empty()) GetAddBuffLst(summary.addBuffs, info._addBuffEffects, p);
    // A factor of 0 leaves removals at their full count instead of cancelling them. ExBuffDuration
    // is not added to removals.
    if (p.BuffDurationFactor != 0.0f)
        for (BuffStruct& removal : info._removeBuffEffects)
            removal.duration = static_cast<int32_t>(p.BuffDurationFactor * static_cast<float>(removal.duration));

    summary.damage = Utils::CalcFinalDamage(info, self.get(), p, friendly);
    summary.bpDamage = Utils::CalcFinalBPDamage(info, self.get(), p, friendly);
    summary.removeBuffs = std::move(info._removeBuffEffects);
    summary.elementChange = info.ElementChange;
    summary.weatherReplace = info.WeatherReplace;
    summary.actionFlags = std::move(info._actionFlags);
    summary.mpchange = info.MPChange + p.MPChange;
    summary.extraCritical = p.ExtraCriticalRate;

    const BattleAttribute& attr = self->battleAttr;
    // The flat attribute touches only real damage, so healing and zero stay as they are. The floor
    // keeps a negative attribute from turning damage into healing: 5 with -8 gives 0, not -3.
    if (summary.damage > 0)
        summary.damage = std::max(0, summary.damage + attr.GetBattleAttribute(EBattleAttribute::Damage));
    // Added even when the skill's own BP damage is 0.
    if (!friendly) summary.bpDamage += attr.GetBattleAttribute(EBattleAttribute::BPAttackOnce);
    return summary;
}

// ---- DamageAttackEffect ----

bool DamageAttackEffect::DoEffect() {
    // Starts from an empty list, so a repeated run does not keep old records. Targets are handled
    // in order, each with its own random draw, so reordering them would change which one gets a
    // critical.
    receiverActionDatas = {};
    for (const ActorPtr& target : _targets) receiverActionDatas.push_back(GenerateReceiverActionData(target));
    return true;
}

// Makes the summary for the target first, then the critical, then the buff scaling, and last the
// separate record for the attacker.
std::shared_ptr<ReceiverActionData> DamageAttackEffect::GenerateReceiverActionData(const ActorPtr& target) {
    auto receiver = std::make_shared<ReceiverActionData>(target);
    const Config::BaseSkillConfig& row = GetOverrideSkillConfig();
    const ActorPtr self = GetSelf();
    if (!self) throw std::logic_error("skill effect " + std::to_string(skillId) + " has no acting actor");

    // A custom script replaces the Target summary as a whole, so the attribute bonuses of
    // GetSimpleInfo are not added to it. The critical and the attacker's part still come from the
    // row.
    auto summary = std::make_shared<CardEffectSimpleInfo>(
        row.customLua.empty() ? GetSimpleInfo(target, ESkillInfoGroupType::Target)
                              : Utils::GetCustomLuaInfo(self, target, row.customLua));
    // A skill with no critical entries and no critical parameter has a critical summary that makes
    // nothing and reads only the user's attributes: it is worked out when a critical uses it.
    // Any other is made here as before (its buffs are made whether or not the critical comes).
    const bool plainCritical =
        row.criticalEffectList.empty() && row.criticalParamType == ESkillEffectParamType::None;
    std::optional<CardEffectSimpleInfo> critical;
    if (!plainCritical) critical = GetSimpleInfo(target, ESkillInfoGroupType::CriticalTarget);

    // Drawn for every target, whether or not a critical could change anything: replays depend on it.
    const float chance = summary->extraCritical + self->GetCriticalChance(row.criticalChance);
    const bool roll = IBattleField::Running().GetSyncRandom().GetRandomBool(chance);
    // Without critical entries a successful roll matters only for positive damage, so a plain heal
    // stays as it was.
    if (roll && (!row.criticalEffectList.empty() || summary->damage > 0)) {
        if (!critical) critical = GetSimpleInfo(target, ESkillInfoGroupType::CriticalTarget);
        summary->CriticalEffect(*critical, *self);
    }

    // Must follow the critical step, so that it covers the buffs in the final summary, and must
    // run once, because it multiplies the layers in place.
    FixedBuffTypeSpAttr(*summary);
    receiver->AddActionData(std::make_shared<AttackActionData>(self.get(), summary, row.IgnoreBlock));

    // One such record is made per target, so a skill that hits three targets gives its attacker
    // three.
    auto source = std::make_shared<CardEffectSimpleInfo>(GetSimpleInfo(target, ESkillInfoGroupType::Source));
    receiver->AddAffectSourceActionData(std::make_shared<AttackActionData>(self.get(), source, true));
    return receiver;
}

// Stretches the buffs of MoveDamage (28) and ActionDamage (29) by a percentage of the user's. With
// an attribute of 50, 3 layers become 1.5 x 3 = 4.5, truncated to 4. An attribute of 0 or less
// changes nothing.
void DamageAttackEffect::FixedBuffTypeSpAttr(CardEffectSimpleInfo& summary) const {
    const ActorPtr self = GetSelf();
    if (!self) return;
    for (const auto& buff : summary.addBuffs) {
        ESpecialAttribute attr = ESpecialAttribute::None;
        if (buff->buffId == 28) attr = ESpecialAttribute::ExtraMoveDamageRate;
        else if (buff->buffId == 29) attr = ESpecialAttribute::ExtraActionDamageRate;
        else continue;
        const float x = self->battleAttr.GetSpecialAttribute(attr) / 100.0f;
        if (x > 0.0f) buff->duration = static_cast<int32_t>((x + 1.0f) * static_cast<float>(buff->duration));
    }
}

// ---- SummonEffect ----

bool SummonEffect::DoEffect() {
    summonDataLst = {};
    for (const Coordinate& cell : _targetPosLst) {
        // The unit's side follows from its cell, not from the caster: a cell with x = -2 gives an
        // attacker's unit whoever uses the skill.
        ActorPtr unit = ISkillField::Running().MakeSummonActor(summonId, cell, SideOfCell(cell));
        summonDataLst.emplace_back(std::move(unit), cell);
    }
    return true;
}

// ---- helpers ----

namespace Utils {

// Steps along both axes without diagonals: from (-1, 2) to (2, 0) is 3 + 2 = 5.
int32_t CalcDistance(Coordinate a, Coordinate b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// Any nonzero SummonId gives a pure summon: SummonEffect's DoEffect makes units and does not read
// the row's effect entries.
std::shared_ptr<BaseEffect> CreateActionEffect(const std::shared_ptr<BattleActor>& actor,
                                               const Config::BaseSkillConfig& cfg) {
    std::shared_ptr<BaseEffect> effect;
    if (cfg.SummonId != 0) effect = std::make_shared<SummonEffect>();
    else effect = std::make_shared<DamageAttackEffect>();
    effect->InitActor(actor);
    effect->InitConfig(cfg);
    return effect;
}

CardEffectSimpleInfo GetCustomLuaInfo(const std::shared_ptr<BattleActor>& actor,
                                      const std::shared_ptr<BattleActor>& target, const std::string& script) {
    LuaCore& host = LuaCore::Instance();
    host.DoLua("battle." + script);
    // The two sides are passed by guid, with an empty one for an absent actor or target.
    return host.GetDelegate()(actor ? actor->guid : std::string(), target ? target->guid : std::string());
}

}  // namespace Utils

}  // namespace Varnok::Base
