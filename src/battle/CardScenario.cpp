/*
 * Carries out a played card as an ordered list of actor steps. Each step builds an attack record
 * from its source's skill, has the source apply it, then lets the record decide what follows: a
 * counter card, a kill card, the critical and heal callbacks. That record is what a step's methods
 * share, so SelectTarget has to come before DoAction, which does nothing without it. The steps of
 * one card also share the owner's scriptFailed flag, so one failing script stops the selections
 * after it. Start and end notices and follow-up operations go through the running battle field.
 */
#include "battle/CardScenario.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BattleActor.h"
#include "battle/Card.h"
#include "battle/LuaCore.h"
#include "units/Creature.h"
#include "battle/PlayerOperation.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/SkillConfig.h"

namespace Varnok::Base {

// ---- BattleCardScenario ----

BattleCardScenario::BattleCardScenario(std::shared_ptr<BattleActor> who, std::shared_ptr<Card> playedCard,
                                       bool printCard, std::shared_ptr<PlayerOperation> op)
    : actor(std::move(who)), isPrintCard(printCard), card(std::move(playedCard)), operation(std::move(op)) {
    // With no current battle the id stays at its default 0 instead of failing.
    if (IBattleField* field = IBattleField::Current()) id = field->NextScenarioId();
    if (operation) {
        useCardIndex = operation->cardIndex;
        sourceSkillId = operation->sourceSkillId;
    }
}

// The flag is worked out once, from the card and isPrintCard as they are now; changing either
// after a step was added does not reach that step.
void BattleCardScenario::AddActorScenario(const std::shared_ptr<BattleActorScenario>& step) {
    step->isNormalAction = Utils::IsNormalAction(*this);
    actorScenarios.push_back(step);
}

void BattleCardScenario::DoLogicScenarioStart() { IBattleField::Running().DoScenarioCardStart(shared_from_this()); }

void BattleCardScenario::DoLogicScenarioEnd() { IBattleField::Running().DoScenarioCardEnd(shared_from_this()); }

// Plays from the live list. The count taken at the start keeps steps appended on the way from
// being played, and the second bound stops the loop if the list shrinks: with three steps, one of
// them removed during i = 1, the size is 2 and i = 2 is not reached.
void BattleCardScenario::QuickEffect() {
    DoLogicScenarioStart();
    const std::size_t count = actorScenarios.size();
    for (std::size_t i = 0; i < count && i < actorScenarios.size(); ++i) {
        // The copied pointer keeps the step alive even if its slot in the list is removed while it
        // acts.
        const auto step = actorScenarios[i];
        step->SelectTarget();
        step->DoAction();
    }
}

void BattleCardScenario::ApplyEffect() {
    // Works on a snapshot, so unlike in QuickEffect a step taken off the list midway is still
    // played here.
    const auto steps = actorScenarios;
    for (const auto& step : steps) {
        step->SelectTarget();
        step->DoAction();
        step->ActorScenarioEnd();
    }
}

void BattleCardScenario::DoLogicScenario() {
    DoLogicScenarioStart();
    ApplyEffect();
    DoLogicScenarioEnd();
}

// ---- BattleActorScenario ----

namespace {

// The skill is cached by its actor and the selection holds the target: once the skill has filled
// its record, letting go of the selection keeps two actors aiming at each other from holding each
// other for good. Every use aims the skill afresh.
void ReleaseTargets(IActorSkill& skill) { skill.targetSelectResult.reset(); }

}  // namespace

BattleActorScenario::BattleActorScenario(std::shared_ptr<BattleActor> instigatorActor,
                                         std::shared_ptr<BattleActor> sourceActor,
                                         const std::shared_ptr<BattleCardScenario>& owner)
    : source(std::move(sourceActor)), instigator(std::move(instigatorActor)), cardScenario(owner) {
    if (IBattleField* field = IBattleField::Current()) id = field->NextBattleActionId();
}

// The skill object is shared through the source's cache, so both aim fields are overwritten for
// every use; what an earlier step left there must not leak in. Needs a source, which SelectTarget
// checks first.
std::shared_ptr<IActorSkill> BattleActorScenario::GetAttackEffect(int32_t skillId, int32_t skillLevel) {
    auto skill = source->GetSkill(skillId, skillLevel);
    skill->targetData = targetData;
    skill->targetSelectResult = targetSelectResult;
    return skill;
}

void BattleActorScenario::SelectTarget() {
    if (!source || !card || !card->cardConfig) return;
    // Cleared before the script check, so a step that stops early keeps no record from an earlier
    // selection and DoAction returns at once.
    attackInfo = nullptr;
    const auto owner = cardScenario.lock();
    if (owner && owner->scriptFailed) return;
    // A script that fails (the host has logged why) fails this use of the card: this step and the
    // card's later ones do nothing, and the battle goes on.
    try {
        attackInfo = MakeAttackInfo();
    } catch (const LuaException&) {
        if (owner) owner->scriptFailed = true;
        return;
    }
    // The start is reported only once the record stands; a failed script leaves before this line.
    IBattleField::Running().ActorScenarioStart(shared_from_this());
}

std::shared_ptr<BattleAttackInfo> BattleActorScenario::MakeAttackInfo() {
    const Config::CardConfig& row = *card->cardConfig;
    // Aims a skill, fills its record and lets go of the aim, also when the skill fails.
    auto use = [&](const std::shared_ptr<IActorSkill>& skill, std::shared_ptr<UseCardParam> param) {
        // The destructor runs after the record has been built and also when an exception passes
        // through. It holds only a reference, which is enough because the caller's shared_ptr
        // lives until use returns.
        struct Release {
            IActorSkill& skill;
            ~Release() { ReleaseTargets(skill); }
        } release{*skill};
        return source->GenerateAttackInfo(id, skill, card, animState, std::move(param));
    };
    // The main skill takes the level of the card, while the extra attacks below bring their own
    // levels.
    auto skill = GetAttackEffect(skillID, card->level);
    skill->SetForceFriendly(row.isNotAttack);
    auto info = use(skill, extraParam);
    // Kept so that CounterAttack can prefer the selected actor over the other receivers.
    info->originTarget = selectContent.result ? selectContent.result->actor : nullptr;
    const auto* skillRow = Config::GetConfig<Config::SkillConfig>(skillID);
    // Card row and skill row must both count as an attack; a skill without a row makes the step no
    // attack.
    info->isAttackAction = row.IsAttackAction() && skillRow && skillRow->IsSkillAttackAction();
    info->isIgnoreDodge = row.ignoreDodge;

    // Extra attacks need a card the source holds or its strike card, so other cards that the
    // source performs get none. A record that summons gets none either.
    const bool isOwnAttack = source->HasCard(card->id) || (source->creature && source->creature->StrikeCard() == card->id);
    if (info->isAttackAction && isOwnAttack && info->summonDatas.empty()) {
        // Equipment extra attacks, then the attack skills of the source's buffs, ride along.
        for (const SkillStruct& extra : source->GetExtraAttackEffectLst())
            info->AddReceiverData(use(GetAttackEffect(extra.skillId, extra.level), nullptr)->receiverDatas);
    }
    return info;
}

void BattleActorScenario::DoAction() {
    if (!attackInfo || !source) return;
    attackInfo->isNormalAction = isNormalAction;
    // The record is applied before the reactions, because they test CanAction and AliveFlag and
    // must see the state after the hit.
    source->DoScenario(attackInfo);
    CounterAttack();
    KillEffect();
    TriggerCriticalRelation();
    TriggerHealRelation();
}

void BattleActorScenario::ActorScenarioEnd() {
    // Buffs driven by attacks advance once per attacking step, however many receivers or extra
    // attacks the record holds.
    if (attackInfo && attackInfo->isAttackAction && sourceType == ERenderSourceType::Actor && source)
        source->UpdateActorBuffs(EBuffDriveType::ActorAttack, 1);
    IBattleField::Running().ActorScenarioEnd(shared_from_this());
}

void BattleActorScenario::CounterAttack() {
    if (sourceType != ERenderSourceType::Actor || !card || !card->cardConfig) return;
    if (card->cardConfig->skillTargetStrategy != ESkillTargetStrategy::Melee) return;
    if (!attackInfo || attackInfo->receiverDatas.empty()) return;
    // One receiver at most strikes back: the selected target if it is among the receivers,
    // otherwise the first one. With receivers A, B, C and B selected, B counters; if the selected
    // actor was not hit, A does.
    std::shared_ptr<BattleActor> defender;
    for (const auto& receiver : attackInfo->receiverDatas)
        if (receiver && attackInfo->originTarget && receiver->receiver == attackInfo->originTarget)
            defender = receiver->receiver;
    if (!defender && attackInfo->receiverDatas.front()) defender = attackInfo->receiverDatas.front()->receiver;
    const auto& attacker = attackInfo->attacker;
    if (!defender || !attacker) return;
    if (attacker->curTeam == defender->curTeam || !defender->CanAction() || !defender->counterCard) return;
    generateCounterAttack = true;
    // Set before the operation is issued, so that the counter card can find whom it answers.
    defender->prevAttacker = attacker;
    auto operation = std::make_shared<PlayerOperation>(EOperationType::Card, defender);
    operation->cardIndex = BattleActorSpecicalCard::counterAttack;
    IBattleField::Running().DoPlayerOperation(operation, true);
}

void BattleActorScenario::KillEffect() {
    // The conditional yields a copy, not a reference into the record; binding it to a const
    // reference keeps that copy alive to the end of the method.
    const auto& attacker = attackInfo ? attackInfo->attacker : nullptr;
    if (!attacker) return;
    // The attacker's own fall does not count, and several fallen receivers still lead to a single
    // kill card.
    const bool someoneFell = std::any_of(attackInfo->receiverDatas.begin(), attackInfo->receiverDatas.end(),
                                         [&](const std::shared_ptr<ReceiverActionData>& r) {
                                             return r && r->receiver && r->receiver != attacker &&
                                                    !r->receiver->AliveFlag();
                                         });
    if (!someoneFell || !attacker->AliveFlag() || !attacker->killCard) return;
    auto operation = std::make_shared<PlayerOperation>(EOperationType::Card, attacker);
    operation->cardIndex = BattleActorSpecicalCard::kill;
    IBattleField::Running().DoPlayerOperation(operation, true);
}

namespace {

// The receivers with at least one matching action, each once, in receiver order.
template <class Predicate>
std::vector<std::shared_ptr<BattleActor>> ReceiversWith(const BattleAttackInfo& info, Predicate&& matches) {
    std::vector<std::shared_ptr<BattleActor>> out;
    for (const auto& receiver : info.receiverDatas) {
        if (!receiver || !receiver->receiver) continue;
        const bool hit = std::any_of(receiver->datas.begin(), receiver->datas.end(),
                                     [&](const std::shared_ptr<AttackActionData>& d) { return d && matches(*d); });
        // An actor may have several receiver entries. Matching entries for A, B and A again give
        // A, B.
        if (hit && std::find(out.begin(), out.end(), receiver->receiver) == out.end()) out.push_back(receiver->receiver);
    }
    return out;
}

}  // namespace

// Raised at most once per step, with all critically hit receivers together, and not at all when
// there are none.
void BattleActorScenario::TriggerCriticalRelation() {
    if (!attackInfo) return;
    const auto receivers = ReceiversWith(*attackInfo, [](const AttackActionData& d) { return d.IsCritical(); });
    if (!receivers.empty()) IBattleField::Running().RaiseActorScenarioCritical(source, receivers);
}

void BattleActorScenario::TriggerHealRelation() {
    if (!attackInfo) return;
    const auto receivers = ReceiversWith(
        *attackInfo, [](const AttackActionData& d) { return d.HasActionFlag(EBattleActionFlag::HealFlag); });
    if (!receivers.empty()) IBattleField::Running().RaiseActorScenarioHeal(source, receivers);
}

bool BattleActorScenario::IsValid() const {
    if (!attackInfo) return false;
    const auto& receivers = attackInfo->receiverDatas;
    // A record without receivers passes this test, so a step that only summons can be valid.
    const bool someoneAlive = receivers.empty() || std::any_of(receivers.begin(), receivers.end(), [](const auto& r) {
                                  return r && r->receiver && r->receiver->AliveFlag();
                              });
    const auto owner = cardScenario.lock();
    // The player of a death card has already fallen, so the test for a living attacker must not
    // apply to it.
    const bool deathCard = owner && owner->operation && owner->operation->cardIndex == BattleActorSpecicalCard::death;
    return someoneAlive && (deathCard || (attackInfo->attacker && attackInfo->attacker->AliveFlag()));
}

// A step that has not selected yet, or whose script failed, has no record and counts as empty.
bool BattleActorScenario::IsEmpty() const {
    return !attackInfo || (attackInfo->summonDatas.empty() && attackInfo->receiverDatas.empty());
}

// Leaves out ActorScenarioEnd, so attack-driven buffs do not advance and no step end is reported.
void BattleActorScenario::ApplyActorEffect() {
    SelectTarget();
    DoAction();
}

void BattleActorScenario::DoActorLogicScenario() {
    SelectTarget();
    DoAction();
    ActorScenarioEnd();
}

}  // namespace Varnok::Base
