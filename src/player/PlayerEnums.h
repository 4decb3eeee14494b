// Enumerations of the player's saved state that no table names.
#pragma once

#include <cstdint>

namespace Varnok::Base {

// The turn phase on the world map.
enum class EPlayerPhase : int32_t { Discovery = 0, Deploy = 1, March = 2 };

// Where the ship is: at home or on an expedition.
enum class EShipState : int32_t { Fly = 0, LandMission = 1 };

enum class EStudyType : int32_t { ShipAction = 0 };

enum class ETaskState : int32_t { None = 0, Accept = 1, Success = 2, Fail = 3 };

enum class ETavernEventType : int32_t { Soldier = 0, Smith = 1, Gem = 2, Task = 3, ScoreTrade = 4, OpenSlot = 5, Talent = 6 };

// What a shop entry sells.
enum class EGoodsType : int32_t { Item = 0, Strategy = 1, Equipment = 2, Role = 3 };

// How an expedition ended.
enum class EGameOverType : int32_t {
    Defeat = 0,
    Retreat_AD = 1,
    Retreat = 2,
    Win = 3,
    Surrender = 4,
    WinDouble = 5,
};

enum class EMissionHeroType : int32_t { Hero = 0, Gundam = 1 };

}  // namespace Varnok::Base
