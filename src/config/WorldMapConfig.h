// Places of the older world map: cities, villages, boss lands, dungeons and forts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/OlderModeEnums.h"

namespace Varnok::Config {

struct WorldMapConfig : BaseConfig {
    int32_t ShowEvent = 0;  // event that must have happened before the place shows; 0 = always
    int32_t DestoryEvent = 0;
    int32_t OccuptEvent = 0;  // raised when the player occupies the place
    Base::EWorldMap MapType = Base::EWorldMap::None;
    Base::ECityType CityType = Base::ECityType::Human;
    int32_t Owner = 0;
    std::vector<int32_t> NormalSoldiers;  // professions of the ordinary soldiers
    int32_t AdventurerRate = 0;           // percent of adventurers among them
    std::vector<int32_t> RareSoldiers;
    std::vector<int32_t> RareRate;
    int32_t InitLevel = 0;
    int32_t MaxLevel = 0;
    std::vector<int32_t> GoodLst;
    std::vector<int32_t> GoodProduction;
    std::vector<int32_t> LevelUpCost;
    std::vector<int32_t> LevelUpCostNum;
    std::string MapTexture;
    std::string MapFileName;  // the map "Map/" + name + ".txt" in the data folder; empty = none
    float coordX = 0;
    float coordY = 0;
    std::vector<int32_t> SystemDefenseTower;
    std::vector<int32_t> SysmteDefenseLord;
    std::vector<int32_t> SysmteDefenseArmy;

    WorldMapConfig() = default;
    WorldMapConfig(int32_t id, std::string name) { SetInfo(id, std::move(name)); }

    VARNOK_REFLECT(WorldMapConfig, BaseConfig, ShowEvent, DestoryEvent, OccuptEvent, MapType, CityType, Owner,
                   NormalSoldiers, AdventurerRate, RareSoldiers, RareRate, InitLevel, MaxLevel, GoodLst,
                   GoodProduction, LevelUpCost, LevelUpCostNum, MapTexture, MapFileName, coordX, coordY,
                   SystemDefenseTower, SysmteDefenseLord, SysmteDefenseArmy)
};

class WorldMapConfigManager : public ConfigManager<WorldMapConfig> {};

}  // namespace Varnok::Config
