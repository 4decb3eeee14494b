#include "units/UnitPlayerServices.h"

namespace Varnok::Base {

namespace {

std::shared_ptr<IUnitPlayerServices>& Registered() {
    static std::shared_ptr<IUnitPlayerServices> services = std::make_shared<IUnitPlayerServices>();
    return services;
}

}  // namespace

IUnitPlayerServices& UnitPlayerServices() { return *Registered(); }

std::shared_ptr<IUnitPlayerServices> RegisteredUnitPlayerServices() { return Registered(); }

void RegisterUnitPlayerServices(std::shared_ptr<IUnitPlayerServices> services) {
    Registered() = services ? std::move(services) : std::make_shared<IUnitPlayerServices>();
}

}  // namespace Varnok::Base
