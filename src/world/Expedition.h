// An expedition: the ship leaves the home base for the stages of one area and comes back. The run
// starts with StartArea (the crew formed, the area's first stage built as the ship's current
// world) and ends with GameEnd (what the run store carries home, the crew back in the city roles,
// careers counted, the run emptied).
#pragma once

#include <cstdint>
#include <functional>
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
// The next stage of the run, rolled back like a failed StartArea when it cannot be built: the
// player data as it was (fetch the current player anew), the ship still at the stage it was at.
// Returns the error (empty on success).
std::string StartNextStage(int32_t stageId);
// The stage after the current one in the area's list; -1 when it is the last or not listed.
int32_t GetNextStageId(const PlayerData& player);
// The last stage's boss beaten: the tutorial's first stage marks this device as through the
// tutorial (MainGame::globalData, saved by the caller), then the stage's closing story plays and
// `end` follows it (at once without a story). Whether the device's data changed.
bool WinLastStage(std::function<void()> end);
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
// Choosing a building of the enemy that no one defends takes it for the guild (Occupy); true when
// it was taken. A defended one is fought instead, so it is left as it is.
bool TakeUndefended(CellBuilding& building);
// Whether the building lets the party hire from its recruits: an allied recruiting post, extra
// hire aside (its recruits are rescued, not hired).
bool OffersHire(const CellBuilding& building);
// Whether the building lets the party trade for its goods: a trader or a training post holding
// goods. A wandering blacksmith's wares are not for sale (its building shows no trade button).
bool OffersTrade(const CellBuilding& building);
// How a hire at a recruiting building went; every refusal leaves everything as it was.
enum class HireResult { Hired, NotOffered, NoGold, PartyFull, NoRoom };
// Hires a recruit the building still offers (its record leaves the building) for its price in gold
// (UnitFormulas::CalcAdventurerPrice): checked whole, paid in one payment, then the recruit joins
// the guild's party through MemberJoin with its notice. `toolsman`: hired for the ship, which must
// have a place for a profession it does not hold yet. The caller saves.
HireResult HireAtBuilding(PlayerData& player, CellBuilding& building, const std::shared_ptr<Adventurer>& recruit,
                          bool toolsman = false);
// A building that forces its first world event on whoever walks in gives its reward first; whether
// the building forces one (its event then waits at the front of its list until an option is taken).
bool GatherBeforeForcedEvent(CellBuilding& building);

// ---- the search ----
// A filled search: a ship action offers its finds (ShipData::ProcessStudyDone).
void ProcessStudyDone(PlayerData& player, SearchProcessData& searchData);
// The finds of the ship's search raised as TriggerSearch for the player to choose one; a search
// that finds nothing raises it too, with an empty list, so the player hears the search ended.
void ProcessShipAction(PlayerData& player, SearchProcessData& searchData);
// Up to three finds: drops of the area's search pool at the current world score and the extra
// items of accepted guild tasks, three of them drawn by weight (all of them, in order, when there
// are three or fewer). Empty, with an error logged, when the area or its pool has no row.
std::vector<ItemDataPtr> GenerateSearchResult(const PlayerData& player);

}  // namespace Expedition
}  // namespace Varnok::Base
