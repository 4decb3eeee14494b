// Warzones: groups of areas, each won by the battle of one building.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct BuildingConfig;

struct WarzoneTeamConfig {
    int32_t leaderId = 0;
    int32_t unitId = 0;
    VARNOK_REFLECT(WarzoneTeamConfig, Varnok::Reflect::NoBase, leaderId, unitId)
};

struct WarzoneConfig : BaseConfig {
    std::string desc;
    int32_t appearRequireAreaId = 0;
    int32_t buildingLevel = 0;
    std::vector<int32_t> farmAreaLst;
    std::vector<int32_t> areaLst;
    float warzoneRate = 1.0f;  // the player's rate is the largest of the completed warzones'
    int32_t equipCraftRank = 0;
    std::vector<int32_t> tradeTaskLst;
    std::vector<int32_t> shopTaskLst;

    // The first building whose won battle completes this warzone, or nullptr.
    const BuildingConfig* GetBattleBuilding() const;

    VARNOK_REFLECT(WarzoneConfig, BaseConfig, desc, appearRequireAreaId, buildingLevel, farmAreaLst, areaLst,
                   warzoneRate, equipCraftRank, tradeTaskLst, shopTaskLst)
};

}  // namespace Varnok::Config
