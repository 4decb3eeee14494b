// Keeps the trigger buffs registered in the running battle and hands them the battle's events.
// Every new battle field calls InitListeners first thing in its set-up: the manager subscribes to
// fifteen of the field's callbacks and, on each one, gives the event to the registered buffs of
// the matching kinds, each working on a snapshot taken just before its pass so that buffs
// registered or dropped meanwhile wait for the next event. The list is emptied at every battle end.
// The subscriptions are never removed; the field is dropped after its battle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleActor.h"
#include "battle/BattleFieldEvents.h"
#include "defs/BattleEnums.h"
#include "battle/CardScenario.h"
#include "battle/IBattleField.h"
#include "battle/TriggerBuff.h"
#include "core/Singleton.h"

namespace Varnok::Base {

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

    // Subscribes to the field's callbacks; the trigger cards' information records go to its
    // battleFieldInfoEvent while the field is the current battle.
    void InitListeners(BattleFieldEvents& events, const IBattleField* field);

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
    BattleFieldEvents* infoEvents_ = nullptr;
};

}  // namespace Varnok::Base
