// An expedition: the ship leaves the home base for the stages of one area and comes back. The run
// starts with StartArea (the crew formed, the area's first stage built as the ship's current
// world) and ends with GameEnd (what the run store carries home, the crew back in the city roles,
// careers counted, the run emptied).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Coordinate.h"
#include "player/ItemData.h"
#include "world/CellBuilding.h"
#include "world/WorldUtils.h"

namespace Varnok::Base {

class PlayerData;
class Adventurer;
class CommonReward;
class CommonSingleReward;
struct SearchProcessData;

namespace Expedition {

// Starts a run in the area with the mission hero at heroIdx (-1: the first) and the city roles
// named by soldierGuids (each marked as on the mission, at full health). A start that fails
// (the first stage cannot be built, a row is missing) is rolled back whole: the current player
// data is replaced by the state it had before the call, so no career, stamina or store changed;
// the error is returned (empty on success). After a failure fetch the current player anew.
std::string StartArea(int32_t areaId, int32_t heroIdx, const std::vector<std::string>& soldierGuids = {});
// Builds the stage of the current area as the ship's current world. Throws on a stage that
// cannot be built (the current world is then the one before).
void StartStage(PlayerData& player, int32_t stageId);
// The stage after the current one in the area's list; -1 when it is the last or not listed.
int32_t GetNextStageId(const PlayerData& player);
// Ends the run: carry-over into the global store, the ship home, the clean-up, the area counted.
void GameEnd(PlayerData& player, EGameOverType type);
// The ship home with no current world.
void Retreat(PlayerData& player);
// The crew back to the city roles, careers counted, the run emptied.
void CleanUpStage(PlayerData& player, EGameOverType type, int32_t exp);

// ---- during the stage run (ExpeditionRun.cpp) ----
// The stage's opening story, when its row names one (TriggerEvent).
void StartLandMission(PlayerData& player);
// Builds the current stage's buildings (once) and plays its opening story.
void StartLand(PlayerData& player);
// The march: the explore points spent, the engineering points back to 3, the stage production
// collected, then every slot refilled. Returns what the production gave. Throws without a stage run.
std::shared_ptr<CommonReward> March(PlayerData& player);
// What the player-held rooms of the current stage make: cards, blessings and members by the
// rooms' kinds and powers. The bundle is handed to the player (even empty) and returned.
std::shared_ptr<CommonReward> Production(PlayerData& player);
// The first visible building of the current stage on that coordinate; none without one.
CellBuildingPtr GetCurWorldBuilding(Coordinate coord);
// Pays an offered supply's price in influence (item 49 of the ship building's store) and applies
// it; false, nothing paid or applied, when the store cannot pay.
bool BuySelectableSupply(PlayerData& player, const std::shared_ptr<CommonSingleReward>& supply);
// A healer's full heal of one ship member or formation role, as the building's heal button gives
// it: one of the building's medicine (item 2) and 100 gold. False, nothing taken, when either is
// short or the unit is neither.
bool HealAtBuilding(PlayerData& player, CellBuilding& healer, const Adventurer& unit);
// The party walks into an enemy building: one nobody defends is taken on the way in. Whether it
// was taken (a defended one waits for its battle).
bool TakeUndefended(CellBuilding& building);
// A building that forces its first world event on whoever walks in gives its reward first; whether
// the building forces one (its event then waits at the front of its list until an option is taken).
bool GatherBeforeForcedEvent(CellBuilding& building);

// ---- the search ----
// A filled search: a ship action offers its finds (ShipData::ProcessStudyDone).
void ProcessStudyDone(PlayerData& player, SearchProcessData& searchData);
// The finds of the ship's search raised as TriggerSearch for the player to choose one.
void ProcessShipAction(PlayerData& player, SearchProcessData& searchData);
// Up to three finds: drops of the area's search pool at the current world score and the extra
// items of accepted guild tasks, three of them drawn by weight (all of them, in order, when there
// are three or fewer). Empty, with an error logged, when the area or its pool has no row.
std::vector<ItemDataPtr> GenerateSearchResult(const PlayerData& player);

}  // namespace Expedition
}  // namespace Varnok::Base
