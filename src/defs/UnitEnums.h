// Enumerations of units shared by the unit rows, the unit model and the battle.
// The numbers are written into the shipped tables and the save file: never renumber them.
#pragma once

#include <cstdint>

namespace Varnok::Base {

// The unit abilities. Values 0 to 7 index the ability and growth lists of unit rows; 8 and 9 are
// only used by other rules.
enum class AbilityType : int32_t {
    Strength = 0,
    Magic = 1,
    Armor = 2,
    Physique = 3,
    BP = 4,
    Speed = 5,
    CriticalEffect = 6,
    Technique = 7,
    ExtraBPDamage = 8,
    GodDamage = 9,
};

// A unit's role in battle.
enum class EActorType : int32_t {
    Actor = 0,
    Prisoner = 1,
    Chest = 2,
    AutoActor = 3,
    Ship = 4,
    Event = 5,
    Boss = 6,
    God = 7,
    HQ = 8,
    None = 9,
};

// The kind of a unit.
enum class CreatureType : int32_t {
    Adventurer = 0,
    Npc = 1,
    Monster = 2,
    OutBattle = 3,
};

// The battle AI group of a unit or a card.
enum class EBattleAIType : int32_t {
    Melee = 0,
    Healer = 1,
    ComboStart = 2,
    ComboEnd = 3,
};

// Armour class of a profession, matched by equipment limited to an armour type.
enum class EActorArmorType : int32_t {
    Light = 0,
    Middle = 1,
    Heavy = 2,
};

// Role tag of a profession.
enum class EProfessionTagType : int32_t {
    Dps = 0,
    Tank = 1,
    Tools = 2,
};

// What a profession's master unlock grants.
enum class EMasterSkillType : int32_t {
    AttackSkill = 0,
    PassiveSkill = 1,
    ChargeSkill = 2,
};

// The hero-talent slots (ETalentPoolType) are declared with the equipment kinds in defs/ItemEnums.h.

}  // namespace Varnok::Base
