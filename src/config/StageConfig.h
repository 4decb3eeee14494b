// Stages of an area: how a run's buildings are drawn, tier by tier, and what the run is worth.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "config/EnemyPoolConfig.h"

namespace Varnok::Config {

struct StageBuildingInfo {
    int32_t buildingId = 0;
    float rate = 0.0f;
    VARNOK_REFLECT(StageBuildingInfo, Varnok::Reflect::NoBase, buildingId, rate)
};

// The buildings of one cost tier of a run.
struct StageBuildingPool {
    std::vector<int32_t> baseBuildings;  // always placed
    std::vector<StageBuildingInfo> buildingInfos;
    std::vector<int32_t> specialBuildings;
    int32_t cost = 0;
    VARNOK_REFLECT(StageBuildingPool, Varnok::Reflect::NoBase, baseBuildings, buildingInfos, specialBuildings, cost)
};

struct BuildingOverride {
    std::vector<EnemyPoolKVP> enemyPoolLst;
    VARNOK_REFLECT(BuildingOverride, Varnok::Reflect::NoBase, enemyPoolLst)
};

// The enemy pools one building uses in this stage instead of its own.
struct StageBuildingOverride {
    int32_t buildingId = 0;
    BuildingOverride buildingOverride;
    VARNOK_REFLECT(StageBuildingOverride, Varnok::Reflect::NoBase, buildingId, buildingOverride)
};

struct StageEnemyHardTemplate {
    std::vector<EnemyPoolKVP> enemyPoolLst;
    VARNOK_REFLECT(StageEnemyHardTemplate, Varnok::Reflect::NoBase, enemyPoolLst)
};

struct StageConfig : BaseConfig {
    int32_t baseLightCount = 0;
    int32_t size = 0;  // buildings of a run, the boss included
    int32_t soldierCountOverride = 0;
    std::string stageGuideName;
    int32_t eventPoolId = 0;
    std::vector<StageBuildingPool> buildingPools;
    int32_t bossBuilding = 0;
    int32_t castleBuilding = 0;
    int32_t startEventId = 0;
    int32_t completeStoryId = 0;
    int32_t newBieInitEvent = 0;
    float rewardRate = 1.0f;
    int32_t baseRewardId = 0;
    std::vector<StageEnemyHardTemplate> HardTemplates;
    std::vector<int32_t> modifyLst;
    int32_t selectCountOverride = 0;
    std::vector<StageBuildingOverride> stageBuildingOverrides;
    int32_t exp = 0;

    // Buildings shown per march.
    int32_t GetSelectCountPerMarch() const { return selectCountOverride == 0 ? 5 : selectCountOverride; }
    // The first override of that building in this stage, or nullptr.
    const BuildingOverride* GetBuildingOverride(int32_t buildingId) const;
    // The pools of a hard template, or nullptr when the stage has no template at that index.
    const std::vector<EnemyPoolKVP>* GetEnemyPoolKVP(int32_t index) const;

    VARNOK_REFLECT(StageConfig, BaseConfig, baseLightCount, size, soldierCountOverride, stageGuideName, eventPoolId,
                   buildingPools, bossBuilding, castleBuilding, startEventId, completeStoryId, newBieInitEvent,
                   rewardRate, baseRewardId, HardTemplates, modifyLst, selectCountOverride, stageBuildingOverrides,
                   exp)
};

}  // namespace Varnok::Config
