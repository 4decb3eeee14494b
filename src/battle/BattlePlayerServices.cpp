/*
 * Holds one process-wide services object and hands out a reference to it, which keeps nothing
 * alive once another registration replaces it.
 */
#include "battle/BattlePlayerServices.h"

#include <utility>

namespace Varnok::Base {

namespace {
std::shared_ptr<IBattlePlayerServices>& Registered() {
    static std::shared_ptr<IBattlePlayerServices> services;
    return services;
}
}  // namespace

IBattlePlayerServices& BattlePlayerServices() {
    static IBattlePlayerServices none;
    return Registered() ? *Registered() : none;
}

void RegisterBattlePlayerServices(std::shared_ptr<IBattlePlayerServices> services) {
    Registered() = std::move(services);
}

}  // namespace Varnok::Base
