/*
 * Keeps the registered services in a function-local static and answers with them or, while that
 * slot is null, with one shared do-nothing object, so callers never check for null.
 */
#include "player/PlayerWorldServices.h"

#include "config/WorldEventConfig.h"

namespace Varnok::Base {

namespace {
std::shared_ptr<IPlayerWorldServices>& Registered() {
    static std::shared_ptr<IPlayerWorldServices> services;
    return services;
}
}  // namespace

float IPlayerWorldServices::ResultRate(const Config::EventEffectResult& result) const { return result.rate; }

IPlayerWorldServices& PlayerWorldServices() {
    static IPlayerWorldServices none;
    // Gives no ownership: registering other services may destroy the object behind a kept
    // reference.
    return Registered() ? *Registered() : none;
}

void RegisterPlayerWorldServices(std::shared_ptr<IPlayerWorldServices> services) { Registered() = std::move(services); }

}  // namespace Varnok::Base
