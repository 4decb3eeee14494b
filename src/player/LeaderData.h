// War leaders of the player and the pool of siege soldiers (the older modes).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Reflect.h"

namespace Varnok::Config {
struct LeaderConfig;
struct WarUnitConfig;
struct WarUnitAttr;
}  // namespace Varnok::Config

namespace Varnok::Base {

// The kind of war unit a leader leads.
struct SoldierData {
    int32_t soldierId = 0;     // WarUnitConfig row
    int32_t soldierLevel = 0;  // index into the unit row's attribute list
    int32_t morale = 0;

    // Another unit kind: level and morale start again at 0.
    void ChangeWarUnit(int32_t warUnitId);
    const Config::WarUnitConfig* GetConfig() const;
    // Entry soldierLevel of the unit row's attributes; throws std::out_of_range without it.
    const Config::WarUnitAttr& GetUnitAttr() const;

    VARNOK_REFLECT(SoldierData, Varnok::Reflect::NoBase, soldierId, soldierLevel, morale)
};

class LeaderData {
public:
    std::string name;
    int32_t attack = 0;
    int32_t hp = 0;
    int32_t leaderShip = 0;
    int32_t charm = 0;
    int32_t configId = 0;
    int32_t maxMorale = 0;
    std::shared_ptr<SoldierData> soldierData;

    // The reader's form.
    LeaderData() = default;
    // A leader of that row with a random person's name and the row's base values. Throws
    // std::invalid_argument when the row is missing.
    explicit LeaderData(int32_t leaderConfigId);

    std::string TeamName() const { return name; }
    const Config::LeaderConfig* GetConfig() const;
    const Config::WarUnitConfig* GetWarUnitConfig() const;
    // Leadership divided by the leadership one soldier takes; 0 without a unit row or when that is 0.
    int32_t GetSoldierCount() const;
    // The soldier's unit and level change and its morale drops to 0; raises LeaderData_ChangeSoldier.
    void ChangeSoldier(int32_t warUnitId, int32_t level);
    void RecoveryHP(int32_t recovery);
    void RecoveryAll() { RecoveryHP(maxMorale); }

    VARNOK_REFLECT(LeaderData, Varnok::Reflect::NoBase, name, attack, hp, leaderShip, charm, configId, maxMorale,
                   soldierData)
};
using LeaderPtr = std::shared_ptr<LeaderData>;

struct SiegeUnit {
    int32_t soldierID = 0;
    int32_t ownedNum = 0;

    VARNOK_REFLECT(SiegeUnit, Varnok::Reflect::NoBase, soldierID, ownedNum)
};

struct SiegeArmyConfig;

// Owned siege soldiers by profession id, at most one entry an id.
struct SiegeArmyData {
    std::vector<SiegeUnit> ownedSiegeUnits;

    void AddSiegeUnit(int32_t soldierId, int32_t num);
    // Nothing when the id has no entry; the caller checks OwnedSiegeUnit first.
    void CostSiegeUnit(int32_t soldierId, int32_t num);
    int32_t OwnedSiegeUnit(int32_t soldierId) const;
    std::map<int32_t, int32_t> GetSiegeUnitDic() const;
    // Every army's soldiers come back to the pool.
    void AddSigeArmies(const std::vector<std::shared_ptr<SiegeArmyConfig>>& configs);

    VARNOK_REFLECT(SiegeArmyData, Varnok::Reflect::NoBase, ownedSiegeUnits)
};

}  // namespace Varnok::Base
