// The enumerator names of the battle's attribute and flag enumerations, for texts a developer reads
// (the inspectors). A value outside the list gives its number, so a newer table still reads.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "defs/BattleEnums.h"

namespace Varnok::Base {

namespace Detail {

// Looks a name up by position, so each array must list its names in enumerator order without gaps.
// With N = 14, value 13 gives the last name, while 14 and -1 come back as "14" and "-1".
template <std::size_t N>
std::string EnumText(const std::array<const char*, N>& names, int32_t value) {
    // A negative value wraps to a huge index here, which is why the return line tests the sign of
    // value itself.
    const auto i = static_cast<std::size_t>(value);
    return value >= 0 && i < N ? std::string(names[i]) : std::to_string(value);
}

}  // namespace Detail

inline std::string EnumName(EBattleAttribute value) {
    // The size is written out: a surplus name fails to compile, but a missing one leaves a null
    // pointer that EnumText would turn into a string. Raise the size and add the name together.
    static constexpr std::array<const char*, 14> names{
        "Damage", "MPGet",       "DefenseReduce", "StrongShield", "MagicDefenseReduce", "BPAttackOnce", "Shield",
        "CriticalEffect", "Weakness", "AttackPower", "MPReduce",   "Lucky",              "TempShield",   "Technique"};
    return Detail::EnumText(names, static_cast<int32_t>(value));
}

// The overloads are chosen by enum type, so convert a stored integer to the right enum first: 9 is
// Dodge here, but SwitchPos among the action flags.
inline std::string EnumName(EBattleActorFlag value) {
    static constexpr std::array<const char*, 23> names{
        "None",         "Taunt",         "Defense",   "Charge",     "Blood",      "Flag_Ice",     "Thunder",
        "Flag_Dark",    "Stun",          "Dodge",     "Invincible", "HealForbidden", "ArmorBroken", "MoveDamage",
        "ActionDamage", "BPCostZero",    "Chaos",     "UnLucky",    "SuperArmor", "DeathBomb",    "Bomb",
        "BuffDamageInvincible", "Trial"};
    return Detail::EnumText(names, static_cast<int32_t>(value));
}

inline std::string EnumName(EBattleActionFlag value) {
    // Positions 0 to 40 match EBattleActionFlag; a new flag goes at the end, as inserting one
    // would shift every later name.
    static constexpr std::array<const char*, 41> names{
        "None",          "Kill",          "Beatback",         "Forward",          "Dodge",         "Translate",
        "Spread",        "Transfer",      "SwitchImpalePos",  "SwitchPos",        "Command",       "IgnoreShield",
        "Impale",        "Arrow",         "HPDeepen",         "ShieldDeepen",     "RandomMove",    "DrawCard",
        "Disperse",      "Absorb",        "DeleteCard",       "StealCard",        "CardDeckCard",  "IgnoreGuard",
        "LoseControl",   "CallReinforce", "RequestReinforce", "ShipDrawCard",     "PlayerWin",     "SwitchRowPos",
        "Dodge2",        "StealHP",       "StealShield",      "CallOneReinforce", "AllSkillCDEnd", "TriggerCharge",
        "ForceAttack",   "IgnoreDodge",   "Drag",             "ForceUnderAttack", "HealFlag"};
    return Detail::EnumText(names, static_cast<int32_t>(value));
}

}  // namespace Varnok::Base
