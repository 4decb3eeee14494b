// Areas an expedition can be started in, and the cell patterns of the older world map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/WorldEnums.h"

namespace Varnok::Config {

struct AreaConfig : BaseConfig {
    Base::AreaType areaType = Base::AreaType::Story;
    int32_t prepositionAreaId = 0;  // must be completed before this one is offered; 0 = none
    bool isEnable = false;
    std::vector<int32_t> stageLst;  // an expedition starts at the first
    int32_t level = 1;
    int32_t soldierBaseCount = 0;
    std::vector<ItemKVP> initRes;
    std::vector<int32_t> initStrategy;
    std::vector<int32_t> initUnitLst;  // profession ids of members joining at level 1
    std::string desc;
    bool allowHero = true;
    Base::EHeroType heroType = Base::EHeroType::Hero;
    bool disableToolsman = false;
    Base::ESpecialAreaRule areaRule = Base::ESpecialAreaRule::None;
    int32_t foodCostPerRole = 0;
    int32_t searchProcess = 0;
    int32_t searchRewardPoolId = 0;
    int32_t moveNeedExplorePoint = 0;
    bool disableShip = false;
    int32_t godLevelOverride = -1;  // -1 = the gods keep their own level
    std::vector<ItemKVP> tickets;

    VARNOK_REFLECT(AreaConfig, BaseConfig, areaType, prepositionAreaId, isEnable, stageLst, level, soldierBaseCount,
                   initRes, initStrategy, initUnitLst, desc, allowHero, heroType, disableToolsman, areaRule,
                   foodCostPerRole, searchProcess, searchRewardPoolId, moveNeedExplorePoint, disableShip,
                   godLevelOverride, tickets)
};

struct AreaCellConfig : BaseConfig {
    std::string desc;
    int32_t priority = 0;
    std::vector<Base::CellType> cellList = std::vector<Base::CellType>(9, Base::CellType::Mountain);

    VARNOK_REFLECT(AreaCellConfig, BaseConfig, desc, priority, cellList)
};

}  // namespace Varnok::Config
