// Resource places (mines and forests) of the older world map.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/ItemEnums.h"

namespace Varnok::Config {

struct ResourceConfig : BaseConfig {
    Base::EResourcePlaceType PlaceType = Base::EResourcePlaceType::Mine;
    std::vector<int32_t> ItemReward;  // items it yields
    std::vector<int32_t> ItemRate;    // integer weights, same index
    int32_t Rare = 0;
    int32_t HP = 0;  // units it holds; 0 = never exhausted

    ResourceConfig() = default;
    ResourceConfig(int32_t id, std::string name) { SetInfo(id, std::move(name)); }

    VARNOK_REFLECT(ResourceConfig, BaseConfig, PlaceType, ItemReward, ItemRate, Rare, HP)
};

class ResourceConfigManager : public ConfigManager<ResourceConfig> {
public:
    // Rarity -> the places of that rarity in table order, for every rarity up to maxRare.
    static std::map<int32_t, std::vector<const ResourceConfig*>> GetAllConfigDic(int32_t maxRare);
};

}  // namespace Varnok::Config
