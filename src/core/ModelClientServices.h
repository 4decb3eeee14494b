// The few things the model asks of the client: save the player data, open the world-event screen,
// show a hint. The client registers its implementation at start-up; until then (and in tests that
// register nothing) a do-nothing one answers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Varnok::Base {

class IModelClientServices {
public:
    virtual ~IModelClientServices() = default;
    virtual void SavePlayerData() {}
    virtual void OpenWorldEventPanel(int32_t /*worldEventId*/) {}
    virtual void ShowHint(const std::string& /*text*/) {}
    // An analytics event (the client hands it to the analytics service, when that is on).
    virtual void CustomEvent(const std::string& /*name*/, int32_t /*count*/,
                             const std::map<std::string, std::string>& /*parameters*/) {}
};

// The registered services, or the do-nothing ones.
IModelClientServices& ModelClientServices();
// Registers the client's services; nothing restores the do-nothing ones.
void RegisterModelClientServices(std::shared_ptr<IModelClientServices> services);

}  // namespace Varnok::Base
