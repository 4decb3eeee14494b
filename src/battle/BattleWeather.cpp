#include "battle/BattleWeather.h"

#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/WeatherConfig.h"
#include "platform/base/Format.h"

namespace Varnok::Base {

const Config::WeatherConfig* BattleWeather::GetConfig() const {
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
    return Common::StrFormat("{0}/{1}", curRound, row ? row->round : 0);
}

}  // namespace Varnok::Base
