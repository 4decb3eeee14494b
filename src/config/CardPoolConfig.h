// Card pools: lists of card ids kept with the unit tables; no rule of the game reads them.
#pragma once

#include <cstdint>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct CardPoolConfig : BaseConfig {
    std::vector<int32_t> CardList;

    VARNOK_REFLECT(CardPoolConfig, BaseConfig, CardList)
};

class CardPoolConfigManager : public ConfigManager<CardPoolConfig> {};

}  // namespace Varnok::Config
