// Kinds of items, equipment, gems and reward drops. The numbers are the ones the documents store.
#pragma once

#include <cstdint>

namespace Varnok::Base {

// Where an item goes and how it behaves when gained.
enum class ItemType : int32_t {
    Item = 0,  // kept in the ship's store
    Money = 1,
    Res = 2,
    Exp = 3,
    Score = 4,
    MagicBook = 5,
    ShipRes = 6,
    CityItem = 7,
    EventItem = 8,  // never stored: gaining it starts its world event
    EventTaskItem = 9,
    Unknown = 99,
};

enum class ItemDisplayType : int32_t {
    None = 0,
    HQHead = 1,  // shown in the ship screen's header
};

enum class ItemClass : int32_t {
    None = 0,
    Food = 1,
    Drink = 2,
    Supplies = 3,
    Pharmacon = 4,
    Wood = 5,
    Ore = 6,
    Clothes = 7,
    Material = 8,
    Equip = 10,
    Luxury = 11,
    Special = 99,
};

// City attributes of the home base; item caps and home-base production read them.
enum class ECityAttr : int32_t {
    None = 0,
    FoodWarehouse = 1,
    FoodSpeed = 2,
    WoodWarehouse = 3,
    WoodSpeed = 4,
    IronWarehouse = 5,
    IronSpeed = 6,
    HealWarehouse = 7,
    HealSpeed = 8,
    BatteryWarehouse = 9,
    BatterySpeed = 10,
};

// What an equipment row is: ordinary gear or one of the modifications of a unit.
enum class EModifyType : int32_t {
    None = 0,
    Bless = 1,
    EquipTemp = 2,
    BD = 3,
    Growth = 4,
    MissionModify = 5,
    Immediately = 6,
    ToolsmanModify = 7,
};

// The hero-talent slot an equipment row fills; 0 (the default) fills none.
enum class ETalentPoolType : int32_t {
    ThirdCard = -3,
    SecondCard = -2,
    FirstCard = -1,
    ChargeCard = 2,
    Passive = 3,
};

enum class EToolsmanModifyType : int32_t {
    Modify1 = 0,
    Modify2 = 1,
    Modify3 = 2,
};

enum class EEquipType : int32_t {
    Weapon = 0,
    Armor = 1,
    Trinket = 2,
};

// What one equipment attribute changes; its SubType says which ability, effect, card or skill.
enum class EEquipAttrType : int32_t {
    Ability = 0,
    AttackEffect = 1,
    PassiveEffect = 2,
    ExtraCard = 3,
    ChargeCard = 4,
    AdSkill = 5,
    DeathCard = 6,
    SpecialAttr = 7,
};

// To whom an equipment attribute applies.
enum class EEquipAttrLimitAreaType : int32_t {
    None = 0,
    ArmorType = 1,
    Profession = 2,
    Hero = 3,
};

enum class EEquipAttrRareType : int32_t {
    Normal = 0,
    Master = 1,
    Core = 2,
};

enum class ERecipeType : int32_t {
    Item = 0,
    Equipment = 1,
};

enum class EResourcePlaceType : int32_t {
    Mine = 0,
    Forest = 1,
};

enum class EDropRewardType : int32_t {
    Item = 0,
    Equipment = 1,
    Strategy = 2,
    Role = 3,
};

}  // namespace Varnok::Base
