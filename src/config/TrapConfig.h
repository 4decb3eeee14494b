// Traps of the older battle: reach, triggers and timing.
#pragma once

#include <cstdint>
#include <string>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct TrapConfig : BaseConfig {
    int32_t Distance = 0;      // cells within which a unit triggers the trap or is hit
    int32_t triggleCount = 0;  // times the trap's skill runs
    int32_t trapType = 0;
    int32_t timeType = 0;  // how Period is used
    float Period = 0;      // seconds between triggers
    std::string Desc;

    float GetTimeSecond() const { return Period; }

    VARNOK_REFLECT(TrapConfig, BaseConfig, Distance, triggleCount, trapType, timeType, Period, Desc)
};

class TrapConfigManager : public ConfigManager<TrapConfig> {};

}  // namespace Varnok::Config
