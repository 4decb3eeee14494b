// The current weather of a battle: which weather row is active and for how many rounds it has
// lasted. The field creates, ticks and replaces it; its texts feed the battle screen.
#pragma once

#include <cstdint>
#include <string>

namespace Varnok::Config {
struct WeatherConfig;
}

namespace Varnok::Base {

class BattleWeather {
public:
    int32_t weatherId = 0;
    int32_t curRound = 0;  // the field starts it at 1

    BattleWeather() = default;

    // The row of weatherId, looked up at the first use and kept; nullptr when there is none.
    const Config::WeatherConfig* GetConfig() const;
    // The display name of the weather god's profession; empty without a row or a god.
    std::string GetStr() const;
    // "curRound/round".
    std::string GetRoundStr() const;

private:
    mutable const Config::WeatherConfig* _config = nullptr;
};

}  // namespace Varnok::Base
