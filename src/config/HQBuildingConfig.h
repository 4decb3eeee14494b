// Home-base buildings: their slot, model, the screen buttons and what they produce.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/ItemEnums.h"

namespace Varnok::Config {

// One button of a building's screen.
struct BuildingFunction {
    std::string btnName;
    std::string panelName;     // a screen type name; empty = none
    std::string functionName;  // empty = none

    friend bool operator==(const BuildingFunction&, const BuildingFunction&) = default;

    VARNOK_REFLECT(BuildingFunction, Varnok::Reflect::NoBase, btnName, panelName, functionName)
};

// What a building produces over time. ItemId 0 produces nothing.
struct ProductionConfig {
    int32_t ItemId = 0;
    int32_t CostTime = 0;  // seconds per production step
    Base::ECityAttr SpeedAttr = Base::ECityAttr::None;  // amount per step
    Base::ECityAttr MaxAttr = Base::ECityAttr::None;    // most that can wait
    bool IsEnergy = false;

    VARNOK_REFLECT(ProductionConfig, Varnok::Reflect::NoBase, ItemId, CostTime, SpeedAttr, MaxAttr, IsEnergy)
};

// A home-base building; its ID is its EHQBuildingType value.
struct HQBuildingConfig : BaseConfig {
    bool isInitFlag = false;  // exists from the start of a game, restored when missing
    bool isBaseBuilding = false;
    int32_t MainTechnologyId = 0;  // the room whose level is the building's level
    std::vector<int32_t> TechnologyLst;
    int32_t InitPos = 0;
    std::string modelPath;
    bool notBuild = false;
    std::string buildTip;
    std::vector<BuildingFunction> buildingFunctions;
    ProductionConfig production;

    VARNOK_REFLECT(HQBuildingConfig, BaseConfig, isInitFlag, isBaseBuilding, MainTechnologyId, TechnologyLst, InitPos,
                   modelPath, notBuild, buildTip, buildingFunctions, production)
};

class HQBuildingConfigManager : public ConfigManager<HQBuildingConfig> {
public:
    // The first base building standing on that slot, or nullptr.
    static const HQBuildingConfig* GetBaseBuildingConfig(int32_t pos);
    // The first building whose level is that room's, or nullptr.
    static const HQBuildingConfig* GetBuildingByMainTechId(int32_t techId);
};

}  // namespace Varnok::Config
