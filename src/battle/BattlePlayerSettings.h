// What a battle takes from the player at its set-up, copied into its start record when the record
// is made, so that the battle (and a replay of it) reads the record and never the live player
// data again: the members that can be switched in, the chess hero and chess roles, the ship, the
// assistant, the strategy deck and the hero-wide equipment that every member's stats include.
// A start record saved before these settings existed reads with `captured` false; its battle then
// reads the live player data as it always did.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "units/UnitRecords.h"
#include "units/SerializableRoleData.h"
#include "platform/base/Reflect.h"

namespace Varnok::Base {

class Adventurer;
class IBattlePlayerServices;

class BattlePlayerSettings {
public:
    bool captured = false;
    std::vector<RoleDataPtr> guildMembers;
    RoleDataPtr chessHero;
    std::vector<RoleDataPtr> chessRoles;
    RoleDataPtr ship;
    int32_t assistantId = 1104;
    std::vector<int32_t> strategyCardLst;
    EquipList heroEquipList;

    // Copies of the player's state now, through the battle's and the units' player seams (or of
    // the player given, with the units' seam for the hero-wide equipment).
    void Capture();
    void Capture(const IBattlePlayerServices& player);

    VARNOK_REFLECT(BattlePlayerSettings, Varnok::Reflect::NoBase, captured, guildMembers, chessHero, chessRoles, ship,
                   assistantId, strategyCardLst, heroEquipList)
};

}  // namespace Varnok::Base
