/*
 * Loads the task and task detail tables as a pair and picks the random tasks that story progress
 * allows. Both tables are members of one manager, and the ShippedTable specialisations point at
 * those members. Access goes through Instance, which loads them on first use.
 */
#include "config/TaskConfig.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/ConfigLoader.h"
#include "config/OwnTableInfo.h"

namespace Varnok::Config {

template <>
TableInfo ShippedTable<TaskConfig>() {
    return OwnTableInfo<TaskConfig>(&TaskConfigManager::id2TaskTable);
}
template <>
TableInfo ShippedTable<TaskDetailConfig>() {
    return OwnTableInfo<TaskDetailConfig>(&TaskConfigManager::id2TaskDetailTable);
}

TaskConfigManager& TaskConfigManager::Instance() {
    auto& m = Base::Singleton<TaskConfigManager>::Instance();
    if (!m.loaded) m.Init();
    return m;
}

void TaskConfigManager::Init() {
    loaded = false;
    id2TaskTable = LoadConfigs<TaskConfig>();
    id2TaskDetailTable = LoadConfigs<TaskDetailConfig>();
    // Set only after both loads return, so when either throws, the next Instance call runs Init
    // again.
    loaded = true;
}

std::vector<const TaskConfig*> TaskConfigManager::GetCanGenerateRandomList(
    const std::vector<int32_t>& completedStoryTasks) const {
    std::vector<const TaskConfig*> tasks;
    for (const TaskConfig& task : id2TaskTable) {
        if (task.TaskType != Base::EGuildTaskType::Random) continue;
        // A StoryEvent of 0 passes without a search; a task with StoryEvent 7 is listed only when
        // 7 is among the completed ones.
        if (task.StoryEvent == 0 ||
            std::find(completedStoryTasks.begin(), completedStoryTasks.end(), task.StoryEvent) !=
                completedStoryTasks.end())
            tasks.push_back(&task);
    }
    return tasks;
}

}  // namespace Varnok::Config
