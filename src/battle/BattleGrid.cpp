/*
 * Records who stands where on a board of two sides, each with two rows of three lanes, and finds
 * the actors that share a row, a lane or a neighbourhood. Attacker cells have negative x and
 * defender cells positive x; x gives the row and y, from -1 to 1, the lane. Each side has an actor
 * list, a map of occupied cells and a map of floor actors. These are updated by separate calls, so
 * an actor that joins needs both AddToSide and AddActorPos, and one that leaves needs both
 * removals.
 */
#include "battle/BattleGrid.h"

#include <algorithm>
#include <cstdlib>

#include "battle/BattleActor.h"

namespace Varnok::Base {

namespace {

// Entry i belongs to position id i + 1: ids 1 to 6 are attacker cells and 7 to 12 defender cells,
// with the row nearest the middle first. Id 5 is (-2, 0) and id 8 is (1, 0).
const Coordinate kPosCells[12] = {{-1, -1}, {-1, 0}, {-1, 1}, {-2, -1}, {-2, 0}, {-2, 1},
                                  {1, -1},  {1, 0},  {1, 1},  {2, -1},  {2, 0},  {2, 1}};

// Steps along rows and lanes are added up, so a diagonal neighbour is at distance 2: (-1, -1) to
// (-2, 0) gives 1 + 1.
int32_t GridDistance(Coordinate a, Coordinate b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

}  // namespace

BattleGrid::BattleGrid() {
    for (int32_t i = 0; i < 12; ++i) _posIds.emplace_back(i + 1, kPosCells[i]);
}

void BattleGrid::Clear() {
    _attackers.clear();
    _defenders.clear();
    _attackerCells.clear();
    _defenderCells.clear();
    _attackerFloors.clear();
    _defenderFloors.clear();
}

// ---- position ids ----

int32_t BattleGrid::GetMapPosId(Coordinate cell) const {
    for (const auto& [id, c] : _posIds)
        if (c == cell) return id;
    // Reached for a cell off the board, such as (0, 0).
    return -1;
}

Coordinate BattleGrid::GetCoordByMapPosId(int32_t posId) const {
    for (const auto& [id, c] : _posIds)
        if (id == posId) return c;
    return Coordinate::Void;
}

EBattleTeamType BattleGrid::GetTeamByCoord(Coordinate cell) {
    // Only the sign of x counts, and x = 0 falls to the defender. The result is always one of the
    // two real teams, which is why the geometry queries can dereference Side of it without a null
    // test.
    return cell.x < 0 ? EBattleTeamType::Attacker : EBattleTeamType::Defender;
}

EBattleTeamType BattleGrid::GetTeamByPos(int32_t posId) const {
    return posId < _maxSelfPosId ? EBattleTeamType::Attacker : EBattleTeamType::Defender;
}

std::vector<Coordinate> BattleGrid::GetAllCoord(EBattleTeamType team) {
    // Cells come row by row from the middle outwards, in the order of the position ids.
    // GetAvailablePos relies on this order to tell front from back.
    const int32_t sign = team == EBattleTeamType::Attacker ? -1 : 1;
    std::vector<Coordinate> out;
    for (int32_t row = 1; row <= 2; ++row)
        for (int32_t lane = -1; lane <= 1; ++lane) out.emplace_back(sign * row, lane);
    return out;
}

// ---- sides ----

const BattleGrid::ActorList* BattleGrid::Side(EBattleTeamType team) const {
    if (team == EBattleTeamType::Attacker) return &_attackers;
    if (team == EBattleTeamType::Defender) return &_defenders;
    return nullptr;
}

BattleGrid::ActorList* BattleGrid::Side(EBattleTeamType team) {
    // Casting const away is sound here because this overload only runs on a grid that is not
    // const.
    return const_cast<ActorList*>(static_cast<const BattleGrid*>(this)->Side(team));
}

void BattleGrid::AddToSide(const ActorPtr& actor) {
    ActorList* list = Side(actor->curTeam);
    // Adding an actor twice leaves one entry, and a team other than the two sides is ignored.
    if (list && std::find(list->begin(), list->end(), actor) == list->end()) list->push_back(actor);
}

void BattleGrid::RemoveFromSide(const ActorPtr& actor) {
    // The list is chosen by the present curTeam, so an actor changing teams has to be removed
    // before curTeam is altered.
    ActorList* list = Side(actor->curTeam);
    if (list) list->erase(std::remove(list->begin(), list->end(), actor), list->end());
}

// ---- cells ----

const BattleGrid::CellMap* BattleGrid::Cells(EBattleTeamType team) const {
    if (team == EBattleTeamType::Attacker) return &_attackerCells;
    if (team == EBattleTeamType::Defender) return &_defenderCells;
    return nullptr;
}

BattleGrid::CellMap* BattleGrid::CellsOf(EBattleTeamType team) { return const_cast<CellMap*>(Cells(team)); }

BattleGrid::ActorPtr BattleGrid::GetActorByCoord(Coordinate cell) const {
    // The cell itself decides which side's map is searched, so an actor recorded in the other
    // side's map is not found.
    return GetFirstActor(GetTeamByCoord(cell), cell);
}

BattleGrid::ActorPtr BattleGrid::GetFirstActor(EBattleTeamType team, Coordinate cell) const {
    const CellMap* cells = Cells(team);
    if (!cells) return nullptr;
    auto it = cells->find(cell);
    return it == cells->end() ? nullptr : it->second;
}

std::vector<Coordinate> BattleGrid::GetAvailablePosLst(EBattleTeamType team) const {
    std::vector<Coordinate> out;
    const CellMap* cells = Cells(team);
    for (Coordinate c : GetAllCoord(team))
        if (!cells || !cells->count(c)) out.push_back(c);
    return out;
}

Coordinate BattleGrid::GetAvailablePos(EBattleTeamType team, bool isMelee) const {
    const auto free = GetAvailablePosLst(team);
    if (free.empty()) return Coordinate::Void;
    // On an empty attacker side a melee actor gets (-1, -1) and any other (-2, 1). When one cell
    // is left, both kinds get that cell.
    return isMelee ? free.front() : free.back();
}

void BattleGrid::AddActorPos(const ActorPtr& actor, Coordinate cell) {
    // emplace does not replace an entry: an occupied cell keeps its recorded actor until that
    // entry is removed.
    if (CellMap* cells = CellsOf(actor->curTeam)) cells->emplace(cell, actor);
}

void BattleGrid::RemoveActorPos(const ActorPtr& actor, Coordinate cell) {
    if (CellMap* cells = CellsOf(actor->curTeam)) cells->erase(cell);
}

void BattleGrid::UpdateActorPos(const ActorPtr& actor, Coordinate previous) {
    // Coord must already hold the new cell when this is called; the old one is passed in because
    // the actor no longer knows it.
    RemoveActorPos(actor, previous);
    AddActorPos(actor, actor->Coord);
}

// ---- floors ----

const BattleGrid::CellMap* BattleGrid::Floors(EBattleTeamType team) const {
    if (team == EBattleTeamType::Attacker) return &_attackerFloors;
    if (team == EBattleTeamType::Defender) return &_defenderFloors;
    return nullptr;
}

BattleGrid::CellMap* BattleGrid::Floors(EBattleTeamType team) {
    return const_cast<CellMap*>(static_cast<const BattleGrid*>(this)->Floors(team));
}

BattleGrid::ActorPtr BattleGrid::GetFloorActor(EBattleTeamType team, Coordinate cell) const {
    const CellMap* floors = Floors(team);
    if (!floors) return nullptr;
    auto it = floors->find(cell);
    return it == floors->end() ? nullptr : it->second;
}

void BattleGrid::SetFloorActor(EBattleTeamType team, Coordinate cell, ActorPtr floor) {
    // Unlike AddActorPos this overwrites the entry. Storing null reads back from GetFloorActor
    // just like a cell without a floor.
    if (CellMap* floors = Floors(team)) (*floors)[cell] = std::move(floor);
}

// ---- geometry ----

BattleGrid::ActorList BattleGrid::GetActorRow(const ActorPtr& target, bool includeSelf) const {
    ActorList out;
    // The side follows from the target's cell, not its curTeam. A dead target is left out even
    // with includeSelf.
    for (const auto& a : *Side(GetTeamByCoord(target->Coord)))
        if (a->AliveFlag() && a->Coord.x == target->Coord.x && (includeSelf || a != target)) out.push_back(a);
    return out;
}

namespace {
// True for a living actor in the same lane, one row away. The cell itself is at distance 0 and the
// two front rows, x -1 and 1, are 2 apart, so neither the target nor the opposite side matches.
bool InLaneNextTo(const BattleActor& a, Coordinate cell) {
    return a.AliveFlag() && a.Coord.y == cell.y && std::abs(a.Coord.x - cell.x) == 1;
}
}  // namespace

BattleGrid::ActorList BattleGrid::GetActorImpale(const ActorPtr& target, bool includeSelf) const {
    ActorList out;
    // The target goes in first and without a test of AliveFlag, unlike the actors found below.
    if (includeSelf) out.push_back(target);
    for (const auto& a : *Side(GetTeamByCoord(target->Coord)))
        if (InLaneNextTo(*a, target->Coord)) out.push_back(a);
    return out;
}

// Makes the same choice as GetFirstImpaled but returns a bare pointer that keeps nothing alive, so
// use it only while the actor is still owned elsewhere.
const BattleActor* BattleGrid::FirstImpaledOf(const BattleActor& target) const {
    for (const auto& a : *Side(GetTeamByCoord(target.Coord)))
        if (InLaneNextTo(*a, target.Coord)) return a.get();
    return nullptr;
}

BattleGrid::ActorPtr BattleGrid::GetFirstImpaled(const ActorPtr& target) const {
    for (const auto& a : *Side(GetTeamByCoord(target->Coord)))
        if (InLaneNextTo(*a, target->Coord)) return a;
    return nullptr;
}

BattleGrid::ActorList BattleGrid::GetActorCross(const ActorPtr& target, bool includeSelf) const {
    ActorList out;
    // From (-1, 0) this reaches (-1, -1), (-1, 1) and (-2, 0), plus the target itself at distance
    // 0. AliveFlag is not consulted.
    for (const auto& a : *Side(GetTeamByCoord(target->Coord)))
        if (GridDistance(a->Coord, target->Coord) <= 1 && (includeSelf || a != target)) out.push_back(a);
    return out;
}

BattleGrid::ActorList BattleGrid::GetFloorRow(const ActorPtr& target, bool includeSelf) const {
    ActorList out;
    // Walking the position ids gives the floors in a fixed board order. The map searched is that
    // of the target's curTeam.
    for (const auto& [posId, cell] : _posIds) {
        auto floor = GetFloorActor(target->curTeam, cell);
        if (floor && cell.x == target->Coord.x && (includeSelf || floor != target)) out.push_back(floor);
    }
    return out;
}

BattleGrid::ActorList BattleGrid::GetFloorCross(const ActorPtr& target, bool includeSelf) const {
    ActorList out;
    for (const auto& [posId, cell] : _posIds) {
        auto floor = GetFloorActor(target->curTeam, cell);
        if (floor && GridDistance(cell, target->Coord) == 1 && (includeSelf || floor != target)) out.push_back(floor);
    }
    return out;
}

BattleGrid::ActorList BattleGrid::GetSelfTeam(const ActorPtr& actor) const {
    ActorList out;
    // Goes by curTeam, whereas GetSelfArea goes by the cell the actor stands on and keeps the dead
    // in its result.
    if (const ActorList* side = Side(actor->curTeam)) {
        out.reserve(side->size());
        for (const auto& a : *side)
            if (a->AliveFlag()) out.push_back(a);
    }
    return out;
}

BattleGrid::ActorList BattleGrid::GetSelfArea(const ActorPtr& actor) const {
    return *Side(GetTeamByCoord(actor->Coord));
}

BattleGrid::ActorList BattleGrid::GetEnemyTeam(const ActorPtr& actor) const {
    // The enemy is the side opposite the actor's cell, whatever its curTeam says.
    const EBattleTeamType own = GetTeamByCoord(actor->Coord);
    const ActorList& side = *Side(own == EBattleTeamType::Attacker ? EBattleTeamType::Defender : EBattleTeamType::Attacker);
    ActorList out;
    out.reserve(side.size());
    for (const auto& a : side)
        if (a->AliveFlag()) out.push_back(a);
    return out;
}

int32_t BattleGrid::CountRowActor(int32_t x) const {
    // Only the attackers' list is counted, the dead in it included, and x is signed: their front
    // row is -1.
    return static_cast<int32_t>(
        std::count_if(_attackers.begin(), _attackers.end(), [x](const ActorPtr& a) { return a->Coord.x == x; }));
}

}  // namespace Varnok::Base
