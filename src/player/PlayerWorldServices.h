// What the player data asks of the campaign world (the current stage run lives there). The world
// registers its implementation when it exists; until then (and in tests that register nothing)
// the do-nothing one answers: there is no stage run, so its points go nowhere.
#pragma once

#include <cstdint>
#include <memory>

namespace Varnok::Base {

struct SearchProcessData;

class IPlayerWorldServices {
public:
    virtual ~IPlayerWorldServices() = default;
    // Explore points of the current stage run's march.
    virtual void AddExplorePoint(int32_t /*count*/) {}
    // The run's search has filled up: its study is done.
    virtual void ProcessStudyDone(SearchProcessData& /*searchData*/) {}
};

IPlayerWorldServices& PlayerWorldServices();
// Null restores the do-nothing services.
void RegisterPlayerWorldServices(std::shared_ptr<IPlayerWorldServices> services);

}  // namespace Varnok::Base
