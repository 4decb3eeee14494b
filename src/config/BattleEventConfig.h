// Battle events: each brings an event unit into a battle while it applies.
#pragma once

#include <cstdint>

#include "config/BaseConfig.h"

namespace Varnok::Config {

struct BattleEventConfig : BaseConfig {
    int32_t missionMasterId = 0;  // the event unit's profession

    VARNOK_REFLECT(BattleEventConfig, BaseConfig, missionMasterId)
};

}  // namespace Varnok::Config
