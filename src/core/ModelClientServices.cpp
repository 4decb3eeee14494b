/*
 * Keeps one services object in a function-local static built on first use, so callers get an
 * object even before a registration.
 */
#include "core/ModelClientServices.h"

namespace Varnok::Base {

namespace {
std::shared_ptr<IModelClientServices>& Registered() {
    static std::shared_ptr<IModelClientServices> services = std::make_shared<IModelClientServices>();
    return services;
}
}  // namespace

IModelClientServices& ModelClientServices() { return *Registered(); }

void RegisterModelClientServices(std::shared_ptr<IModelClientServices> services) {
    // Null is replaced by a new do-nothing object, so the slot is never empty.
    Registered() = services ? std::move(services) : std::make_shared<IModelClientServices>();
}

}  // namespace Varnok::Base
