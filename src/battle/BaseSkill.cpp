/*
 * Carries a skill from its row to a filled attack record. SetConfig must come before any use,
 * since it makes the effect that DoSkill and the preview work through. The aim in
 * targetSelectResult decides whether the running field is asked for actors or for cells; the
 * effect turns these into records, which are copied out before the effect is emptied. The effect
 * is kept between uses, while its targets, records and dynamic parameter last for one use.
 */
#include "battle/BaseSkill.h"

#include <stdexcept>

#include "battle/AttackRecords.h"
#include "battle/BattleActor.h"
#include "battle/ISkillField.h"

namespace Varnok::Base {

void BaseSkill::SetConfig(const Config::SkillConfig& cfg, int32_t level) {
    skillConfig = &cfg;
    skillId = cfg.ID;
    // Only the first call makes the effect. A later call changes the row, id and script name but
    // leaves the effect and its level as they were. The acting actor must be set by then, since
    // the effect is tied to it here.
    if (!effect) {
        effect = Utils::CreateActionEffect(GetSelf(), cfg);
        effect->level = level;
    }
    customLua = cfg.customLua;
}

bool BaseSkill::DoSkill(BattleAttackInfo& attackInfo) {
    if (!effect) throw std::logic_error("skill " + std::to_string(skillId) + " is used before it is set up");
    // Once the attack record holds what the use made (or the use failed in a script), the effect
    // lets go of it and of its targets: the actor caches this skill, so anything kept here would
    // keep other actors (and, through the buffs the effect made, the effect itself) alive after
    // the battle.
    struct LetGo {
        BaseEffect& effect;
        ~LetGo() {
            effect.SetTargets({});
            effect.SetTargetPosLst({});
            effect.CleanReceiverActionData();
            effect.CleanSummonData();
            effect.SetDynamicParam(nullptr);
        }
    } letGo{*effect};
    effect->SetDynamicParam(attackInfo.extraParam);
    // The aim's isPos flag opens one of the two branches: ChooseTargets gives nothing for a cell
    // aim, GetTargetPosLst nothing for an actor aim. With no aim both are skipped, the record
    // stays as it came, and the answer is still true.
    if (auto targets = ChooseTargets(); !targets.empty()) {
        effect->SetTargets(std::move(targets));
        effect->CleanReceiverActionData();
        effect->DoEffect();
        attackInfo.AddReceiverData(effect->GetReceiverActionDatas());
    }
    effect->SetDynamicParam(attackInfo.extraParam);
    if (auto cells = GetTargetPosLst(); !cells.empty()) {
        effect->SetTargetPosLst(std::move(cells));
        effect->CleanSummonData();
        effect->DoEffect();
        attackInfo.AddSummonData(effect->GetSummonDataLst());
    }
    return true;
}

std::vector<BaseSkill::ActorPtr> BaseSkill::ChooseTargets() {
    if (!targetSelectResult || targetSelectResult->isPos) return {};
    return ISkillField::Running().ChooseTargets(targetSelectResult, targetData, GetSelf());
}

std::vector<Coordinate> BaseSkill::GetTargetPosLst() {
    if (!targetSelectResult || !targetSelectResult->isPos) return {};
    return ISkillField::Running().GetTargetPosLst(targetSelectResult, targetData, GetSelf());
}

std::vector<BaseSkill::ActorPtr> BaseSkill::GetImpale(const ActorPtr& receiver) const {
    IBattleFieldContext* field = IBattleFieldContext::Current();
    if (!field || !receiver) return {};
    return field->GetActorImpale(receiver, false);
}

void BaseSkill::SetForceFriendly(bool value) {
    if (effect) effect->forceFriendly = value;
}

CardEffectSimpleInfo BaseSkill::GetCardEffectSimpleInfo(const ActorPtr& target) {
    if (!effect) throw std::logic_error("skill " + std::to_string(skillId) + " is used before it is set up");
    // The script is read from the row resolved at the effect's level, which may belong to another
    // skill, so it can differ from this skill's own customLua.
    const std::string& script = effect->GetOverrideSkillConfig().customLua;
    if (!script.empty()) return Utils::GetCustomLuaInfo(GetSelf(), target, script);
    return effect->GetSimpleInfo(target, ESkillInfoGroupType::Target);
}

namespace Utils {

std::shared_ptr<IActorSkill> MakeBaseSkill(EActorSkillKind kind, const std::shared_ptr<BattleActor>& self,
                                           const Config::SkillConfig& row, int32_t level) {
    std::shared_ptr<BaseSkill> skill;
    if (kind == EActorSkillKind::Passive) skill = std::make_shared<PassiveSkill>(self);
    else skill = std::make_shared<AttackSkill>(self);
    skill->SetConfig(row, level);
    return skill;
}

}  // namespace Utils

}  // namespace Varnok::Base
