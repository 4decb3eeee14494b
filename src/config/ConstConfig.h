// Named constants whose values are tuned in data.
#pragma once

#include <cstdint>
#include <string>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct ConstConfig : BaseConfig {
    int32_t value = 0;
    std::string str;

    VARNOK_REFLECT(ConstConfig, BaseConfig, value, str)
};

class ConstConfigManager : public ConfigManager<ConstConfig> {};

}  // namespace Varnok::Config
