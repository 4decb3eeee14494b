// Kinds used by the campaign world and its tables: areas, buildings and their services, terrains,
// story events, world events and their results. The numbers are the ones the documents store.
#pragma once

#include <cstdint>

namespace Varnok::Base {

// Task areas are never offered for selection; farm areas only when a warzone opens them.
enum class AreaType : int32_t {
    Story = 0,
    Farm = 1,
    Task = 2,
};

// Which hero list an area's hero comes from.
enum class EHeroType : int32_t {
    Hero = 0,
    Gundam = 1,
};

enum class ESpecialAreaRule : int32_t {
    None = 0,
    Test = 1,  // hired members are refused
    Abyss = 2,
};

// Ground of a cell of the older world map.
enum class CellType : int32_t {
    Void = 0,
    Plain = 1,
    Sand = 2,
    Mountain = 3,
    Forest = 4,
};

enum class ECellBuildingType : int32_t {
    SupplyPoint = 0,
    AttackTower = 1,
    Camp = 2,
    Base = 3,
    HQ = 4,
    Other = 5,
};

// A building's services. The enumerator names are also sprite names ("Sprite/Building/" + name).
enum class EBuildingEvent : int32_t {
    None = 0,
    Healer = 1,
    Trader = 2,
    Blacksmith = 3,
    Divination = 4,
    Hire = 5,
    Tavern = 6,
    Upgrade = 7,
    Advertisement = 8,
    HireEx = 9,
    GM = 10,
    Ship = 11,
    Train = 12,
    HireSP = 13,
    Task = 14,
    Completed = 15,
    Gather = 16,
    HireOtherPlayer = 17,
};

// The currency goods are priced in.
enum class EPriceType : int32_t {
    Gold = 0,
    Gem = 1,
    Score = 2,
};

// Terrain of a building's room; None means the building has no plot.
enum class ETerrainType : int32_t {
    Normal = 0,
    Forest = 1,
    Mountain = 2,
    Special = 3,
    None = 4,
};

// What a room building produces.
enum class EFuncRoomProduction : int32_t {
    None = 0,
    Card = 1,
    Modify = 2,
    Profession = 3,
};

// Kinds of nodes of a story event.
enum class EStoryNodeType : int32_t {
    Dialog = 0,
    Narrator = 1,
    BG = 2,
    BGM = 3,
    SFX = 4,
    Confirm = 5,
    Guide = 6,
    WaitSeconds = 7,
    ScriptPlay = 8,
    ActorScene = 9,
    ActorEnter = 10,
};

// The side of an actor scene a speaker stands on.
enum class EActorScenePosType : int32_t {
    Left = 0,
    Right = 1,
};

// Goods tags are the cards of the divination screen.
enum class EEventTagType : int32_t {
    Goods = 0,
    Special = 1,
};

// Lasting effects that end a world event.
enum class ESpecialEndEffectType : int32_t {
    None = 0,
    Recovery = 1,
    AllTeamModify = 2,
    OneMemberModify = 3,
};

// How long a modification worn by a member lasts.
enum class EModifyLifeType : int32_t {
    None = 0,
    Mission_Bless = 1,  // the whole expedition
    OneBattle = 2,      // removed after the next battle
    Immediately = 3,    // applied at once, never carried
};

enum class ETravellerType : int32_t {
    None = 0,
    Task = 1,
    Reward = 2,
    All = 3,
    Member = 4,
    Count = 5,
};

// Which adventure-skill level changes the weight of a world-event result.
enum class EResultRateType : int32_t {
    TeamAdventurerSkill = 0,
    MaxAdventurerSkill = 1,
};

// What ends a chapter of the older world map's story line.
enum class EStoryEndType : int32_t {
    MissionCompleted = 0,
    CityEventCompleted = 1,
};

// CityEvent tasks play on the ship screen.
enum class EStoryTaskType : int32_t {
    Normal = 0,
    CityEvent = 1,
};

// When a mission of the older world map starts.
enum class EStoryEventType : int32_t {
    Normal = 0,
    SearchStart = 1,
    DeployStart = 2,
    MarchStart = 3,
    Occupy = 4,
    BattleStart = 5,
};

// The two sides of a battle.
enum class EBattleTeamType : int32_t {
    Defender = 0,
    Attacker = 1,
};

enum class EMissionVictory : int32_t {
    Normal = 0,
    NPC = 1,
};

}  // namespace Varnok::Base
