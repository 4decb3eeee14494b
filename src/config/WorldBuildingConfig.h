// Buildings of the older world map's cities. No rule of the game reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct WorldBuildingConfig : BaseConfig {
    int32_t UnlockLevel = 0;
    int32_t UnlockEvent = 0;
    std::vector<int32_t> NormalSoldiers;
    std::vector<int32_t> RareSoldiers;
    int32_t RareRate = 0;
    int32_t level = 0;
    std::vector<int32_t> GoodLst;
    std::vector<int32_t> GoodProduction;
    std::vector<int32_t> LevelUpCost;
    std::vector<int32_t> LevelUpCostNum;

    // Declaring the constructor below suppresses the implicit default one, so it is asked for
    // here.
    WorldBuildingConfig() = default;
    // Hands over only the id and the name; the fields above keep their zero or empty defaults.
    WorldBuildingConfig(int32_t id, std::string name) { SetInfo(id, std::move(name)); }

    // Lists the fields of this struct by name, so a field added above has to be added here too to
    // be reflected.
    VARNOK_REFLECT(WorldBuildingConfig, BaseConfig, UnlockLevel, UnlockEvent, NormalSoldiers, RareSoldiers, RareRate,
                   level, GoodLst, GoodProduction, LevelUpCost, LevelUpCostNum)
};

class WorldBuildingConfigManager : public ConfigManager<WorldBuildingConfig> {};

}  // namespace Varnok::Config
