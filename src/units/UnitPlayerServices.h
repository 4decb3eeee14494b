// What the unit model reads of the player state: the hero-wide equipment slots, the play log of
// breaks and the home-base grant of a dismissed unit's experience item. The player data registers
// its implementation when it exists; until then (and in tests that register nothing) the
// do-nothing one answers: no player state, so no hero-wide slots apply.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "units/UnitRecords.h"

namespace Varnok::Base {

class CommonReward;

class IUnitPlayerServices {
public:
    virtual ~IUnitPlayerServices() = default;
    // Whether a player state exists; hero-wide slots apply only then.
    virtual bool HasPlayerState() const { return false; }
    // The hero-wide slots in slot order (Weapon, Armor, Trinket); an empty slot holds a piece
    // with equipId 0.
    virtual EquipList HeroEquipList() const { return {}; }
    // A line of the play log sent to the web service (ELogActionType id).
    virtual void AddLogEvent(int32_t /*logActionType*/, const std::string& /*text*/) {}
    // A reward granted to the home base.
    virtual void AddGlobalReward(const std::shared_ptr<CommonReward>& /*reward*/) {}
};

// The registered services, or the do-nothing ones.
IUnitPlayerServices& UnitPlayerServices();
// Registers the player state's services; null restores the do-nothing ones.
void RegisterUnitPlayerServices(std::shared_ptr<IUnitPlayerServices> services);

// The hero-wide slots a unit's stats count: while a battle runs from a start record that captured
// them, the record's; otherwise the player's, when there is a player state (none without).
EquipList HeroEquipInForce();
// Puts a start record's hero-wide slots in force for as long as its battle runs (the battle field
// sets them when it starts and clears them when it ends); null clears them.
void SetRecordedHeroEquip(std::shared_ptr<const EquipList> equipment);
// The recorded slots in force now, or null.
std::shared_ptr<const EquipList> RecordedHeroEquip();

}  // namespace Varnok::Base
