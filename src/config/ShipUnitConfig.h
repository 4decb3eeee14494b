// Ships of the ship battle; row 1 is the player's ship.
#pragma once

#include <cstdint>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct ShipUnitConfig : BaseConfig {
    int32_t Attack = 0;
    int32_t MaxHP = 0;
    int32_t ReloadSpeed = 0;
    int32_t MaxShield = 0;
    int32_t Defense = 0;
    int32_t Dodge = 0;

    VARNOK_REFLECT(ShipUnitConfig, BaseConfig, Attack, MaxHP, ReloadSpeed, MaxShield, Defense, Dodge)
};

class ShipUnitConfigManager : public ConfigManager<ShipUnitConfig> {};

}  // namespace Varnok::Config
