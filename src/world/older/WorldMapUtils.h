// Helpers of the older modes: war leader records, the level scales of population, storage and
// shortage, power sums, army generation, splitting and set-up, team factories and the random
// mission builder. They draw from WarDraws (the shared generator unless a test injects one).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinate.h"
#include "player/LeaderData.h"
#include "player/SiegeArmy.h"

namespace Varnok::Config {
struct MissionConfig;
}

namespace Varnok::Base {

class MissionData;

namespace Utils {

// ---- leaders ----
// A leader of that row leading that war unit at that level, morale full.
LeaderPtr GetLeaderData(int32_t leaderConfigId, int32_t warUnitConfigId, int32_t level);
// A random leader row with a random war unit at level 1; none when either table is empty.
LeaderPtr GetRandomLeaderData();

// ---- level scales ----
inline constexpr int32_t populationLevelCount[9] = {1000, 3000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000};
inline constexpr int32_t lackLevelCount[9] = {10, 50, 100, 190, 270, 340, 400, 450, 500};
inline constexpr int32_t storageLevelCount[9] = {100, 500, 1000, 1500, 2000, 2500, 3000, 4000, 5000};

int32_t BaseCalcLevel(int32_t count, const int32_t (&thresholds)[9]);
int32_t CalcPopulationLevel(int32_t count);
int32_t CalcLackLevel(int32_t count);
int32_t CalcStorageLevel(int32_t count);
int32_t GetStorageRichLevel(int32_t count);
double CalcStorageLevelRate(int32_t count);
double CalcLackLevelRate(int32_t count);
double CalcStoragePriceRate(int32_t count);
double CalcLackPriceRate(int32_t count);

// ---- power ----
int32_t CalcPower(EArmyType armyType, int32_t id, int32_t level);
int32_t CalcTotalPower(const std::vector<SiegeArmyConfigPtr>& armies, int32_t teamLevel = 1);

// ---- armies ----
// Monster armies of the rarity below the rank, sized by the level's budget; empty at level -10 or
// below.
std::vector<SiegeArmyConfigPtr> CreateMonsterArmy(int32_t level, int32_t rank);
// One army of the records as leaders (four soldiers each while they last) and the rest of the
// owned soldiers in groups of five.
std::vector<SiegeArmyConfigPtr> AutoConfigArmy(const std::vector<RoleDataPtr>& adventurers,
                                               const std::map<int32_t, int32_t>& siegeArmyData);
// Takes part of every army into new armies (at least one siege army stays in each).
std::vector<SiegeArmyConfigPtr> SplitTeam(std::vector<SiegeArmyConfigPtr>& armies, float splitRate);

// ---- missions ----
std::shared_ptr<MissionData> CreateRandomMission(const std::string& mapName, int32_t waveCount, int32_t waveKind,
                                                 int32_t bossWaveCount, int32_t bossKind, int32_t baseCost,
                                                 int32_t maxCost, int32_t rare, int32_t startLevel);
// The mission file of the row ("Mission/<DataFileName>.txt"); none when missing, broken or when
// the name would leave the mission folder.
std::shared_ptr<MissionData> LoadConfigMissionData(const Config::MissionConfig& missionConfig);

}  // namespace Utils

}  // namespace Varnok::Base
