// Weathers: each brought into a battle by a god, moving the light-against-dark balance every round.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "defs/BattleEnums.h"
#include "config/BaseConfig.h"

namespace Varnok::Config {

struct WeatherConfig : BaseConfig {
    int32_t round = 0;      // rounds the weather lasts
    int32_t changeMin = 0;  // balance change per round
    int32_t changeMax = 0;  // when not 0, the change is drawn from changeMin to changeMax
    int32_t rare = -1;      // 0 to 2 are offered before battles; negative keeps it out of every list
    Base::EWeatherType weatherType = Base::EWeatherType::None;
    int32_t godId = 0;  // the god unit that comes with the weather; 0 = none
    bool foreverFlag = false;
    int32_t requireWarzoneId = 0;  // offered only once this warzone is completed; 0 = always

    VARNOK_REFLECT(WeatherConfig, BaseConfig, round, changeMin, changeMax, rare, weatherType, godId, foreverFlag,
                   requireWarzoneId)
};

class WeatherConfigManager {
public:
    // The weathers of each type that have a rarity of 0 or more, in table order; a type without
    // such a weather has no entry.
    static std::map<Base::EWeatherType, std::vector<const WeatherConfig*>> GetWeatherTypeDic();
};

}  // namespace Varnok::Config
