/*
 * Holds one shared slot for the player state's services and answers from a plain default object
 * while that slot is empty.
 */
#include "client/texts/TextPlayerServices.h"

#include "battle/BattlePlayerServices.h"

namespace Varnok::Client {

namespace {
std::shared_ptr<ITextPlayerServices>& Registered() {
    static std::shared_ptr<ITextPlayerServices> services;
    return services;
}
}  // namespace

int32_t ITextPlayerServices::TeamAdventureSkillLevel(int32_t adventureSkillId) const {
    return Base::BattlePlayerServices().TeamAdventureSkillLevel(adventureSkillId);
}

// The slot is read on each call, so a reference kept across a new registration may outlive its
// object.
ITextPlayerServices& TextPlayerServices() {
    static ITextPlayerServices plain;
    auto& services = Registered();
    return services ? *services : plain;
}

void RegisterTextPlayerServices(std::shared_ptr<ITextPlayerServices> services) {
    Registered() = std::move(services);
}

}  // namespace Varnok::Client
