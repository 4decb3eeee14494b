// Actors change cells in one way only: a swap with whoever stands on a cell of their own side.
// Every move (the player's switch, knock-backs, steps, dodges, drags) is built on it.
#include <cstdlib>

#include "battle/BaseBuff.h"
#include "battle/CellBattleField.h"

namespace Varnok::Base {

namespace {
// Works out where an actor should go and hands the cell, as a position id, to ChangeActorPos,
// which carries out the swap. CanMoveTarget is the gate in front of it: a refused move changes
// nothing and raises no event. Row, impale and drag moves look up a partner first, while steps
// back and forward want an empty cell.
constexpr int32_t kDodgeBuffId = 16;

int32_t GridDistance(Coordinate a, Coordinate b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
}  // namespace

bool CellBattleField::CanMoveTarget(const ActorPtr& actor, EBattleTeamType teamType, int32_t targetPosId,
                                    bool /*checkActionFlag*/) {
    // The null check comes first because curTeam is read next. A cell of the other team is
    // refused, so SwitchTargetPos between opponents moves nobody.
    if (!actor || teamType != actor->curTeam) return false;
    const Coordinate cell = GetCoordByMapPosId(targetPosId);
    return !(cell == Coordinate::Void) && !(cell == actor->Coord);
}

void CellBattleField::ChangeActorPos(const ActorPtr& source, EBattleTeamType teamType, int32_t mapPosId,
                                     bool checkActionFlag) {
    if (!CanMoveTarget(source, teamType, mapPosId, checkActionFlag)) return;
    const Coordinate target = GetCoordByMapPosId(mapPosId);
    // Saved before the source is parked, because the occupant is sent here: for a move from A to B
    // the source goes A, centre, B and the occupant goes B to A.
    const Coordinate previous = source->Coord;
    // Parked on the centre meanwhile, so that its cell is free for the occupant.
    source->MoveTo(Coordinate::Zero);
    ActorPtr occupant = GetFirstActor(source->curTeam, target);
    if (occupant) {
        occupant->MoveTo(previous);
        occupant->MoveEnd();
    }
    source->MoveTo(target);
    source->MoveEnd();
    // The occupant is null when the target cell was empty.
    events.PosSwitchEvent(source, occupant);
}

void CellBattleField::SwitchTargetPos(const ActorPtr& attackerActor, const ActorPtr& defenderActor) {
    ChangeActorPos(attackerActor, defenderActor->curTeam, GetMapPosId(defenderActor->Coord), true);
}

void CellBattleField::SwitchImpalePos(const ActorPtr& actor) {
    const auto found = GetActorImpale(actor, false);
    if (found.empty()) return;
    ChangeActorPos(actor, found.front()->curTeam, GetMapPosId(found.front()->Coord), true);
}

void CellBattleField::SwitchRowPos(const ActorPtr& actor) {
    const auto found = GetActorRow(actor, false);
    if (found.empty()) return;
    ChangeActorPos(actor, found.front()->curTeam, GetMapPosId(found.front()->Coord), true);
}

bool CellBattleField::Beatback(const ActorPtr& actor) {
    Coordinate cell = actor->Coord;
    if (actor->curTeam == EBattleTeamType::Attacker) cell.x -= 1;
    else if (actor->curTeam == EBattleTeamType::Defender) cell.x += 1;
    // A unit behind blocks the step instead of being swapped: an attacker at x 3 needs x 2 free, a
    // defender at x 3 needs x 4.
    if (GetFirstActor(actor->curTeam, cell)) return false;
    const int32_t posId = GetMapPosId(cell);
    ChangeActorPos(actor, actor->curTeam, posId, true);
    return posId != -1;
}

void CellBattleField::Forward(const ActorPtr& actor) {
    Coordinate cell = actor->Coord;
    if (actor->curTeam == EBattleTeamType::Attacker) cell.x += 1;
    else if (actor->curTeam == EBattleTeamType::Defender) cell.x -= 1;
    const int32_t posId = GetMapPosId(cell);
    if (posId == -1 || GetFirstActor(actor->curTeam, cell)) return;
    ChangeActorPos(actor, actor->curTeam, posId, true);
}

void CellBattleField::RollingDodge(const ActorPtr& actor) {
    // The buff depends on the step: an actor that is blocked or has no cell behind it gets none.
    if (Beatback(actor)) Dodge(actor);
}

void CellBattleField::Dodge(const ActorPtr& actor) { actor->AddBuff(Utils::GetBuff(kDodgeBuffId, 1, nullptr)); }

void CellBattleField::RandomMove(const ActorPtr& actor) {
    const auto free = GetAvailablePosLst(actor->curTeam);
    // The random pick below needs at least one cell.
    if (free.empty()) return;
    const Coordinate cell = GetRandomListItem(free);
    ChangeActorPos(actor, actor->curTeam, GetMapPosId(cell), true);
}

void CellBattleField::DragInto(const ActorPtr& actor) {
    auto row = GetActorRow(actor, false);
    if (row.empty()) return;
    // No more than the first two found compete.
    if (row.size() > 2) row.resize(2);
    ActorPtr puller = row.front();
    if (row.size() == 2) {
        const int32_t d0 = GridDistance(row[0]->Coord, actor->Coord);
        const int32_t d1 = GridDistance(row[1]->Coord, actor->Coord);
        // The nearer one wins, so distances 1 and 2 give row[0]; a random number is drawn on a tie
        // alone.
        if (d0 != d1) puller = d0 < d1 ? row[0] : row[1];
        else puller = GetRandomListItem(row);
    }
    // The puller takes the actor's cell, and the actor lands where the puller stood.
    ChangeActorPos(puller, actor->curTeam, GetMapPosId(actor->Coord), true);
}

}  // namespace Varnok::Base
