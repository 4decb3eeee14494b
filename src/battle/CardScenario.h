// A played card (BattleCardScenario) and its steps (BattleActorScenario). The presentation plays
// the queued card scenarios one step at a time: a step selects its targets (its skill fills an
// attack record), acts (the field applies the record; counter attacks, kill cards and the
// critical and heal callbacks follow) and reports its end back to the field. The logic forms run
// a scenario at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/AttackRecords.h"
#include "defs/BattleEnums.h"
#include "battle/IBattleField.h"
#include "battle/UseCardParam.h"

namespace Varnok::Base {

class BattleActor;
class BattleActorScenario;
class Card;
class PlayerOperation;

class BattleCardScenario : public std::enable_shared_from_this<BattleCardScenario> {
public:
    int32_t id = 0;  // from the field's scenario counter
    std::shared_ptr<BattleActor> actor;
    int32_t useCardIndex = 0;  // the operation's cardIndex
    int32_t sourceSkillId = -1;
    bool isPrintCard = false;
    std::shared_ptr<Card> card;
    std::shared_ptr<PlayerOperation> operation;
    std::vector<std::shared_ptr<BattleActorScenario>> actorScenarios;           // still to play
    std::vector<std::shared_ptr<BattleActorScenario>> performedActorScenarios;  // played
    // A step's script failed: the use of the card failed, and its later steps do nothing.
    bool scriptFailed = false;

    // Takes its id from the current battle's scenario counter.
    BattleCardScenario(std::shared_ptr<BattleActor> who, std::shared_ptr<Card> playedCard, bool printCard,
                       std::shared_ptr<PlayerOperation> op);

    void AddActorScenario(const std::shared_ptr<BattleActorScenario>& step);
    void DoLogicScenarioStart();
    void DoLogicScenarioEnd();
    // Start, then every step selects and acts; no step end and no card end.
    void QuickEffect();
    // Every step selects, acts and ends.
    void ApplyEffect();
    void DoLogicScenario();
};

class BattleActorScenario : public std::enable_shared_from_this<BattleActorScenario> {
public:
    int32_t id = 0;  // from the field's action counter; the attack record's actionId
    bool isNormalAction = false;
    ERenderSourceType sourceType = ERenderSourceType::Actor;
    EAnimationState animState = EAnimationState::Attack;
    std::shared_ptr<BattleActor> source;      // performs the step
    std::shared_ptr<BattleActor> instigator;  // played the card
    int32_t skillID = 0;
    TargetData targetData;
    TargetSelectContent selectContent;  // shared by the card's steps
    std::shared_ptr<BattleAttackInfo> attackInfo;
    std::shared_ptr<Card> card;
    bool generateCounterAttack = false;
    std::shared_ptr<UseCardParam> extraParam;
    std::shared_ptr<TargetSelectResult> targetSelectResult;  // this step's own copy of the selection
    std::weak_ptr<BattleCardScenario> cardScenario;

    // Takes its id from the current battle's action counter.
    BattleActorScenario(std::shared_ptr<BattleActor> instigatorActor, std::shared_ptr<BattleActor> sourceActor,
                        const std::shared_ptr<BattleCardScenario>& owner);

    void SelectTarget();
    void DoAction();
    void ActorScenarioEnd();
    void CounterAttack();
    void KillEffect();
    void TriggerCriticalRelation();
    void TriggerHealRelation();

    // The source's cached skill, aimed with this step's target records.
    std::shared_ptr<IActorSkill> GetAttackEffect(int32_t skillId, int32_t skillLevel);
    // Some receiver lives (or there is none), and the attacker lives or the card is a death card.
    bool IsValid() const;
    bool IsEmpty() const;
    bool IsNotAction() const { return sourceType != ERenderSourceType::Actor; }
    void ApplyActorEffect();
    void DoActorLogicScenario();

private:
    // The step's attack record: its skill's, with the extra attacks that ride along.
    std::shared_ptr<BattleAttackInfo> MakeAttackInfo();
};

}  // namespace Varnok::Base
