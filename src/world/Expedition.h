// An expedition: the ship leaves the home base for the stages of one area and comes back. The run
// starts with StartArea (the crew formed, the area's first stage built as the ship's current
// world) and ends with GameEnd (what the run store carries home, the crew back in the city roles,
// careers counted, the run emptied).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/WorldUtils.h"

namespace Varnok::Base {

class PlayerData;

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

}  // namespace Expedition
}  // namespace Varnok::Base
