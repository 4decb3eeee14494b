#pragma once

#include <cstdint>

// Enumerations of the home base: buildings, ship rooms (technologies), guild tasks and the
// older world-map tasks. Their integer values are what the configuration documents and the
// saved game store, so they must never be renumbered.
namespace Varnok::Base {

// Home-base buildings; a building row's id is its type value.
enum class EHQBuildingType : int32_t {
    EmptyLand = 0,
    HQ = 1,
    Shop = 2,
    Hospital = 3,
    Arena = 4,
    Tavern = 5,
    Science = 6,
    Guild = 7,
    smithy = 8,
    Farm = 9,
    ChessBattle = 14,
};

// The ship attribute a room of type Attr raises.
enum class ETechnologyAttr : int32_t {
    None = 0,
    Population = 1,
    StrategyBag = 2,
    HealCardCount = 3,
    GuildTaskCount = 4,
    Barracks = 5,
    Leadership = 6,
    Tavern = 7,
    HospitalCount = 8,
    TechUpgradeQueue = 9,
    ExtraDrawCardResult = 10,
    UploadRoleCount = 11,
};

// What a room's levels do.
enum class ETechnologyType : int32_t {
    Attr = 0,
    Unit = 1,
    AdSkill = 2,
    Special = 3,
    Hero = 4,
    CityAttr = 5,
};

enum class ERoomAction : int32_t { None = 0, Recruit = 1, Repair = 2, Search = 3 };

enum class EShipWorkState : int32_t { None = 0, Repair = 1, Search = 2 };

// How a guild task completes.
enum class EGuildTaskExpireType : int32_t {
    ServerTime = 0,
    AreaWin = 1,
    BattleWin = 2,
    SubmitItem = 3,
};

// Tasks of the older world map.
enum class EGuildTaskType : int32_t { Random = 0, Side = 1 };

enum class ERandomTaskTargetType : int32_t { Search = 0, Kill = 1, Defense = 2 };

}  // namespace Varnok::Base
