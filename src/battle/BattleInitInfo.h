// What one card battle starts from and what a stored replay holds: the battle's start record
// (formations, towers, reinforcement groups, the building, the gods and strategy cards, the seed),
// the replay record of the player's operations, and the settings the battle manager hands to the
// field. Also the formation-slot geometry every battle places its sides with.
//
// The formation slot, reinforcement and pending-arrival records are whole here. BattleBuilding is
// the part of a building the battle reads and writes; the campaign world's CellBuilding derives
// from it with everything else a building holds, so a battle fought at a stage building writes
// straight into it. A replay keeps only these members of its building.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/IBattleField.h"
#include "battle/PlayerOperation.h"
#include "core/Coordinate.h"
#include "player/CommonReward.h"
#include "player/SerializableRoleData.h"
#include "platform/base/Reflect.h"
#include "world/WorldEnums.h"

namespace Varnok::Config {
struct BuildingConfig;
}

namespace Varnok::Base {

class BattleActor;

// One formation slot: its index (0 to 5 on the grid, more for the outside slots) and its role.
class EmbattleData {
public:
    int32_t index = 0;
    RoleDataPtr role;

    EmbattleData() = default;
    EmbattleData(int32_t slot, RoleDataPtr roleData) : index(slot), role(std::move(roleData)) {}

    // The slot index and a fresh copy of the role record.
    void CopyFrom(const EmbattleData& other);

    VARNOK_REFLECT(EmbattleData, Varnok::Reflect::NoBase, index, role)
};
using EmbattlePtr = std::shared_ptr<EmbattleData>;

// A reinforcement group: the roles still to come, the rounds until they arrive and their side.
class ReinforceData {
public:
    std::vector<RoleDataPtr> roleLst;
    int32_t distance = 0;
    EBattleTeamType teamType = EBattleTeamType::Defender;

    ReinforceData() = default;
    // A new list holding the same role records, the same distance and side.
    ReinforceData(const ReinforceData& other) = default;
    ReinforceData& operator=(const ReinforceData&) = default;

    bool HasRole(const std::string& guid) const;
    // The first role with the guid, or none.
    RoleDataPtr GetRole(const std::string& guid) const;
    void RemoveRole(const std::string& guid);

    VARNOK_REFLECT(ReinforceData, Varnok::Reflect::NoBase, roleLst, distance, teamType)
};

// The building fought at, as the battle reads it.
class BattleBuilding : public std::enable_shared_from_this<BattleBuilding> {
public:
    int32_t id = 0;
    int32_t owner = 0;
    int32_t level = 1;
    Coordinate coord;
    std::vector<RoleDataPtr> nonBattleRoles;
    std::vector<EmbattlePtr> embattleConfigs;
    std::vector<std::shared_ptr<ReinforceData>> reinforceDatas;
    std::vector<RoleDataPtr> deathRoles;
    std::shared_ptr<CommonReward> normalReward;
    bool initElementOverride = false;
    int32_t initElementBalance = 0;

    BattleBuilding() : normalReward(std::make_shared<CommonReward>()) {}
    explicit BattleBuilding(int32_t buildingId) : BattleBuilding() { id = buildingId; }
    virtual ~BattleBuilding() = default;
    BattleBuilding(const BattleBuilding&) = default;
    BattleBuilding& operator=(const BattleBuilding&) = default;

    // The building's row, or nullptr when the table has none.
    const Config::BuildingConfig* GetBuildingConfig() const;
    // The first non-battle role with the guid, else the role of the first formation slot holding it.
    RoleDataPtr GetRoleData(const std::string& guid) const;
    // Out of the non-battle roles and the first formation slot holding it; listed among the fallen
    // with the kill flag; raises BuildingActorChange. An unknown guid does nothing.
    void RemoveRole(const std::string& guid, bool kill);
    // The reinforcement group still holding a role of the guid, or none.
    std::shared_ptr<ReinforceData> GetReinforceData(const std::string& guid) const;
    void RemoveReinforceData(const std::shared_ptr<ReinforceData>& data);
    // After a win: the reward choice for that many fallen enemies, then the building taken by the
    // owner. A building that is only the battle's part (a replay's) has neither and stays as it is;
    // the campaign world's stage building does both.
    virtual void RefreshReward(int32_t /*enemyCount*/) {}
    virtual void Occupy(int32_t /*newOwner*/) {}

protected:
    // Raises BuildingActorChange with the building as its own kind sees itself.
    virtual void NotifyActorChange();

public:
    VARNOK_REFLECT(BattleBuilding, Varnok::Reflect::NoBase, id, owner, level, coord, nonBattleRoles, embattleConfigs,
                   reinforceDatas, deathRoles, normalReward, initElementOverride, initElementBalance)
};
using BuildingPtr = std::shared_ptr<BattleBuilding>;

// A pending reinforcement group and the building it comes from (may be none).
class CellState {
public:
    BuildingPtr building;
    std::shared_ptr<ReinforceData> reinforceData;

    CellState() : reinforceData(std::make_shared<ReinforceData>()) {}

    VARNOK_REFLECT(CellState, Varnok::Reflect::NoBase, building, reinforceData)
};

class BattleInitInfo {
public:
    EBattleFieldMode battleMode = EBattleFieldMode::Normal;
    int32_t godLevelOverride = -1;
    int32_t elementBalance = 0;
    int32_t seed = 0;
    std::vector<EmbattlePtr> attackerEmbattles;
    std::vector<EmbattlePtr> defenderEmbattles;
    std::vector<RoleDataPtr> attackerTowers;
    std::vector<RoleDataPtr> defenderTowers;
    RoleDataPtr attackerHero;  // never filled; written in its empty form
    std::vector<std::shared_ptr<CellState>> reinforcementLst;
    BuildingPtr battleBuilding;
    std::vector<int32_t> godIdLst;
    std::vector<int32_t> initStrategyLst;
    std::vector<int32_t> baseStrategyLst;

    // The reader's form.
    BattleInitInfo();
    // The battle at that building: its mode from the building's row, the seed from the clock,
    // then InitData.
    explicit BattleInitInfo(BuildingPtr building);

    // The gods this battle may choose and copies of the player's strategy lists.
    void InitData();
    // Defender or Attacker formation replaced by copies of the given slots; other values do nothing.
    void SetActor(EBattleTeamType team, const std::vector<EmbattlePtr>& embattles);
    static std::vector<EmbattlePtr> NewEmbattle(const std::vector<EmbattlePtr>& embattles);

    VARNOK_REFLECT(BattleInitInfo, Varnok::Reflect::NoBase, battleMode, godLevelOverride, elementBalance, seed,
                   attackerEmbattles, defenderEmbattles, attackerTowers, defenderTowers, attackerHero,
                   reinforcementLst, battleBuilding, godIdLst, initStrategyLst, baseStrategyLst)
};
using BattleInitInfoPtr = std::shared_ptr<BattleInitInfo>;

// A recorded battle: its start record and the player's operations in the order they were made.
class BattleReplayInfo {
public:
    BattleInitInfoPtr initInfo;
    std::vector<std::shared_ptr<PlayerOperation>> operations;
    std::string version;
    bool uploadFlag = false;

    BattleReplayInfo() = default;
    BattleReplayInfo(std::vector<std::shared_ptr<PlayerOperation>> ops, BattleInitInfoPtr info)
        : initInfo(std::move(info)), operations(std::move(ops)) {}

    // The record's saved JSON text, and a record read back from it (referring to no live object).
    std::string ToJson() const;
    static std::shared_ptr<BattleReplayInfo> FromJson(const std::string& text);

    VARNOK_REFLECT(BattleReplayInfo, Varnok::Reflect::NoBase, initInfo, operations, version, uploadFlag)
};

// The settings of one battle.
class CellBattleFieldSetting {
public:
    std::vector<std::shared_ptr<BattleActor>> neutralActors;  // read by no rule
    BattleInitInfoPtr battleInitInfo;
    BuildingPtr building;  // the init info's battleBuilding

    explicit CellBattleFieldSetting(BattleInitInfoPtr info)
        : battleInitInfo(std::move(info)), building(battleInitInfo ? battleInitInfo->battleBuilding : nullptr) {}
};
using BattleSettingPtr = std::shared_ptr<CellBattleFieldSetting>;

namespace Utils {

// Formation slot to cell: the attacker's columns run left, the defender's right, three lanes a column.
Coordinate EmbattleIndexToCoord(int32_t index, EBattleTeamType team);
int32_t CoordToEmbattleIndex(Coordinate cell, EBattleTeamType team);
// The outside slots 0, 3, 4, 7, 8, 9, 10, 11 less those the formation uses (the side is not read).
std::vector<EmbattlePtr> GetOutsidePosLst(EBattleTeamType side, const std::vector<EmbattlePtr>& embattles);
std::vector<EmbattlePtr> GetOutsidePosLst();
// Actor, Boss or HQ: the types that fight in a battle group.
bool IsBattleActorType(EActorType type);
bool IsBattleActorType(const SerializableRoleData& role);
bool IsBattleActorType(const BattleActor& actor);

}  // namespace Utils

}  // namespace Varnok::Base
