#include "world/TaskManager.h"

#include "core/MsgManager.h"

namespace Varnok::Base {

void TaskManager::Init() {
    MsgManager::Instance().AddListener(
        this, EEvent::DateChange, [this](const MsgParam& p) { ProcessTask(p.Get<int32_t>(0)); }, -1, true);
}

void TaskManager::ProcessTask(int32_t /*days*/) {
    // The player's task list arrives with the player data; until then there is nothing to count down.
}

}  // namespace Varnok::Base
