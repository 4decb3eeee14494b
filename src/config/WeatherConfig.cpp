/*
 * Groups the weather rows by type, as pointers to the loaded rows.
 */
#include "config/WeatherConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::WeatherConfig)

namespace Varnok::Config {

std::map<Base::EWeatherType, std::vector<const WeatherConfig*>> WeatherConfigManager::GetWeatherTypeDic() {
    std::map<Base::EWeatherType, std::vector<const WeatherConfig*>> dic;
    ConfigManager<WeatherConfig>::Instance().Foreach([&](const WeatherConfig& w) {
        // The index operator creates a missing list, so the rarity test has to come first to keep
        // types without an offered weather out of the map.
        if (w.rare >= 0) dic[w.weatherType].push_back(&w);
    });
    return dic;
}

}  // namespace Varnok::Config
