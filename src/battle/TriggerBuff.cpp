/*
 * Turns battle events into card plays for a buff's owner. InitListener copies the settings from
 * the skill effect, and ApplyTriggerBuff then either registers the buff with the manager or plays
 * its card at once. The manager calls the handlers, which test the event against the owner, its
 * side, a buff id or a move type and go through Play to HandleOnUseCard. That method has the last
 * word: it checks the owner's state and the card row, then hands an operation to the running
 * field.
 */
#include "battle/TriggerBuff.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "battle/BaseEffect.h"
#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "units/Creature.h"
#include "battle/IBattleField.h"
#include "battle/PlayerOperation.h"
#include "battle/TriggerBuffManager.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Base {

namespace {

// Trigger buffs take their owner and source skill from the effect that made them.
TriggerBuff::EffectActorReader& EffectActor() {
    // Local statics are built on first use, so SetEffectReaders may run even during another file's
    // static initialisation.
    static TriggerBuff::EffectActorReader reader = [](const BaseEffect& effect) { return effect.GetSelf(); };
    return reader;
}
TriggerBuff::EffectSkillIdReader& EffectSkillId() {
    static TriggerBuff::EffectSkillIdReader reader = [](const BaseEffect& effect) { return effect.skillId; };
    return reader;
}

EActorType ActorTypeOf(const BattleActor& actor) {
    return actor.creature ? actor.creature->actorType : EActorType::Actor;
}

}  // namespace

// An empty function switches that reading off, since the callers test the reader before they use
// it.
void TriggerBuff::SetEffectReaders(EffectActorReader actorReader, EffectSkillIdReader skillIdReader) {
    EffectActor() = std::move(actorReader);
    EffectSkillId() = std::move(skillIdReader);
}

void TriggerBuff::InitSetting() {
    BaseBuff::InitSetting();
    // Assigned after the base set-up so that it replaces any drive moments the base left there.
    driveTypeLst = {EBuffDriveType::Forever};
}

void TriggerBuff::InitListener(ETriggerType trigger, const Config::BaseSkillEffect& skillEffect) {
    cardId = skillEffect.value;
    paramId = skillEffect.paramId;
    triggerId = trigger;
    duration = skillEffect.buffDuration;
    // The reader's answer replaces the owner even when it is null; without a source effect the
    // owner set earlier stays.
    if (sourceEffect && EffectActor()) self = EffectActor()(*sourceEffect);
}

void TriggerBuff::ApplyTriggerBuff() {
    const IBattleField* field = IBattleField::Current();
    // No field, or round 0, counts as before the start. A Forever trigger applied then is
    // registered and waits for the battle start; applied in round 2 it plays at once and does not
    // enter the list.
    const bool beforeFirstRound = !field || field->GetRound() <= 0;
    if (triggerId != ETriggerType::Forever || beforeFirstRound) {
        // Only a shared buff can be registered; every buff the factory makes is one.
        if (auto me = weak_from_this().lock()) TriggerBuffManager::Instance().AddTriggerBuff(me);
    } else
        HandleOnUseCard(cardId, nullptr, false);
}

void TriggerBuff::CleanListener() { TriggerBuffManager::Instance().RemoveTriggerBuff(this); }

void TriggerBuff::HandleOnUseCard(int32_t card, std::shared_ptr<UseCardParam> param, bool forceFlag) {
    // Who a trigger without an owner would play for is not settled; such a trigger stays silent.
    const ActorPtr owner = Owner();
    if (!owner) return;
    const auto* row = Config::GetConfig<Config::CardConfig>(card);
    // Reached only with an owner present, so an ownerless trigger does not throw over a missing
    // row.
    if (!row) throw std::runtime_error("TriggerBuff: card " + std::to_string(card) + " has no row");
    if (!row->ignoreStun && !owner->CanAction()) return;
    // With 3 required and 2 left on the owner the card is not played; a required buff id of 0
    // skips the test.
    if (row->selfRequiredBuffId != 0 && owner->GetBuffLeftTime(row->selfRequiredBuffId) < row->GetSelfBuffLayer())
        return;

    IBattleField& field = IBattleField::Running();
    auto operation = std::make_shared<PlayerOperation>(EOperationType::PrintCard, owner);
    operation->cardIndex = card;
    operation->indexIsId = true;
    operation->extraParam = param;
    operation->level = level;
    // The event's target overrides the card's own choice only where the row allows it; otherwise
    // it still travels in extraParam.
    if (param && param->target && row->receiverCustomTar)
        operation->SetTargetOverride(TargetSelect(field, *param->target));
    if (sourceEffect && EffectSkillId()) operation->SetSourceSkillId(EffectSkillId()(*sourceEffect));
    operation->isTrigger = true;
    operation->triggerType = triggerId;

    if (forceFlag)
        field.QuickOperation(operation);
    else
        field.DoPlayerOperation(operation, true);
    TriggerBuffManager::Instance().SendTriggerInfo(owner, weak_from_this().lock());
}

// ---- conditions ----

bool TriggerBuff::IsOwner(const ActorPtr& actor) const {
    const ActorPtr owner = Owner();
    // The owner is tested first because two empty pointers compare equal: without that, a missing
    // actor would pass for a missing owner.
    return owner && actor == owner;
}

bool TriggerBuff::IsOwnerSide(const ActorPtr& actor) const {
    const ActorPtr owner = Owner();
    // The owner is on its own side too, so callers that mean only its allies must rule it out
    // themselves.
    return owner && actor && actor->curTeam == owner->curTeam;
}

bool TriggerBuff::MoveMatches(EMoveEventType moveType) const {
    return paramId == 0 || paramId == static_cast<int32_t>(moveType);
}

void TriggerBuff::Play(std::shared_ptr<UseCardParam> param, bool forceFlag) {
    HandleOnUseCard(cardId, std::move(param), forceFlag);
}

void TriggerBuff::PlayWithTarget(const ActorPtr& target) { Play(std::make_shared<UseCardParam>(0, target)); }

void TriggerBuff::PlayWithNumber(int32_t value) { Play(std::make_shared<UseCardParam>(value)); }

// ---- handlers ----

void TriggerBuff::Forever() { Play(); }

// Gods fire no death trigger; a fallen prisoner fires every one, whichever side holds it.
void TriggerBuff::AllyDeath(const ActorPtr& dead) {
    if (!dead || ActorTypeOf(*dead) == EActorType::God) return;
    // The prisoner test asks for no owner here; HandleOnUseCard drops the play when there is none.
    if (ActorTypeOf(*dead) == EActorType::Prisoner || (IsOwnerSide(dead) && !IsOwner(dead))) Play();
}

void TriggerBuff::AnyDeath(const ActorPtr& dead) {
    if (!dead || ActorTypeOf(*dead) == EActorType::God) return;
    // IsOwner is false when the owner is gone, so its negation needs the separate Owner() test.
    if (ActorTypeOf(*dead) == EActorType::Prisoner || (Owner() && !IsOwner(dead))) Play();
}

void TriggerBuff::EnemyDeath(const ActorPtr& dead) {
    if (!dead || ActorTypeOf(*dead) == EActorType::God) return;
    if (ActorTypeOf(*dead) == EActorType::Prisoner || (Owner() && !IsOwnerSide(dead))) Play();
}

void TriggerBuff::EnemyStun(const ActorPtr& actor) {
    if (actor && Owner() && !IsOwnerSide(actor)) PlayWithTarget(actor);
}

void TriggerBuff::EnemyStunBySelf(const ActorPtr& actor) {
    // attackSource is held weakly; an expired one locks to null, which IsOwner refuses.
    if (actor && Owner() && !IsOwnerSide(actor) && IsOwner(actor->attackSource.lock())) PlayWithTarget(actor);
}

void TriggerBuff::SelfActionStart(const ActorPtr& actor) {
    if (IsOwner(actor)) Play();
}

void TriggerBuff::CommonIsOwnner(const ActorPtr& source) {
    if (IsOwner(source)) Play();
}

void TriggerBuff::HealBySelf(const ActorPtr& source, const ActorPtr& healed) {
    if (IsOwner(source)) PlayWithTarget(healed);
}

void TriggerBuff::SelfScenarioEnd(const BattleCardScenario& scenario) {
    if (IsOwner(scenario.actor)) Play();
}

void TriggerBuff::SelfRecovery(const ActorPtr& actor, int32_t change) {
    if (change > 0 && IsOwner(actor)) PlayWithNumber(change);
}

// Answered at once, before the attack it answers lands.
void TriggerBuff::WillUnderAttack(const ActorPtr& actor, const ActorPtr& attacker) {
    // A missing attacker is on no side, so it passes this test.
    if (IsOwner(actor) && !IsOwnerSide(attacker)) Play(nullptr, true);
}

void TriggerBuff::SelfDodge(const ActorPtr& actor) {
    if (IsOwner(actor)) Play();
}

void TriggerBuff::Command(const ActorPtr& actor, const ActorPtr& target) {
    if (!IsOwner(actor)) return;
    if (target)
        PlayWithTarget(target);
    else
        Play();
}

void TriggerBuff::SelfBuffChange(const ActorPtr& actor, const std::shared_ptr<BaseBuff>& buff) {
    if (buff && IsOwner(actor) && buff->buffId == paramId) PlayWithNumber(buff->GetLeftTime());
}

void TriggerBuff::SelfBuffLayerChange(const ActorPtr& actor, const std::shared_ptr<BaseBuff>& buff) {
    if (!buff || !IsOwner(actor) || buff->buffId != paramId) return;
    // Tested on each change, not only on crossing the threshold: with duration 3, changes that
    // leave 3 and then 4 both play, and one that leaves 2 does not.
    if (actor->GetBuffLeftTime(paramId) >= duration) PlayWithNumber(buff->GetLeftTime());
}

void TriggerBuff::OtherBuffChange(const ActorPtr& actor, const std::shared_ptr<BaseBuff>& buff) {
    if (buff && actor && Owner() && !IsOwner(actor) && buff->buffId == paramId) PlayWithNumber(buff->GetLeftTime());
}

void TriggerBuff::EnemyMove(const ActorPtr& actor, EMoveEventType moveType) {
    if (actor && Owner() && !IsOwnerSide(actor) && MoveMatches(moveType)) PlayWithTarget(actor);
}

void TriggerBuff::SelfMove(const ActorPtr& actor, EMoveEventType moveType) {
    if (IsOwner(actor) && MoveMatches(moveType)) PlayWithTarget(actor);
}

void TriggerBuff::AllyHit(const ActorPtr& actor, int32_t change) {
    // Losses arrive as negative changes: -8 on an ally goes on, while 0 and +8 stop here.
    if (change >= 0 || !actor || IsOwner(actor) || !IsOwnerSide(actor)) return;
    const EActorType type = ActorTypeOf(*actor);
    if (type == EActorType::Actor || type == EActorType::Boss || type == EActorType::HQ) PlayWithNumber(change);
}

void TriggerBuff::SelfHit(const ActorPtr& actor, int32_t change) {
    if (change < 0 && IsOwner(actor)) PlayWithNumber(change);
}

}  // namespace Varnok::Base
