// Keeps the player's random world tasks up to date with the calendar. No rule of the game creates
// such a task yet, so the list stays empty in play.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "defs/HomeEnums.h"
#include "defs/OlderModeEnums.h"
#include "player/Task.h"

namespace Varnok::Base {

class TaskManager : public Singleton<TaskManager> {
public:
    // Where the player's task list lives. Until the player data holds the list the source gives
    // none, and every operation below sees no tasks.
    using TaskListSource = std::function<TaskList*()>;
    void SetTaskListSource(TaskListSource source) { taskListSource = std::move(source); }

    // Listens for DateChange (p1 = days passed, int32_t) for as long as the first scene lasts.
    void Init() override;
    // Lowers the days left of every limited task by the days passed (never below 0), then
    // closes the finished ones.
    void ProcessTask(int32_t days);
    // Closes and removes every task with no day left.
    void CleanTask();
    void GenerateTask() {}

    TaskPtr GetTask(const std::string& guid) const;
    // The task a world-map team is bound to.
    template <class Team>
    TaskPtr GetKillMonsterTask(const Team& team) const {
        return GetTask(team.bindingTaskGuid);
    }
    // The defence tasks of a world-map place (its kind and its id).
    template <class Map>
    std::vector<TaskPtr> GetGuardTask(const Map& map) const {
        return GetGuardTask(static_cast<EWorldMap>(map.mapType), map.id);
    }
    std::vector<TaskPtr> GetGuardTask(EWorldMap mapType, int32_t mapId) const;
    // The search tasks aimed at a boss land.
    std::vector<TaskPtr> GetSearchTask(int32_t targetMapId) const;

private:
    TaskList* Tasks() const { return taskListSource ? taskListSource() : nullptr; }
    // The tasks whose detail row has the target type and map kind and whose target is the map.
    std::vector<TaskPtr> TasksOfTarget(ERandomTaskTargetType type, EWorldMap mapType, int32_t mapId) const;

    TaskListSource taskListSource;
};

}  // namespace Varnok::Base
