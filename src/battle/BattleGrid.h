// The grid of a card battle: the twelve cells with their position ids, which actor stands on
// which cell of each side, the floor actor under every cell, the actors placed on each side (in
// joining order), and the geometric queries over them (rows, lanes, crosses, free cells).
//
// Cells are (x, y): x the row counted outward from the centre line (-1, -2 the attacker's front
// and back rows, 1, 2 the defender's), y the lane (-1, 0, 1). Position ids 1-6 are the
// attacker's cells (front row then back row, each from lane -1 to 1), 7-12 the defender's.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/Coordinate.h"
#include "defs/WorldEnums.h"

namespace Varnok::Base {

class BattleActor;

// Coordinates as map keys.
struct CoordinateLess {
    bool operator()(Coordinate a, Coordinate b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

class BattleGrid {
public:
    using ActorPtr = std::shared_ptr<BattleActor>;
    using ActorList = std::vector<ActorPtr>;
    using CellMap = std::map<Coordinate, ActorPtr, CoordinateLess>;
    using PosIdList = std::vector<std::pair<int32_t, Coordinate>>;

    BattleGrid();

    // Every side list and cell map emptied; the position ids stay.
    void Clear();

    // --- position ids ---
    const PosIdList& PosIds() const { return _posIds; }
    int32_t MaxSelfPosId() const { return _maxSelfPosId; }
    // -1 for a cell off the grid (towers, Coordinate::Void).
    int32_t GetMapPosId(Coordinate cell) const;
    // Coordinate::Void for an unknown id.
    Coordinate GetCoordByMapPosId(int32_t posId) const;
    static EBattleTeamType GetTeamByCoord(Coordinate cell);
    EBattleTeamType GetTeamByPos(int32_t posId) const;
    // The side's six cells: front row then back row, each from lane -1 to 1.
    static std::vector<Coordinate> GetAllCoord(EBattleTeamType team);

    // --- sides: the actors placed on the grid ---
    // The side's list; nullptr for a team other than Attacker or Defender.
    const ActorList* Side(EBattleTeamType team) const;
    ActorList* Side(EBattleTeamType team);
    // Appended to its team's list unless it is there already.
    void AddToSide(const ActorPtr& actor);
    void RemoveFromSide(const ActorPtr& actor);

    // --- cells ---
    const CellMap* Cells(EBattleTeamType team) const;
    // The actor on the cell in the map of the cell's side.
    ActorPtr GetActorByCoord(Coordinate cell) const;
    ActorPtr GetFirstActor(EBattleTeamType team, Coordinate cell) const;
    std::vector<Coordinate> GetAvailablePosLst(EBattleTeamType team) const;
    // The first free cell for melee, the last for others; Coordinate::Void when none is free.
    Coordinate GetAvailablePos(EBattleTeamType team, bool isMelee) const;
    // Puts the actor on the cell of its team's map; an occupied cell keeps its occupant.
    void AddActorPos(const ActorPtr& actor, Coordinate cell);
    // Frees the cell in the actor's team's map, whoever stands there.
    void RemoveActorPos(const ActorPtr& actor, Coordinate cell);
    void UpdateActorPos(const ActorPtr& actor, Coordinate previous);

    // --- floors ---
    const CellMap* Floors(EBattleTeamType team) const;
    CellMap* Floors(EBattleTeamType team);
    ActorPtr GetFloorActor(EBattleTeamType team, Coordinate cell) const;
    void SetFloorActor(EBattleTeamType team, Coordinate cell, ActorPtr floor);

    // --- geometry over the side lists ---
    // The living actors of the target's side in its row.
    ActorList GetActorRow(const ActorPtr& target, bool includeSelf) const;
    // The living actors of the target's side directly in front of or behind it in its lane.
    ActorList GetActorImpale(const ActorPtr& target, bool includeSelf) const;
    // The first of those (includeSelf false), or none.
    ActorPtr GetFirstImpaled(const ActorPtr& target) const;
    // The same of the actor on its cell, with no shared pointer taken.
    const BattleActor* FirstImpaledOf(const BattleActor& target) const;
    // The actors of the target's side, living or not, at grid distance 1 at most.
    ActorList GetActorCross(const ActorPtr& target, bool includeSelf) const;
    ActorList GetFloorRow(const ActorPtr& target, bool includeSelf) const;
    ActorList GetFloorCross(const ActorPtr& target, bool includeSelf) const;
    // The living actors of the actor's team.
    ActorList GetSelfTeam(const ActorPtr& actor) const;
    // The side list of the actor's cell, living or not.
    ActorList GetSelfArea(const ActorPtr& actor) const;
    // The living actors of the side opposite to the actor's cell.
    ActorList GetEnemyTeam(const ActorPtr& actor) const;
    int32_t CountRowActor(int32_t x) const;

private:
    PosIdList _posIds;
    int32_t _maxSelfPosId = 7;
    ActorList _attackers, _defenders;
    CellMap _attackerCells, _defenderCells;
    CellMap _attackerFloors, _defenderFloors;

    CellMap* CellsOf(EBattleTeamType team);
};

}  // namespace Varnok::Base
