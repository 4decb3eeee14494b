// Refresh events: a tag on a building that replaces the next building generated after it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/WorldEnums.h"

namespace Varnok::Config {

struct BuildingOperation {
    int32_t filterId = 0;
    int32_t rewardId = 0;
    int32_t enemyPoolOverrideId = 0;
    std::vector<int32_t> addEnemyId;
    std::vector<Base::EBuildingEvent> addBuildingEventTagLst;
    VARNOK_REFLECT(BuildingOperation, Varnok::Reflect::NoBase, filterId, rewardId, enemyPoolOverrideId, addEnemyId,
                   addBuildingEventTagLst)
};

struct RefreshEventConfig : BaseConfig {
    int32_t priority = 0;  // among a building's refresh events the lowest wins
    int32_t overrideBuildingId = 0;
    std::vector<BuildingOperation> buildingOperations;
    std::string guideName;
    VARNOK_REFLECT(RefreshEventConfig, BaseConfig, priority, overrideBuildingId, buildingOperations, guideName)
};

class RefreshEventConfigManager : public ConfigManager<RefreshEventConfig> {
public:
    // Empty when maxCount is below 0; otherwise every refresh event, in table order, under key 0.
    static std::map<int32_t, std::vector<const RefreshEventConfig*>> GetAllRefreshEvent(int32_t maxCount);
};

}  // namespace Varnok::Config
