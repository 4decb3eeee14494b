/*
 * Maps tutorial guide names to weather ids and turns a battle's weather into its config row and
 * screen texts. Both texts go through the cached row lookup and cope with a missing row.
 */
#include "battle/BattleWeather.h"

#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/WeatherConfig.h"
#include "platform/base/Format.h"

namespace Varnok::Base {

int32_t LessonWeather(std::string_view guideName) {
    struct Lesson {
        std::string_view guideName;
        int32_t weatherId;
    };
    static constexpr Lesson kLessons[] = {{"Guide_1001", 11}, {"Guide_1002", 11}, {"Guide_1003", 3}, {"Guide_1004", 11},
                                          {"Guide_1005", 1},  {"Guide_1101", 11}, {"Guide_1107", 12}};
    for (const auto& lesson : kLessons)
        if (lesson.guideName == guideName) return lesson.weatherId;
    return 0;
}

const Config::WeatherConfig* BattleWeather::GetConfig() const {
    // Only a found row is kept: a miss is looked up again next time, while a hit stays even if
    // weatherId changes.
    if (!_config) _config = Config::GetConfig<Config::WeatherConfig>(weatherId);
    return _config;
}

std::string BattleWeather::GetStr() const {
    const auto* row = GetConfig();
    if (!row) return {};
    const auto* god = Config::ProfessionConfigManager::Instance().GetConfig(row->godId);
    return god ? god->GetDisplayName() : std::string();
}

std::string BattleWeather::GetRoundStr() const {
    const auto* row = GetConfig();
    // Round 2 of a 5-round weather gives "2/5"; without a row it gives "2/0".
    return Common::StrFormat("{0}/{1}", curRound, row ? row->round : 0);
}

}  // namespace Varnok::Base
