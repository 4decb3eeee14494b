// Enumerations of the older modes: the war between teams and the older world map of cities.
// The numbers are the ones the documents store.
#pragma once

#include <cstdint>

namespace Varnok::Base {

// Soldier kinds of the war between teams.
enum class EWarUnitType : int32_t {
    Sword = 0,
    Bow = 1,
    Magic = 2,
};

// Where in a city a city event triggers.
enum class ECityEventPos : int32_t {
    EnterEvent = 0,
    Tavern = 1,
};

// Kinds of places of the older world map.
enum class EWorldMap : int32_t {
    None = 0,
    City = 1,
    Village = 2,
    BossLand = 3,
    Dungeon = 4,
    Fort = 5,
};

// Peoples of the older world map's cities.
enum class ECityType : int32_t {
    Unknown = -1,
    Human = 0,
    Fortress = 1,
    Magic = 2,
    Wood = 3,
    Evil = 4,
};

}  // namespace Varnok::Base
