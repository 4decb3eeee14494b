// Gods of the battle weathers; the table carries only their ids and names.
#pragma once

#include "config/BaseConfig.h"

namespace Varnok::Config {

struct GodConfig : BaseConfig {
    VARNOK_REFLECT_EMPTY(GodConfig, BaseConfig)
};

}  // namespace Varnok::Config
