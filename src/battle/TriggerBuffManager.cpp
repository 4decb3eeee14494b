/*
 * Routes the events of a battle field to the registered trigger buffs. InitListeners hooks
 * forwarding lambdas onto the field's event set and remembers that field; the HandleOn methods
 * then pick the buffs of the matching kind and call their handlers, which decide whether a card is
 * played. A played card comes back through SendTriggerInfo, which announces it on the remembered
 * field's events. The trigger list may change while cards play, so dispatch runs over copies of
 * it.
 */
#include "battle/TriggerBuffManager.h"

#include <algorithm>

#include "battle/Card.h"
#include "battle/CellBattleField.h"
#include "config/CardConfig.h"

namespace Varnok::Base {

namespace {
// Every new battle field is heard from the start of its set-up, before anything joins it.
const int32_t kFieldInitListener =
    Utils::AddFieldInitListener([](CellBattleField& field) { TriggerBuffManager::Instance().InitListeners(field.events, &field); });
}  // namespace

// The list shares ownership, so a registered buff lives at least until it is removed or the list
// is cleared. Nothing looks for duplicates: a buff added twice would answer each matching event
// twice.
void TriggerBuffManager::AddTriggerBuff(const TriggerPtr& buff) {
    (void)kFieldInitListener;
    triggerBuffLst.push_back(buff);
}

// Matches by address, so a buff can pass its own this. The erased entry may be the last owner, in
// which case the buff is destroyed here.
void TriggerBuffManager::RemoveTriggerBuff(const TriggerBuff* buff) {
    const auto it = std::find_if(triggerBuffLst.begin(), triggerBuffLst.end(),
                                 [buff](const TriggerPtr& entry) { return entry.get() == buff; });
    // Not being found is normal: a Forever trigger that played at once was never registered.
    if (it != triggerBuffLst.end()) triggerBuffLst.erase(it);
}

// Only the triggers go; the listeners and the bound field stay as they are.
void TriggerBuffManager::Clean() { triggerBuffLst.clear(); }

// Returns a copy in registration order. A handler's card may add or remove triggers, which would
// break a loop over the live list; the copied pointers also keep a removed buff alive until the
// pass ends. Such a buff still gets its call in this pass, and a new one waits for the next
// filter.
std::vector<TriggerBuffManager::TriggerPtr> TriggerBuffManager::FilterBuffLst(ETriggerType type) const {
    std::vector<TriggerPtr> out;
    for (const TriggerPtr& buff : triggerBuffLst)
        if (buff->triggerId == type) out.push_back(buff);
    return out;
}

void TriggerBuffManager::SendTriggerInfo(const ActorPtr& owner, const std::shared_ptr<BaseBuff>& buff) const {
    // The sender refers to the field it was bound to; a field that is no longer the current
    // battle may be gone.
    if (!infoEvents_ || !infoField_ || infoField_ != IBattleField::Current()) return;
    BattleFieldInfo info;
    info.printCardType = 0;
    info.self = owner;
    info.sourceBuff = buff;
    info.battleFieldInfoType = EBattleFieldInfoType::PrintCard;
    infoEvents_->battleFieldInfoEvent(info);
}

// Adds a fresh set of listeners at each call, so it must run once per event set. The lambdas
// capture this, so the manager must outlive the events.
void TriggerBuffManager::InitListeners(BattleFieldEvents& events, const IBattleField* field) {
    events.BattleActorDeathEvent.Add([this](const ActorPtr& dead) { HandleOnActorDeath(dead); });
    events.BattleActorUnderBPAttackEvent.Add([this](const ActorPtr& actor) { HandleOnEnemyStun(actor); });
    // A second listener on the same event: one hit by the owner on an enemy can play both an
    // EnemyStun and an EnemyStunBySelf card.
    events.BattleActorUnderBPAttackEvent.Add([this](const ActorPtr& actor) { HandleOnEnemyStunBySelf(actor); });
    events.BattleActorSelfStartEvent.Add([this](const ActorPtr& actor) { HandleOnActorSelfStart(actor); });
    events.ActorScenarioCriticalEvent.Add(
        [this](const ActorPtr& source, const std::vector<ActorPtr>& targets) { HandleOnScenarioCritical(source, targets); });
    events.ActorScenarioHealEvent.Add(
        [this](const ActorPtr& source, const std::vector<ActorPtr>& targets) { HandleOnScenarioHeal(source, targets); });
    events.cardScenarioEndEvent.Add(
        [this](const std::shared_ptr<BattleCardScenario>& scenario) { HandleOnCardScenarioEnd(scenario); });
    events.BattleActorHPChangeEvent.Add(
        [this](const ActorPtr& actor, int32_t change, bool critical) { HandleOnActorHPChange(actor, change, critical); });
    events.BattleActorWillUnderAttackEvent.Add(
        [this](const ActorPtr& actor, const ActorPtr& attacker) { HandleOnWillUnderAttack(actor, attacker); });
    events.BattleActorDodgeEvent.Add([this](const ActorPtr& actor) { HandleOnActorDodge(actor); });
    events.BattleStartEvent.Add([this]() { HandleOnBattleStart(); });
    events.BattleActorCommandEvent.Add(
        [this](const ActorPtr& actor, const ActorPtr& target) { HandleOnActorCommand(actor, target); });
    events.BattleActorBuffChangeEvent.Add([this](const ActorPtr& actor, bool added, const std::shared_ptr<BaseBuff>& buff) {
        HandleOnActorBuffChange(actor, added, buff);
    });
    events.BattleActorMoveEndEvent.Add(
        [this](const ActorPtr& actor, EMoveEventType moveType) { HandleOnActorMoveEnd(actor, moveType); });
    events.BattleActorBeHitEvent.Add([this](const ActorPtr& actor, int32_t change) { HandleOnActorBeHit(actor, change); });
    infoField_ = field;
    infoEvents_ = &events;
}

// ---- dispatches ----

void TriggerBuffManager::HandleOnActorDeath(const ActorPtr& dead) {
    // Each kind is filtered only when its turn comes, so an AnyDeath trigger registered during the
    // AllyDeath pass already hears this death. An ordinary ally's death can play the first two
    // kinds, an enemy's the last two.
    for (const auto& buff : FilterBuffLst(ETriggerType::AllyDeath)) buff->AllyDeath(dead);
    for (const auto& buff : FilterBuffLst(ETriggerType::AnyDeath)) buff->AnyDeath(dead);
    for (const auto& buff : FilterBuffLst(ETriggerType::EnemyDeath)) buff->EnemyDeath(dead);
}

void TriggerBuffManager::HandleOnEnemyStun(const ActorPtr& actor) {
    for (const auto& buff : FilterBuffLst(ETriggerType::EnemyStun)) buff->EnemyStun(actor);
}

void TriggerBuffManager::HandleOnEnemyStunBySelf(const ActorPtr& actor) {
    for (const auto& buff : FilterBuffLst(ETriggerType::EnemyStunBySelf)) buff->EnemyStunBySelf(actor);
}

void TriggerBuffManager::HandleOnActorSelfStart(const ActorPtr& actor) {
    for (const auto& buff : FilterBuffLst(ETriggerType::SelfActionStart)) buff->SelfActionStart(actor);
}

// The targets are ignored: one event with three of them calls each trigger once, not three times.
void TriggerBuffManager::HandleOnScenarioCritical(const ActorPtr& source, const std::vector<ActorPtr>&) {
    for (const auto& buff : FilterBuffLst(ETriggerType::SelfCritical)) buff->CommonIsOwnner(source);
}

// One snapshot for the whole heal: every healed target, in order, gets every trigger's card.
void TriggerBuffManager::HandleOnScenarioHeal(const ActorPtr& source, const std::vector<ActorPtr>& targets) {
    const auto buffs = FilterBuffLst(ETriggerType::SelfDoHeal);
    for (const auto& target : targets)
        for (const auto& buff : buffs) buff->HealBySelf(source, target);
}

void TriggerBuffManager::HandleOnCardScenarioEnd(const std::shared_ptr<BattleCardScenario>& scenario) {
    if (!scenario) return;
    const bool baseAction = scenario->card && scenario->card->cardConfig && scenario->card->cardConfig->IsBattleBaseAction();
    if (Utils::IsNormalAction(*scenario) || baseAction)
        for (const auto& buff : FilterBuffLst(ETriggerType::SelfScenarioEnd)) buff->SelfScenarioEnd(*scenario);
    // Not an else: a scenario that meets both tests reaches both kinds.
    if (scenario->useCardIndex == BattleActorSpecicalCard::enter)
        for (const auto& buff : FilterBuffLst(ETriggerType::SelfChargeSkill)) buff->SelfScenarioEnd(*scenario);
}

// Losses come through here too; SelfRecovery lets only positive changes play.
void TriggerBuffManager::HandleOnActorHPChange(const ActorPtr& actor, int32_t change, bool) {
    for (const auto& buff : FilterBuffLst(ETriggerType::SelfRecovery)) buff->SelfRecovery(actor, change);
}

void TriggerBuffManager::HandleOnWillUnderAttack(const ActorPtr& actor, const ActorPtr& attacker) {
    for (const auto& buff : FilterBuffLst(ETriggerType::WillUnderAttack)) buff->WillUnderAttack(actor, attacker);
}

void TriggerBuffManager::HandleOnActorDodge(const ActorPtr& actor) {
    for (const auto& buff : FilterBuffLst(ETriggerType::SelfDodge)) buff->SelfDodge(actor);
}

// Reaches the Forever triggers registered before the first round; later ones play straight from
// ApplyTriggerBuff.
void TriggerBuffManager::HandleOnBattleStart() {
    for (const auto& buff : FilterBuffLst(ETriggerType::Forever)) buff->Forever();
}

void TriggerBuffManager::HandleOnActorCommand(const ActorPtr& actor, const ActorPtr& target) {
    for (const auto& buff : FilterBuffLst(ETriggerType::Command)) buff->Command(actor, target);
}

void TriggerBuffManager::HandleOnActorBuffChange(const ActorPtr& actor, bool added,
                                                 const std::shared_ptr<BaseBuff>& buff) {
    const ETriggerType self = added ? ETriggerType::SelfAddBuff : ETriggerType::SelfRemoveBuff;
    for (const auto& trigger : FilterBuffLst(self)) trigger->SelfBuffChange(actor, buff);
    // Layer triggers hear additions and removals alike, so a removal that leaves the threshold met
    // also plays.
    for (const auto& trigger : FilterBuffLst(ETriggerType::SelfBuffLayer)) trigger->SelfBuffLayerChange(actor, buff);
    const ETriggerType other = added ? ETriggerType::OtherAddBuff : ETriggerType::OtherRemoveBuff;
    for (const auto& trigger : FilterBuffLst(other)) trigger->OtherBuffChange(actor, buff);
}

void TriggerBuffManager::HandleOnActorMoveEnd(const ActorPtr& actor, EMoveEventType moveType) {
    for (const auto& buff : FilterBuffLst(ETriggerType::EnemyMove)) buff->EnemyMove(actor, moveType);
    for (const auto& buff : FilterBuffLst(ETriggerType::SelfMove)) buff->SelfMove(actor, moveType);
}

void TriggerBuffManager::HandleOnActorBeHit(const ActorPtr& actor, int32_t change) {
    // For a change of -12 on a unit, its allies' triggers answer in the first pass and its own in
    // the second.
    for (const auto& buff : FilterBuffLst(ETriggerType::AllyHit)) buff->AllyHit(actor, change);
    for (const auto& buff : FilterBuffLst(ETriggerType::SelfHit)) buff->SelfHit(actor, change);
}

}  // namespace Varnok::Base
