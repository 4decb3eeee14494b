#include "config/TaskConfig.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/ConfigLoader.h"

namespace {
using namespace Varnok::Config;

template <class Row, class Map>
bool RegisterTaskTable(Map TaskConfigManager::*map) {
    TableInfo info;
    info.name = Row::ReflectTypeName();
    info.load = [map] { return (TaskConfigManager::Instance().*map).size(); };
    info.reset = [] { TaskConfigManager::DestroyInstanceForTests(); };
    info.unknownMembers = [](const std::string& text) { return UnknownDocumentMembers<Row>(text); };
    return RegisterTable(std::move(info));
}

const bool taskTableRegistered = RegisterTaskTable<TaskConfig>(&TaskConfigManager::id2TaskTable);
const bool taskDetailTableRegistered = RegisterTaskTable<TaskDetailConfig>(&TaskConfigManager::id2TaskDetailTable);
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
