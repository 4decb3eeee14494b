/*
 * Finds a warzone's battle by scanning the building table for a row that names this warzone, since
 * the warzone row itself holds no building id.
 */
#include "config/WarzoneConfig.h"

#include "config/BuildingConfig.h"
#include "config/ConfigLoader.h"

namespace Varnok::Config {

const BuildingConfig* WarzoneConfig::GetBattleBuilding() const {
    for (const BuildingConfig& row : ConfigManager<BuildingConfig>::Instance().id2Table)
        if (row.completeWarzoneId == ID) return &row;
    return nullptr;
}

}  // namespace Varnok::Config

VARNOK_CONFIG_TABLE(Varnok::Config::WarzoneConfig)
