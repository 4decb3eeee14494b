/*
 * Applies the config-table macro to home-base buildings and finds a row by slot or by main room
 * with a linear scan.
 */
#include "config/HQBuildingConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::HQBuildingConfig)

namespace Varnok::Config {

const HQBuildingConfig* HQBuildingConfigManager::GetBaseBuildingConfig(int32_t pos) {
    for (const HQBuildingConfig& row : ConfigManager<HQBuildingConfig>::Instance().id2Table)
        if (row.isBaseBuilding && row.InitPos == pos) return &row;
    return nullptr;
}

// MainTechnologyId defaults to 0, so techId 0 matches the first row that leaves it unset.
const HQBuildingConfig* HQBuildingConfigManager::GetBuildingByMainTechId(int32_t techId) {
    for (const HQBuildingConfig& row : ConfigManager<HQBuildingConfig>::Instance().id2Table)
        if (row.MainTechnologyId == techId) return &row;
    return nullptr;
}

}  // namespace Varnok::Config
