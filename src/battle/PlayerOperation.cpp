/*
 * Builds the commands that the battle field queues and the targets they carry. A target aimed by
 * position keeps its id, while one aimed by guid is looked up again in the current battle whenever
 * its position is asked for, so it follows an actor that moves.
 */
#include "battle/PlayerOperation.h"

#include "battle/BattleActor.h"
#include "units/Creature.h"
#include "battle/IBattleField.h"

namespace Varnok::Base {

TargetSelect::TargetSelect(int32_t team, int32_t posId, int32_t special)
    : overrideFlag(true), targetTeam(team), specialTarget(special), targetPosId(posId) {}

TargetSelect::TargetSelect(IBattleField& field, const BattleActor& target)
    : overrideFlag(true), specialTarget(-1), targetGuid(target.guid) {
    targetPosId = field.GetMapPosId(target.Coord);
    // Position ids below GetMaxSelfPosId() give team 1, the others 0. The team is settled here and
    // does not follow the actor later, unlike TargetPosId().
    targetTeam = targetPosId < field.GetMaxSelfPosId() ? 1 : 0;
}

int32_t TargetSelect::TargetPosId() const {
    if (targetGuid.empty()) return targetPosId;
    IBattleField* field = IBattleField::Current();
    if (!field) return -1;
    const auto actor = field->GetActorIncludeDeath(targetGuid);
    return actor ? field->GetMapPosId(actor->Coord) : -1;
}

PlayerOperation::PlayerOperation(EOperationType operationType, std::shared_ptr<BattleActor> who)
    : actor(std::move(who)), type(operationType), sourceSkillId(-1), level(1) {
    if (actor && actor->creature) creatureGuid = actor->creature->guid;
}

void PlayerOperation::SetTargetOverride(const TargetSelect& target) {
    // A target without its flag is replaced by a default one, so no leftover guid or position is
    // saved with the operation.
    targetOverride = target.overrideFlag ? target : TargetSelect();
}

std::shared_ptr<TargetSelect> PlayerOperation::GetTargetOverride() const {
    return targetOverride.overrideFlag ? std::make_shared<TargetSelect>(targetOverride) : nullptr;
}

}  // namespace Varnok::Base
