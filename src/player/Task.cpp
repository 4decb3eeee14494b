/*
 * Ends tasks by taking them out of the player's list and announcing it through MsgManager, and
 * looks config rows up by id on each call instead of keeping pointers to them. The list is reached
 * through one callback shared by all tasks, which has to be registered before a completion can
 * remove anything.
 */
#include "player/Task.h"

#include "config/TaskConfig.h"
#include "core/Guid.h"
#include "core/MsgManager.h"
#include "core/Random.h"

namespace Varnok::Base {

Task::Task(int32_t id, int32_t detailId, int32_t leftDay_, int32_t targetWorldMapId_)
    : guid(Utils::GetGuid()), taskID(id), taskDetailID(detailId), targetWorldMapId(targetWorldMapId_), leftDay(leftDay_) {}

const Config::TaskConfig* Task::GetTaskConfig() const { return Config::TaskConfigManager::Instance().GetConfig(taskID); }

const Config::TaskDetailConfig* Task::GetTaskDetailConfig() const {
    return Config::TaskConfigManager::Instance().GetDetailConfig(taskDetailID);
}

namespace {
Task::ListSource& ListSlot() {
    static Task::ListSource source;
    return source;
}
}  // namespace

void Task::SetListSource(ListSource source) { ListSlot() = std::move(source); }

void Task::TaskComplete(bool) {
    // Taken before the erase, because the list may hold the last shared_ptr and the task would
    // otherwise be destroyed while its own method still runs. It also keeps the task alive for the
    // TaskRemove message.
    auto self = weak_from_this().lock();
    if (ListSlot())
        if (auto* list = ListSlot()()) std::erase_if(*list, [this](const TaskPtr& t) { return t.get() == this; });
    if (const auto* detail = GetTaskDetailConfig(); detail && !detail->RewardPoolIds.empty())
        Utils::RandomTool::GetRoundTableRandomNoSync(detail->RewardPoolIds, detail->RewardPoolRates);
    if (const auto* row = GetTaskConfig(); row && row->StoryEvent != 0)
        MsgManager::Instance().DispatchMsg(EEvent::TriggerEvent, MsgParam::Of(row->StoryEvent));
    MsgManager::Instance().DispatchMsg(EEvent::TaskRemove, MsgParam::Of(self));
}

void Task::TaskClose() {
    MsgManager::Instance().DispatchMsg(EEvent::TaskRemove, MsgParam::Of(weak_from_this().lock()));
}

}  // namespace Varnok::Base
