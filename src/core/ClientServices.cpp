/*
 * Holds the process-wide client services object, starting with a default one.
 */
#include "core/ClientServices.h"

namespace Varnok::Base {

namespace {
std::shared_ptr<IClientServices>& Registered() {
    static std::shared_ptr<IClientServices> services = std::make_shared<IClientServices>();
    return services;
}
}  // namespace

IClientServices& ClientServices() { return *Registered(); }

void RegisterClientServices(std::shared_ptr<IClientServices> services) {
    // Null puts a default object back, so ClientServices() keeps something to dereference.
    Registered() = services ? std::move(services) : std::make_shared<IClientServices>();
}

}  // namespace Varnok::Base
