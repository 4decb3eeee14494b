// Army compositions of the older world map: soldiers under leaders, monster armies, lords.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Reflect.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base {

class Adventurer;

enum class EArmyType : int32_t { Adventurer = 0, Monster = 1 };

struct SiegeArmy {
    std::string leaderUID;  // guid of the leading member; empty = no leader
    int32_t soldierID = 0;
    int32_t soldierNum = 0;

    SiegeArmy() = default;
    SiegeArmy(std::string leader, int32_t id, int32_t num) : leaderUID(std::move(leader)), soldierID(id), soldierNum(num) {}
    void SetLeader(std::shared_ptr<Adventurer> unit) { leader = std::move(unit); }
    const std::shared_ptr<Adventurer>& GetLeader() const { return leader; }

    VARNOK_REFLECT(SiegeArmy, Varnok::Reflect::NoBase, leaderUID, soldierID, soldierNum)

private:
    std::shared_ptr<Adventurer> leader;  // rebuilt by SiegeArmyConfig::SetLeaders, not saved
};
using SiegeArmyPtr = std::shared_ptr<SiegeArmy>;

struct SiegeArmyConfig {
    std::vector<SiegeArmyPtr> siegeArmies;
    EArmyType armyType = EArmyType::Adventurer;
    std::vector<RoleDataPtr> memberDatas;  // the units that can lead
    int32_t initLevel = 0;
    std::vector<int32_t> lordLst;
    std::vector<int32_t> lordLevelLst;

    SiegeArmyConfig() = default;
    SiegeArmyConfig(std::vector<SiegeArmyPtr> armies, EArmyType type, std::vector<RoleDataPtr> members)
        : siegeArmies(std::move(armies)), armyType(type), memberDatas(std::move(members)) {}

    // Every army with a leader guid gets the unit made from that member's record. Two members of
    // one guid, or a guid no member has, throw std::invalid_argument.
    void SetLeaders();
    // The member record of the guid, taken out of memberDatas; none when absent.
    RoleDataPtr GetAndRemoveRole(const std::string& guid);

    VARNOK_REFLECT(SiegeArmyConfig, Varnok::Reflect::NoBase, siegeArmies, armyType, memberDatas, initLevel, lordLst,
                   lordLevelLst)
};
using SiegeArmyConfigPtr = std::shared_ptr<SiegeArmyConfig>;

}  // namespace Varnok::Base
