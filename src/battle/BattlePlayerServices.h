// What the card battle reads of the player state and where it writes a battle's outcome back.
// The player data and the campaign world register their implementation when they exist; until then
// (and in tests that register nothing) the do-nothing one answers: no members, no ship unit, no
// chess roles, no items, the new player's assistant, and no write-back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "units/SerializableRoleData.h"
#include "defs/WorldEnums.h"

namespace Varnok::Base {

class Adventurer;
class CellBattleField;
class BattleBuilding;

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

    // --- the outcome of a building battle (the player is the attacker) ---
    // Whether the battle's building is part of the current stage world. A home-base or warzone
    // battle is not: its write-back then reads and writes no stage value (no balance carried on,
    // no boss building, the reward at its plain rate).
    virtual bool BuildingInStage(const BattleBuilding& /*building*/) const { return true; }
    // The stage world's element balance carried to the next battle.
    virtual void SetStageLightCount(int32_t /*lightCount*/) {}
    // The member leaves the roster; true when a city soldier retreats instead of falling.
    virtual bool RemoveMemberWithRetreat(const std::shared_ptr<Adventurer>& /*unit*/) { return false; }
    // The formation's role record of a member standing in it; none when the member is not in it.
    virtual RoleDataPtr EmbattleRole(const std::string& /*guid*/) const { return nullptr; }
    // A waiting reinforcement joins the guild, without the join announcement.
    virtual void MemberJoin(const std::shared_ptr<Adventurer>& /*unit*/) {}
    virtual void RemoveSPStrategy(int32_t /*cardId*/) {}
    // The current stage's boss building; 0 when there is none.
    virtual int32_t CurrentStageBossBuilding() const { return 0; }
    virtual float CurrentStageRewardRate() const { return 1.0f; }
    virtual int32_t CurWorldScore() const { return 0; }
    // The area's battle counters grow by these amounts.
    virtual void AddAreaCareer(int32_t /*battles*/, int32_t /*kills*/, int32_t /*bossRounds*/,
                               int32_t /*battleRounds*/) {}
    virtual int32_t TeamAdventureSkillLevel(int32_t /*adventureSkillId*/) const { return 0; }
    virtual void CleanOneBattleModify() {}
    // After a win: the building's reward choice, then its occupation by the owner.
    virtual void RefreshBuildingReward(BattleBuilding& /*building*/, int32_t /*enemyCount*/) {}
    virtual void OccupyBuilding(BattleBuilding& /*building*/, int32_t /*owner*/) {}
    // After a loss: the stage world fights at no building any more.
    virtual void ClearStageBattleBuilding() {}
    // After a win at a building that names a warzone: the player completes it.
    virtual void CompleteWarzone(int32_t /*warzoneId*/) {}
    // The write-back of a chess battle against the attacked target.
    virtual void HQBattleEnd(EBattleTeamType /*loseTeam*/, CellBattleField& /*field*/) {}
};

// The registered services, or the do-nothing ones.
IBattlePlayerServices& BattlePlayerServices();
// Registers the player state's services; null restores the do-nothing ones.
void RegisterBattlePlayerServices(std::shared_ptr<IBattlePlayerServices> services);

}  // namespace Varnok::Base
