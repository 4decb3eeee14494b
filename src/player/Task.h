// A task of the older world map, kept in the player's task list and counted down by the calendar.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinate.h"
#include "platform/base/Reflect.h"

namespace Varnok::Config {
struct TaskConfig;
struct TaskDetailConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

class Task : public std::enable_shared_from_this<Task> {
public:
    Task() = default;
    // A new guid and the given values.
    Task(int32_t id, int32_t detailId, int32_t leftDay, int32_t targetWorldMapId);

    std::string guid;
    int32_t taskID = 0;
    int32_t taskDetailID = 0;
    int32_t targetWorldMapId = 0;
    int32_t leftDay = 0;  // -1 = no limit
    std::string targetGuid;

    const Config::TaskConfig* GetTaskConfig() const;
    const Config::TaskDetailConfig* GetTaskDetailConfig() const;
    Coordinate GetTargetCoord() const { return {0, 0}; }
    // Raises TaskRemove with p1 = the task (a std::shared_ptr<Task>; empty for a task that no list
    // holds).
    void TaskClose();
    // Leaves the player's task list, raises TriggerEvent with the row's story event when it has one,
    // then TaskRemove. The reward pool of the detail row is drawn and not granted yet.
    void TaskComplete(bool isPlayerTeam);

    // Where the player's task list lives (the player data registers it); until then a completed
    // task leaves no list.
    using ListSource = std::function<std::vector<std::shared_ptr<Task>>*()>;
    static void SetListSource(ListSource source);

    VARNOK_REFLECT(Task, Varnok::Reflect::NoBase, guid, taskID, taskDetailID, targetWorldMapId, leftDay, targetGuid)
};

using TaskPtr = std::shared_ptr<Task>;
using TaskList = std::vector<TaskPtr>;

}  // namespace Varnok::Base
