// Keeps the trigger buffs registered in the running battle and hands them the battle's events.
// Every new battle field calls InitListeners first thing in its set-up: the manager subscribes to
// fifteen of the field's callbacks and, on each one, gives the event to the registered buffs of
// the matching kinds, each working on a snapshot taken just before its pass so that buffs
// registered or dropped meanwhile wait for the next event. The list is emptied at every battle end.
//
// InitListeners takes the field by its type: it needs the field's callback lists by their names
// (BattleActorDeathEvent, BattleActorUnderBPAttackEvent, ...) and, when the field has them,
// SendBattleFieldInfo or battleFieldInfoEvent for the trigger card's information record. The
// subscriptions are never removed; the field is dropped after its battle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "battle/BattleActor.h"
#include "defs/BattleEnums.h"
#include "battle/CardScenario.h"
#include "battle/IBattleField.h"
#include "battle/TriggerBuff.h"
#include "core/Singleton.h"

namespace Varnok::Base {

namespace TriggerDetail {
template <class Callback>
struct FirstArg;
template <class First, class... Rest>
struct FirstArg<BattleCallback<First, Rest...>> {
    using type = std::decay_t<First>;
};
}  // namespace TriggerDetail

class TriggerBuffManager : public Singleton<TriggerBuffManager> {
public:
    using ActorPtr = std::shared_ptr<BattleActor>;
    using TriggerPtr = std::shared_ptr<TriggerBuff>;

    std::vector<TriggerPtr> triggerBuffLst;  // in registration order

    void AddTriggerBuff(const TriggerPtr& buff);
    // Removes the first occurrence.
    void RemoveTriggerBuff(const TriggerBuff* buff);
    void RemoveTriggerBuff(const TriggerPtr& buff) { RemoveTriggerBuff(buff.get()); }
    void Clean();
    // The registered buffs of that kind, in registration order: the snapshot a dispatch walks.
    std::vector<TriggerPtr> FilterBuffLst(ETriggerType type) const;

    template <class Field>
    void InitListeners(Field& field);
    template <class Field>
    void InitListeners(Field* field) {
        InitListeners(*field);
    }

    // --- the dispatches, in the order of the subscriptions ---
    void HandleOnActorDeath(const ActorPtr& dead);
    void HandleOnEnemyStun(const ActorPtr& actor);
    void HandleOnEnemyStunBySelf(const ActorPtr& actor);
    void HandleOnActorSelfStart(const ActorPtr& actor);
    void HandleOnScenarioCritical(const ActorPtr& source, const std::vector<ActorPtr>& targets);
    void HandleOnScenarioHeal(const ActorPtr& source, const std::vector<ActorPtr>& targets);
    void HandleOnCardScenarioEnd(const std::shared_ptr<BattleCardScenario>& scenario);
    void HandleOnActorHPChange(const ActorPtr& actor, int32_t change, bool critical);
    void HandleOnWillUnderAttack(const ActorPtr& actor, const ActorPtr& attacker);
    void HandleOnActorDodge(const ActorPtr& actor);
    void HandleOnBattleStart();
    void HandleOnActorCommand(const ActorPtr& actor, const ActorPtr& target);
    void HandleOnActorBuffChange(const ActorPtr& actor, bool added, const std::shared_ptr<BaseBuff>& buff);
    void HandleOnActorMoveEnd(const ActorPtr& actor, EMoveEventType moveType);
    void HandleOnActorBeHit(const ActorPtr& actor, int32_t change);

    // Tells the battle screen that the owner played the trigger's card. Only the field the manager
    // was last wired to hears it, and only while it is the current battle.
    void SendTriggerInfo(const ActorPtr& owner, const std::shared_ptr<BaseBuff>& buff) const;

private:
    const IBattleField* infoField_ = nullptr;
    std::function<void(const ActorPtr&, const std::shared_ptr<BaseBuff>&)> sendInfo_;

    template <class Field>
    void BindInfoSender(Field& field);
};

template <class Field>
void TriggerBuffManager::InitListeners(Field& field) {
    field.BattleActorDeathEvent.Add([this](const ActorPtr& dead) { HandleOnActorDeath(dead); });
    field.BattleActorUnderBPAttackEvent.Add([this](const ActorPtr& actor) { HandleOnEnemyStun(actor); });
    field.BattleActorUnderBPAttackEvent.Add([this](const ActorPtr& actor) { HandleOnEnemyStunBySelf(actor); });
    field.BattleActorSelfStartEvent.Add([this](const ActorPtr& actor) { HandleOnActorSelfStart(actor); });
    field.ActorScenarioCriticalEvent.Add(
        [this](const ActorPtr& source, const std::vector<ActorPtr>& targets) { HandleOnScenarioCritical(source, targets); });
    field.ActorScenarioHealEvent.Add(
        [this](const ActorPtr& source, const std::vector<ActorPtr>& targets) { HandleOnScenarioHeal(source, targets); });
    field.cardScenarioEndEvent.Add(
        [this](const std::shared_ptr<BattleCardScenario>& scenario) { HandleOnCardScenarioEnd(scenario); });
    field.BattleActorHPChangeEvent.Add(
        [this](const ActorPtr& actor, int32_t change, bool critical) { HandleOnActorHPChange(actor, change, critical); });
    field.BattleActorWillUnderAttackEvent.Add(
        [this](const ActorPtr& actor, const ActorPtr& attacker) { HandleOnWillUnderAttack(actor, attacker); });
    field.BattleActorDodgeEvent.Add([this](const ActorPtr& actor) { HandleOnActorDodge(actor); });
    field.BattleStartEvent.Add([this]() { HandleOnBattleStart(); });
    field.BattleActorCommandEvent.Add(
        [this](const ActorPtr& actor, const ActorPtr& target) { HandleOnActorCommand(actor, target); });
    field.BattleActorBuffChangeEvent.Add([this](const ActorPtr& actor, bool added, const std::shared_ptr<BaseBuff>& buff) {
        HandleOnActorBuffChange(actor, added, buff);
    });
    field.BattleActorMoveEndEvent.Add(
        [this](const ActorPtr& actor, EMoveEventType moveType) { HandleOnActorMoveEnd(actor, moveType); });
    field.BattleActorBeHitEvent.Add([this](const ActorPtr& actor, int32_t change) { HandleOnActorBeHit(actor, change); });
    BindInfoSender(field);
}

template <class Field>
void TriggerBuffManager::BindInfoSender(Field& field) {
    if constexpr (std::is_base_of_v<IBattleField, Field>)
        infoField_ = &field;
    else
        infoField_ = nullptr;
    if constexpr (requires { field.battleFieldInfoEvent; }) {
        sendInfo_ = [&field](const ActorPtr& owner, const std::shared_ptr<BaseBuff>& buff) {
            using Info = typename TriggerDetail::FirstArg<std::decay_t<decltype(field.battleFieldInfoEvent)>>::type;
            Info info{};
            info.printCardType = 0;
            info.self = owner;
            info.sourceBuff = buff;
            info.battleFieldInfoType = decltype(info.battleFieldInfoType){0};  // PrintCard
            if constexpr (requires { field.SendBattleFieldInfo(info); })
                field.SendBattleFieldInfo(info);
            else
                field.battleFieldInfoEvent(info);
        };
    } else {
        sendInfo_ = nullptr;
    }
}

}  // namespace Varnok::Base
