/*
 * Keeps one process-wide services object in a function-local static, built on first use, so
 * callers get an answer before anything is registered. Registering replaces the object, so fetch
 * the reference anew rather than storing it across a registration.
 */
#include "world/WorldPlayerServices.h"

#include "world/StageWorld.h"

namespace Varnok::Base {

namespace {
std::shared_ptr<IWorldPlayerServices>& Registered() {
    static std::shared_ptr<IWorldPlayerServices> services = std::make_shared<DefaultWorldPlayerServices>();
    return services;
}
}  // namespace

IWorldPlayerServices& WorldPlayerServices() { return *Registered(); }

void RegisterWorldPlayerServices(std::shared_ptr<IWorldPlayerServices> services) {
    Registered() = services ? std::move(services) : std::make_shared<DefaultWorldPlayerServices>();
}

int32_t GetCurWorldScore() {
    auto& player = WorldPlayerServices();
    auto world = player.CurWorld();
    if (!world || world->configId == 0) return 1;
    return player.AlertLevel() + world->level;
}

}  // namespace Varnok::Base
