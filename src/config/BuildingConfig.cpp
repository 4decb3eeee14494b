/*
 * Looks up a building row by its type through an index built from the config table on first use.
 * The index holds pointers into the table's rows, so it relies on those rows staying where they
 * are.
 */
#include "config/BuildingConfig.h"

#include <stdexcept>
#include <string>

#include "config/ConfigLoader.h"

namespace Varnok::Config {

namespace {
// Built once; a failed build leaves it empty so the next call tries again.
std::map<Base::ECellBuildingType, const BuildingConfig*> type2config;
bool type2configBuilt = false;
}  // namespace

const BuildingConfig* BuildingConfigManager::GetType2ConfigTable(Base::ECellBuildingType type) {
    if (!type2configBuilt) {
        std::map<Base::ECellBuildingType, const BuildingConfig*> index;
        ConfigManager<BuildingConfig>::Instance().Foreach([&index](const BuildingConfig& row) {
            // emplace refuses a type already present, so a duplicate stops the build here instead
            // of hiding one row.
            if (!index.emplace(row.buildingType, &row).second)
                throw std::runtime_error("BuildingConfig: a second building of type " +
                                         std::to_string(static_cast<int32_t>(row.buildingType)) + " (ID " +
                                         std::to_string(row.ID) + ")");
        });
        // The index is published only after the whole table has passed; a throw above discards the
        // local map and leaves the flag false.
        type2config = std::move(index);
        type2configBuilt = true;
    }
    auto it = type2config.find(type);
    if (it == type2config.end())
        throw std::out_of_range("BuildingConfig: no building of type " + std::to_string(static_cast<int32_t>(type)));
    return it->second;
}

}  // namespace Varnok::Config

VARNOK_CONFIG_TABLE(Varnok::Config::BuildingConfig)
