// Room buildings that can be built in the rooms of buildings, and the gameplay tags that name
// their functions and attributes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/WorldEnums.h"

namespace Varnok::Config {

struct GameplayTagConfig : BaseConfig {
    std::string tagStr;
    VARNOK_REFLECT(GameplayTagConfig, BaseConfig, tagStr)
};

struct SimpleBuildingAttrData {
    int32_t func = 0;  // a gameplay tag
    int32_t value = 0;
    VARNOK_REFLECT(SimpleBuildingAttrData, Varnok::Reflect::NoBase, func, value)
};

struct SimpleBuildingConfig : BaseConfig {
    Base::ETerrainType terrainType = Base::ETerrainType::Normal;  // only rooms of this terrain offer it
    int32_t cost = 0;
    bool disableRecycle = false;
    bool canBuild = true;
    int32_t reward = 0;
    Base::EFuncRoomProduction Production = Base::EFuncRoomProduction::None;
    int32_t func = 0;  // gameplay tag of its function; 0 = none
    std::string icon;
    std::string desc;
    std::vector<SimpleBuildingAttrData> attrLst;

    // Whether its function carries that tag. A non-zero func must name a tag row.
    bool HasTag(const std::string& tag) const;
    // The sum of its attributes carrying that tag.
    int32_t GetAttr(const std::string& tag) const;

    VARNOK_REFLECT(SimpleBuildingConfig, BaseConfig, terrainType, cost, disableRecycle, canBuild, reward, Production,
                   func, icon, desc, attrLst)
};

}  // namespace Varnok::Config
