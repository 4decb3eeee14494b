#include "player/Task.h"

#include "config/TaskConfig.h"
#include "core/Guid.h"
#include "core/MsgManager.h"

namespace Varnok::Base {

Task::Task(int32_t id, int32_t detailId, int32_t leftDay_, int32_t targetWorldMapId_)
    : guid(Utils::GetGuid()), taskID(id), taskDetailID(detailId), targetWorldMapId(targetWorldMapId_), leftDay(leftDay_) {}

const Config::TaskConfig* Task::GetTaskConfig() const { return Config::TaskConfigManager::Instance().GetConfig(taskID); }

const Config::TaskDetailConfig* Task::GetTaskDetailConfig() const {
    return Config::TaskConfigManager::Instance().GetDetailConfig(taskDetailID);
}

void Task::TaskClose() {
    MsgManager::Instance().DispatchMsg(EEvent::TaskRemove, MsgParam::Of(weak_from_this().lock()));
}

}  // namespace Varnok::Base
