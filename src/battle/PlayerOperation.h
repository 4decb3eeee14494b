// One battle command: play a card, end the turn, move to a cell, run the next phase. Whoever gives
// it (the player, the enemy AI, a trigger, the rules) hands it to the battle field's operation
// queue. Operations of the player's side are what a replay stores, so the saved fields are the
// record's reflected ones; the acting actor is found again by its unit's guid.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "defs/BattleEnums.h"
#include "battle/UseCardParam.h"
#include "platform/base/Reflect.h"
#include "defs/WorldEnums.h"

namespace Varnok::Base {

class BattleActor;
class IBattleField;

enum class EOperationType : int32_t {
    Card = 0,
    TurnEnd = 1,
    SwitchPos = 2,
    PrintCard = 3,
    NextPhase = 4,
    StrikeEnd = 5,
    // Commands of the player that are not field operations, kept in a replay's record so that it
    // gives them again in their place: a member switch (creatureGuid the leaving member, or empty;
    // targetOverride.targetGuid the member coming in, targetPosId its cell), a reinforcement
    // deployment (cardIndex the role's place among the waiting roles, targetPosId its cell) and a
    // supply card (cardIndex the card id), and the ship's exchange of two strategy hand cards for
    // one drawn card (cardIndex and targetOverride.specialTarget the two hand positions).
    SwitchActor = 6,
    DeployReinforce = 7,
    SupplyCard = 8,
    ExchangeStrategy = 9,
};

// The target a player or a rule chose for a card, by position id or by the target's battle guid.
struct TargetSelect {
    bool overrideFlag = false;  // false: no override at all
    int32_t targetTeam = 0;
    int32_t specialTarget = 0;
    int32_t targetPosId = 0;  // 1 to 12
    std::string targetGuid;   // empty when aimed by position

    TargetSelect() = default;
    // Aimed by position.
    TargetSelect(int32_t team, int32_t posId, int32_t special);
    // Aimed at an actor: its cell's position id and side, and its guid.
    TargetSelect(IBattleField& field, const BattleActor& target);

    // The position id; for a target given by guid the current cell of that actor in the current
    // battle (the fallen included), -1 when it is not found.
    int32_t TargetPosId() const;
    int32_t TargetTeam() const { return targetTeam; }

    VARNOK_REFLECT(TargetSelect, Varnok::Reflect::NoBase, overrideFlag, targetTeam, specialTarget, targetPosId,
                   targetGuid)
};

class PlayerOperation {
public:
    EBattleTeamType team = EBattleTeamType::Defender;  // side of an operation without an actor
    std::shared_ptr<BattleActor> actor;                 // not saved
    int32_t cardIndex = 0;  // into the actor's current cards; a card id when indexIsId; < 0 a special card
    bool indexIsId = false;
    TargetSelect targetOverride;  // overrideFlag false: none
    EOperationType type = EOperationType::Card;
    ETriggerType triggerType = ETriggerType::Forever;
    bool isTrigger = false;
    int32_t sourceSkillId = -1;
    std::string creatureGuid;                 // the acting actor's unit
    std::shared_ptr<UseCardParam> extraParam;  // not saved
    int32_t level = 1;

    // The reader's form.
    PlayerOperation() = default;
    PlayerOperation(EOperationType operationType, std::shared_ptr<BattleActor> who);

    // Keeps the target, or none when it is given without its override flag.
    void SetTargetOverride(const TargetSelect& target);
    void ClearTargetOverride() { targetOverride = TargetSelect(); }
    bool HasTargetOverride() const { return targetOverride.overrideFlag; }
    // A copy of the target, or none.
    std::shared_ptr<TargetSelect> GetTargetOverride() const;
    void SetSourceSkillId(int32_t id) { sourceSkillId = id; }

    VARNOK_REFLECT(PlayerOperation, Varnok::Reflect::NoBase, team, cardIndex, indexIsId, targetOverride, type,
                   triggerType, isTrigger, sourceSkillId, creatureGuid, level)
};

}  // namespace Varnok::Base
