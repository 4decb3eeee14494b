// Tasks of the older world map and their targets. Both documents load together in TaskConfigManager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigTable.h"
#include "defs/OlderModeEnums.h"
#include "core/Singleton.h"
#include "defs/HomeEnums.h"

namespace Varnok::Config {

struct TaskConfig : BaseConfig {
    int32_t LastDay = 0;
    int32_t Level = 0;
    Base::EGuildTaskType TaskType = Base::EGuildTaskType::Random;
    int32_t RandomTaskPoolID = 0;
    int32_t TaskDetailID = 0;
    int32_t AppearTaskEventId = 0;
    int32_t EndTaskEventId = 0;
    std::vector<int32_t> NPCReward;
    // Story task that must be completed before a random task is offered; 0 = none.
    int32_t StoryEvent = 0;

    VARNOK_REFLECT(TaskConfig, BaseConfig, LastDay, Level, TaskType, RandomTaskPoolID, TaskDetailID,
                   AppearTaskEventId, EndTaskEventId, NPCReward, StoryEvent)
};

struct TaskDetailConfig : BaseConfig {
    Base::EWorldMap WorldMapType = Base::EWorldMap::None;
    Base::ERandomTaskTargetType TargetType = Base::ERandomTaskTargetType::Search;
    std::vector<int32_t> RewardPoolIds;
    std::vector<int32_t> RewardPoolRates;
    int32_t TargetID = 0;
    int32_t TargetParam = 0;  // monster level of a guard task
    std::string Desc;

    int32_t GetGuardTaskMonsterLevel() const { return TargetParam; }

    VARNOK_REFLECT(TaskDetailConfig, BaseConfig, WorldMapType, TargetType, RewardPoolIds, RewardPoolRates, TargetID,
                   TargetParam, Desc)
};

class TaskConfigManager : public Base::Singleton<TaskConfigManager> {
public:
    // The manager, its tables loaded (again, when the last attempt failed).
    static TaskConfigManager& Instance();

    void Init() override;

    const TaskConfig* GetConfig(int32_t id) const { return id2TaskTable.Get(id); }
    const TaskDetailConfig* GetDetailConfig(int32_t id) const { return id2TaskDetailTable.Get(id); }

    // Random tasks whose story gate is open, in table order.
    std::vector<const TaskConfig*> GetCanGenerateRandomList(const std::vector<int32_t>& completedStoryTasks) const;

    ConfigTable<TaskConfig> id2TaskTable;
    ConfigTable<TaskDetailConfig> id2TaskDetailTable;
    bool loaded = false;
};

}  // namespace Varnok::Config
