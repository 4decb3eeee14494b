// Events of the older world map's cities: where in a city each triggers and from which story
// chapter on.
#pragma once

#include <cstdint>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/OlderModeEnums.h"

namespace Varnok::Config {

struct CityEventConfig : BaseConfig {
    int32_t RequiredStoryId = 0;  // 0 = from the start
    Base::ECityEventPos posType = Base::ECityEventPos::EnterEvent;
    int32_t mapId = 0;    // the world-map place of the city
    int32_t eventId = 0;  // the city event completed when it triggers

    VARNOK_REFLECT(CityEventConfig, BaseConfig, RequiredStoryId, posType, mapId, eventId)
};

class CityEventConfigManager : public ConfigManager<CityEventConfig> {};

}  // namespace Varnok::Config
