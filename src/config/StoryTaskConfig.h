// The story line: story tasks and the messages of buildings; and, for the older world map, its
// chapters and hand-made missions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/WorldEnums.h"

namespace Varnok::Config {

// A chapter of the older world map's story line.
struct StoryConfig : BaseConfig {
    std::string helpTip;
    Base::EStoryEndType endType = Base::EStoryEndType::MissionCompleted;
    int32_t endId = 0;
    VARNOK_REFLECT(StoryConfig, BaseConfig, helpTip, endType, endId)
};

struct StoryTaskConfig : BaseConfig {
    Base::EStoryTaskType taskType = Base::EStoryTaskType::Normal;
    int32_t needStoryId = 0;  // task to complete before a CityEvent task shows on the ship screen
    int32_t heroId = 0;
    int32_t buildingId = 0;  // home-base building given
    int32_t storyId = 0;
    std::vector<ItemKVP> rewardLst;
    std::vector<int32_t> cityAddRoleLst;
    int32_t completeWarzoneId = 0;
    VARNOK_REFLECT(StoryTaskConfig, BaseConfig, taskType, needStoryId, heroId, buildingId, storyId, rewardLst,
                   cityAddRoleLst, completeWarzoneId)
};

struct MessageConfig : BaseConfig {
    std::string content;
    std::vector<int32_t> eventLst;  // world events the message offers
    VARNOK_REFLECT(MessageConfig, BaseConfig, content, eventLst)
};

// A hand-made mission of the older world map; its battle lives in "Mission/<DataFileName>.txt".
struct MissionConfig : BaseConfig {
    Base::EStoryEventType eventType = Base::EStoryEventType::Normal;
    Base::EBattleTeamType playerTeam = Base::EBattleTeamType::Defender;
    std::string DataFileName;
    int32_t RequiredStoryId = 0;  // 0 = a city event present from the start
    int32_t DisappearStoryId = 0;
    int32_t AddSoldierRes = 0;
    int32_t AddTrapRes = 0;
    Base::EMissionVictory victoryType = Base::EMissionVictory::Normal;
    int32_t victoryTarId = 0;
    int32_t startEvent = 0;
    int32_t completedEvent = 0;
    float coordX = 0.0f;
    float coordY = 0.0f;

    MissionConfig() = default;
    MissionConfig(int32_t id, std::string name) { SetInfo(id, std::move(name)); }

    VARNOK_REFLECT(MissionConfig, BaseConfig, eventType, playerTeam, DataFileName, RequiredStoryId, DisappearStoryId,
                   AddSoldierRes, AddTrapRes, victoryType, victoryTarId, startEvent, completedEvent, coordX, coordY)
};

}  // namespace Varnok::Config
