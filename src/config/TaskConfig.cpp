#include "config/TaskConfig.h"

#include <algorithm>

#include "config/ConfigLoader.h"

namespace {
using Varnok::Config::TaskConfigManager;
const bool taskTableRegistered = Varnok::Config::RegisterTable(
    {"TaskConfig", [] { return TaskConfigManager::Instance().id2TaskTable.size(); },
     [] { TaskConfigManager::DestroyInstanceForTests(); }});
const bool taskDetailTableRegistered = Varnok::Config::RegisterTable(
    {"TaskDetailConfig", [] { return TaskConfigManager::Instance().id2TaskDetailTable.size(); },
     [] { TaskConfigManager::DestroyInstanceForTests(); }});
}  // namespace

namespace Varnok::Config {

TaskConfigManager& TaskConfigManager::Instance() {
    auto& m = Base::Singleton<TaskConfigManager>::Instance();
    if (!m.loaded) m.Init();
    return m;
}

void TaskConfigManager::Init() {
    loaded = false;
    id2TaskTable = LoadConfigs<TaskConfig>();
    id2TaskDetailTable = LoadConfigs<TaskDetailConfig>();
    loaded = true;
}

std::vector<const TaskConfig*> TaskConfigManager::GetCanGenerateRandomList(
    const std::vector<int32_t>& completedStoryTasks) const {
    std::vector<const TaskConfig*> tasks;
    for (const TaskConfig& task : id2TaskTable) {
        if (task.TaskType != Base::EGuildTaskType::Random) continue;
        if (task.StoryEvent == 0 ||
            std::find(completedStoryTasks.begin(), completedStoryTasks.end(), task.StoryEvent) !=
                completedStoryTasks.end())
            tasks.push_back(&task);
    }
    return tasks;
}

}  // namespace Varnok::Config
