/*
 * Counts down the days of limited tasks when the date changes, closes those that reach 0, and
 * answers lookups by guid or by target. Every operation asks the task list source anew and does
 * nothing, or finds nothing, when there is no list.
 */
#include "world/TaskManager.h"

#include <algorithm>

#include "config/TaskConfig.h"
#include "core/MsgManager.h"

namespace Varnok::Base {

void TaskManager::Init() {
    MsgManager::Instance().AddListener(
        this, EEvent::DateChange, [this](const MsgParam& p) { ProcessTask(p.Get<int32_t>(0)); }, -1, true);
}

void TaskManager::ProcessTask(int32_t days) {
    TaskList* tasks = Tasks();
    if (!tasks) return;
    for (const TaskPtr& task : *tasks) {
        // -1 marks a task without a limit; lowering it would make it 0 through the clamp below and
        // so close it.
        if (!task || task->leftDay == -1) continue;
        // A jump of 5 days takes a task with 2 left to 0, the exact value CleanTask looks for.
        task->leftDay = std::max(0, task->leftDay - days);
    }
    CleanTask();
}

void TaskManager::CleanTask() {
    TaskList* tasks = Tasks();
    if (!tasks) return;
    std::size_t i = 0;
    while (i < tasks->size()) {
        // A copy of the pointer, so the task outlives its own removal from the list during
        // TaskClose.
        TaskPtr task = (*tasks)[i];
        if (!task || task->leftDay != 0) {
            ++i;
            continue;
        }
        task->TaskClose();
        // A listener of the close may already have taken the task out of the list.
        auto it = std::find(tasks->begin(), tasks->end(), task);
        // The index stays put after a removal because the next task has moved into its place. An
        // index is used since TaskClose may change the list, which could invalidate an iterator.
        if (it != tasks->end()) tasks->erase(it);
    }
}

TaskPtr TaskManager::GetTask(const std::string& guid) const {
    TaskList* tasks = Tasks();
    if (!tasks) return nullptr;
    for (const TaskPtr& task : *tasks)
        if (task && task->guid == guid) return task;
    return nullptr;
}

std::vector<TaskPtr> TaskManager::GetGuardTask(EWorldMap mapType, int32_t mapId) const {
    return TasksOfTarget(ERandomTaskTargetType::Defense, mapType, mapId);
}

std::vector<TaskPtr> TaskManager::GetSearchTask(int32_t targetMapId) const {
    return TasksOfTarget(ERandomTaskTargetType::Search, EWorldMap::BossLand, targetMapId);
}

std::vector<TaskPtr> TaskManager::TasksOfTarget(ERandomTaskTargetType type, EWorldMap mapType, int32_t mapId) const {
    std::vector<TaskPtr> found;
    TaskList* tasks = Tasks();
    if (!tasks) return found;
    const auto& rows = Config::TaskConfigManager::Instance();
    for (const TaskPtr& task : *tasks) {
        if (!task) continue;
        const Config::TaskDetailConfig* detail = rows.GetDetailConfig(task->taskDetailID);
        // A task whose detail row is missing matches no target.
        if (detail && detail->TargetType == type && detail->WorldMapType == mapType && task->targetWorldMapId == mapId)
            found.push_back(task);
    }
    return found;
}

}  // namespace Varnok::Base
