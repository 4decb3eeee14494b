// Builds and prepares the buildings of stage runs. This holds what start-up needs of it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"

namespace Varnok::Base {

class WorldManager : public Singleton<WorldManager> {
public:
    // Empty lists and two calendar listeners that outlive scene changes.
    void Init() override;

    std::vector<int32_t> placeEntryEvents;
    std::vector<int32_t> battleRecords;
};

}  // namespace Varnok::Base
