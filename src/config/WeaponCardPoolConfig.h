// Weapon card pools: the charge-card candidates a profession names.
#pragma once

#include <cstdint>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct WeaponCardPoolConfig : BaseConfig {
    std::vector<int32_t> cardLst;

    VARNOK_REFLECT(WeaponCardPoolConfig, BaseConfig, cardLst)
};

class WeaponCardPoolConfigManager : public ConfigManager<WeaponCardPoolConfig> {};

}  // namespace Varnok::Config
