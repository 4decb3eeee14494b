// Interactive objects of a battle field.
#pragma once

#include <cstdint>
#include <vector>

#include "config/BaseConfig.h"

namespace Varnok::Config {

struct InteractObjectConfig : BaseConfig {
    int32_t Profession = 0;
    int32_t DeathCard = 0;
    std::vector<int32_t> AmendElement;

    VARNOK_REFLECT(InteractObjectConfig, BaseConfig, Profession, DeathCard, AmendElement)
};

}  // namespace Varnok::Config
