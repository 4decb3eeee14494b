/*
 * Sorts the resource places into lists by rarity.
 */
#include "config/ResourceConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::ResourceConfig)

namespace Varnok::Config {

std::map<int32_t, std::vector<const ResourceConfig*>> ResourceConfigManager::GetAllConfigDic(int32_t maxRare) {
    std::map<int32_t, std::vector<const ResourceConfig*>> byRare;
    ConfigManager<ResourceConfig>::Instance().Foreach([&](const ResourceConfig& row) {
        // Only rarities that have a row get a key: with maxRare 2, rows of rarity 0, 2 and 3 give
        // the keys 0 and 2.
        if (row.Rare <= maxRare) byRare[row.Rare].push_back(&row);
    });
    return byRare;
}

}  // namespace Varnok::Config
