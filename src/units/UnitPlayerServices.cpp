/*
 * Holds two process-wide slots, the registered player services and the hero equipment recorded for
 * a battle; HeroEquipInForce reads the recorded one first and falls back to the services.
 */
#include "units/UnitPlayerServices.h"

namespace Varnok::Base {

namespace {

std::shared_ptr<IUnitPlayerServices>& Registered() {
    // Created on first use, so registering during static initialisation works too.
    static std::shared_ptr<IUnitPlayerServices> services = std::make_shared<IUnitPlayerServices>();
    return services;
}

}  // namespace

IUnitPlayerServices& UnitPlayerServices() { return *Registered(); }

void RegisterUnitPlayerServices(std::shared_ptr<IUnitPlayerServices> services) {
    Registered() = services ? std::move(services) : std::make_shared<IUnitPlayerServices>();
}

namespace {
std::shared_ptr<const EquipList>& RecordedSlot() {
    static std::shared_ptr<const EquipList> recorded;
    return recorded;
}
}  // namespace

EquipList HeroEquipInForce() {
    // Tests the pointer, not the contents: an empty recorded list still overrides the player's
    // slots.
    if (const auto& recorded = RecordedSlot()) return *recorded;
    const IUnitPlayerServices& player = UnitPlayerServices();
    return player.HasPlayerState() ? player.HeroEquipList() : EquipList{};
}

void SetRecordedHeroEquip(std::shared_ptr<const EquipList> equipment) { RecordedSlot() = std::move(equipment); }

std::shared_ptr<const EquipList> RecordedHeroEquip() { return RecordedSlot(); }

}  // namespace Varnok::Base
