// Guilds; the rows carry only their id and names, and no rule reads them.
#pragma once

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct GuildConfig : BaseConfig {
    VARNOK_REFLECT_EMPTY(GuildConfig, BaseConfig)
};

class GuildConfigManager : public ConfigManager<GuildConfig> {};

}  // namespace Varnok::Config
