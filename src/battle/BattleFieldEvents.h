// The callbacks through which the battle presentation and the trigger effects follow every step of
// a card battle. The field raises them; the battle scene's client, the battle screen and the
// trigger manager subscribe to them (and drop their subscriptions when they are cleaned). Raising
// one with no subscriber does nothing; subscribers are called in subscription order, inside the
// step that raises them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "defs/BattleEnums.h"
#include "battle/IBattleField.h"

namespace Varnok::Base {

class BaseBuff;
class BattleActor;
class BattleActorScenario;
class BattleCardScenario;
class Card;
class PlayerOperation;

enum class EBattleFieldInfoType : int32_t { PrintCard = 0, ReinforcementJoin = 1, ElementBurst = 2, ExtraDrawCard = 3 };

// What the battle screen is told about a special card, a trigger card, a reinforcement or a burst.
struct BattleFieldInfo {
    int32_t printCardType = 0;  // the special index of a played special card, else 0
    std::shared_ptr<BattleActor> self;
    std::shared_ptr<BaseBuff> sourceBuff;
    EBattleFieldInfoType battleFieldInfoType = EBattleFieldInfoType::PrintCard;
};

struct BattleFieldEvents {
    using ActorPtr = std::shared_ptr<BattleActor>;
    using ActorList = std::vector<ActorPtr>;
    using BuffPtr = std::shared_ptr<BaseBuff>;
    using CardPtr = std::shared_ptr<Card>;
    using ScenarioPtr = std::shared_ptr<BattleCardScenario>;
    using StepPtr = std::shared_ptr<BattleActorScenario>;
    using OperationPtr = std::shared_ptr<PlayerOperation>;

    // --- actors ---
    BattleCallback<ActorPtr> AddBattleActorEvent;        // an actor joined (views are made here)
    BattleCallback<ActorPtr> BattleActorDeathEvent;      // any actor left, dead or alive
    BattleCallback<ActorPtr> BattleActorStateChangeEvent;
    BattleCallback<ActorPtr> BattleActorUnderBPAttackEvent;
    BattleCallback<ActorPtr> BattleActorDodgeEvent;
    BattleCallback<ActorPtr, int32_t, bool> BattleActorHPChangeEvent;  // actor, change, critical
    BattleCallback<ActorPtr, ActorPtr> BattleActorCommandEvent;       // actor, origin target
    BattleCallback<ActorPtr, EMoveEventType> BattleActorMoveEndEvent;
    BattleCallback<ActorPtr, ActorList> ActorScenarioCriticalEvent;
    BattleCallback<ActorPtr, ActorList> ActorScenarioHealEvent;
    BattleCallback<ActorPtr, bool, BuffPtr> BattleActorBuffChangeEvent;  // actor, added, buff
    BattleCallback<ActorPtr> BattleActorSelfStartEvent;
    BattleCallback<ActorPtr, ActorPtr> BattleActorWillUnderAttackEvent;  // target, attacker
    BattleCallback<ActorPtr, int32_t> BattleActorBeHitEvent;             // actor, minus the damage
    BattleCallback<> BattleStartEvent;
    BattleCallback<> NewRoundEvent;
    BattleCallback<ActorPtr, ActorPtr> PosSwitchEvent;  // source, other (may be none)

    // --- cards, scenarios and operations ---
    BattleCallback<ActorPtr, CardPtr> cardUseEvent;
    BattleCallback<ActorPtr, CardPtr> cardGetEvent;  // kept for the screens that list it; never raised
    BattleCallback<ScenarioPtr> cardScenarioStartEvent;
    BattleCallback<ScenarioPtr> cardScenarioEndEvent;
    BattleCallback<ScenarioPtr> addPerformedScenarioEvent;
    BattleCallback<StepPtr> actorScenarioStartEvent;
    BattleCallback<StepPtr> actorScenarioEndEvent;
    BattleCallback<OperationPtr> operationEvent;
    BattleCallback<OperationPtr> addPlayerOperationEvent;
    BattleCallback<BattleFieldInfo> battleFieldInfoEvent;
};

}  // namespace Varnok::Base
