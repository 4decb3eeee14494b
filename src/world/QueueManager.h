// Holds the ids of events queued for the main screen (only the older world map fills it).
#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"

namespace Varnok::Base {

class QueueManager : public Singleton<QueueManager> {
public:
    std::vector<int32_t> queuedMainPanelEvent;
    void Init() override { queuedMainPanelEvent.clear(); }
};

}  // namespace Varnok::Base
