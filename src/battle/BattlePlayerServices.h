// What the card battle reads of the player state and where it writes a battle's outcome back.
// The player data and the campaign world register their implementation when they exist; until then
// (and in tests that register nothing) the do-nothing one answers: no members, no ship unit, no
// chess roles, no items, the new player's assistant, and no write-back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "player/SerializableRoleData.h"
#include "world/WorldEnums.h"

namespace Varnok::Base {

class Adventurer;
class CellBattleField;
class CellBattleFieldSetting;

class IBattlePlayerServices {
public:
    virtual ~IBattlePlayerServices() = default;

    // --- read when a battle's start record is made ---
    virtual std::vector<int32_t> CompletedWarzoneLst() const { return {}; }
    virtual std::vector<int32_t> SPStrategyCardLst() const { return {}; }
    virtual std::vector<int32_t> StrategyCardLst() const { return {}; }

    // --- read when the field is set up ---
    // The guild's members, who may be switched in.
    virtual std::vector<std::shared_ptr<Adventurer>> GuildMembers() const { return {}; }
    // The unit of the player's ship; none: the side fights without a ship actor.
    virtual std::shared_ptr<Adventurer> ShipUnit() const { return nullptr; }
    // The profession of the assistant that arrives as a reinforcement (1104 for a new player).
    virtual int32_t AssistantId() const { return 1104; }
    // The chess mode's hero role; none: the chess mode fields no hero.
    virtual RoleDataPtr ChessHeroRole() const { return nullptr; }
    // The chess roles the player owns, from which the deployable reinforcements are drawn.
    virtual std::vector<RoleDataPtr> ChessRoles() const { return {}; }

    // --- items a card needs ---
    // Held in the team store and the warehouse together.
    virtual int32_t ItemCount(int32_t /*itemId*/) const { return 0; }
    virtual void CostItem(int32_t /*itemId*/, int32_t /*count*/) {}

    // --- the outcome ---
    // The write-back of a building battle (the player is the attacker), after IsAttackerWin is set.
    virtual void BuildingBattleEnd(EBattleTeamType /*loseTeam*/, CellBattleField& /*field*/,
                                   const CellBattleFieldSetting& /*settings*/, bool /*isPlayerTeam*/) {}
    // The write-back of a chess battle against the attacked target.
    virtual void HQBattleEnd(EBattleTeamType /*loseTeam*/, CellBattleField& /*field*/) {}
};

// The registered services, or the do-nothing ones.
IBattlePlayerServices& BattlePlayerServices();
// Registers the player state's services; null restores the do-nothing ones.
void RegisterBattlePlayerServices(std::shared_ptr<IBattlePlayerServices> services);

}  // namespace Varnok::Base
