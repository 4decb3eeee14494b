/*
 * Holds the one registered service object, starting with the empty one so that the accessor never
 * dereferences null; registering replaces it, so don't keep references across a registration.
 */
#include "client/ClientPlayerServices.h"

namespace Varnok::Client {
namespace {

std::shared_ptr<IClientPlayerServices>& Slot() {
    static std::shared_ptr<IClientPlayerServices> services = std::make_shared<IClientPlayerServices>();
    return services;
}

}  // namespace

IClientPlayerServices& ClientPlayerServices() { return *Slot(); }

void RegisterClientPlayerServices(std::shared_ptr<IClientPlayerServices> services) {
    Slot() = services ? std::move(services) : std::make_shared<IClientPlayerServices>();
}

}  // namespace Varnok::Client
