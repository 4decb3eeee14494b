/*
 * Looks up a stage's building overrides and hard templates, returning pointers into the row
 * itself, so they are good only while that row stays in place.
 */
#include "config/StageConfig.h"

#include "config/ConfigLoader.h"

namespace Varnok::Config {

const BuildingOverride* StageConfig::GetBuildingOverride(int32_t buildingId) const {
    for (const auto& entry : stageBuildingOverrides)
        if (entry.buildingId == buildingId) return &entry.buildingOverride;
    return nullptr;
}

const std::vector<EnemyPoolKVP>* StageConfig::GetEnemyPoolKVP(int32_t index) const {
    // With two templates, indexes 0 and 1 pass, while -1 and 2 give nullptr.
    if (index < 0 || index >= static_cast<int32_t>(HardTemplates.size())) return nullptr;
    return &HardTemplates[static_cast<std::size_t>(index)].enemyPoolLst;
}

}  // namespace Varnok::Config

VARNOK_CONFIG_TABLE(Varnok::Config::StageConfig)
