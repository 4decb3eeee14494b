// The current weather of a battle: which weather row is active and for how many rounds it has
// lasted. The field creates, ticks and replaces it; its texts feed the battle screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// The weather a tutorial lesson is taught under, by the lesson's guide name (a building's
// guideName); 0 for a lesson with none, or a name that is no lesson. The battle's start sets it, so
// that the window, the headless battle and every replay of a lesson battle play alike.
int32_t LessonWeather(std::string_view guideName);

}  // namespace Varnok::Base
