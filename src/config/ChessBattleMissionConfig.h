// Missions of the chess mode: a building fought at a set level once a warzone is completed.
#pragma once

#include <cstdint>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct ChessBattleMissionConfig : BaseConfig {
    int32_t needWarzoneId = 0;
    int32_t buildingId = 0;
    int32_t costOverride = -1;
    int32_t level = 0;
    int32_t rewardId = 0;
    float rewardRate = 1.0f;
    VARNOK_REFLECT(ChessBattleMissionConfig, BaseConfig, needWarzoneId, buildingId, costOverride, level, rewardId,
                   rewardRate)
};

}  // namespace Varnok::Config
