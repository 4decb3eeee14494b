// The records a battle shares with the roster and the campaign world: a formation slot, a
// reinforcement group, a pending arrival and the building fought at, each with what the battle
// reads and writes of it. They sit in the battle so that the battle never includes the world.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinate.h"
#include "defs/WorldEnums.h"
#include "platform/base/Reflect.h"
#include "units/CommonReward.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Config {
struct BuildingConfig;
}

namespace Varnok::Base {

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

// The building fought at, as the battle reads and writes it. The campaign world's building
// (CellBuilding, in world/) derives from it and adds the rest; the battle never needs more, and the
// world's own steps of the write-back (reward refresh, occupation) come through the battle-player
// seam. A replay stores and reads back this part only, under these member names.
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

    virtual ~BattleBuilding() = default;
    BattleBuilding() : normalReward(std::make_shared<CommonReward>()) {}
    explicit BattleBuilding(int32_t buildingId) : BattleBuilding() { id = buildingId; }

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

    VARNOK_REFLECT(BattleBuilding, Varnok::Reflect::NoBase, id, owner, level, coord, nonBattleRoles, embattleConfigs,
                   reinforceDatas, deathRoles, normalReward, initElementOverride, initElementBalance)
};
using BattleBuildingPtr = std::shared_ptr<BattleBuilding>;

// A pending reinforcement group and the building it comes from (may be none).
class CellState {
public:
    BattleBuildingPtr building;
    std::shared_ptr<ReinforceData> reinforceData;

    CellState() : reinforceData(std::make_shared<ReinforceData>()) {}

    VARNOK_REFLECT(CellState, Varnok::Reflect::NoBase, building, reinforceData)
};

}  // namespace Varnok::Base
