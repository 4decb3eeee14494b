#include "world/WorldManager.h"

#include "core/MsgManager.h"

namespace Varnok::Base {

void WorldManager::Init() {
    placeEntryEvents.clear();
    battleRecords.clear();
    auto& bus = MsgManager::Instance();
    bus.AddListener(this, EEvent::DateChange, [](const MsgParam&) {}, -1, false);
    bus.AddListener(this, EEvent::TaskRemove, [](const MsgParam&) {}, -1, false);
}

}  // namespace Varnok::Base
