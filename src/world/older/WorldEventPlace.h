// Places of the older world map made at run time: forts with their monster garrison, resource
// places that teams gather from, and the marks of missions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinate.h"
#include "defs/ItemEnums.h"
#include "platform/base/Reflect.h"
#include "player/SiegeArmy.h"
#include "player/Warehouse.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Config {
struct ResourceConfig;
struct MissionConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

class WorldMapTeam;

class WorldEventPlace {
public:
    std::string guid;
    CoordFloat coord;
    bool findFlag = false;
    std::string name;
    virtual ~WorldEventPlace() = default;

    VARNOK_REFLECT(WorldEventPlace, Varnok::Reflect::NoBase, guid, coord, findFlag, name)
};
using WorldEventPlacePtr = std::shared_ptr<WorldEventPlace>;

class Fort : public WorldEventPlace {
public:
    static constexpr int32_t ArmyRefreshDay = 15;

    int32_t captivedPopulation = 0;
    std::vector<RoleDataPtr> captiveLst;
    std::vector<SiegeArmyConfigPtr> defendArmies;
    int32_t attackTargetId = 0;
    int32_t lastRefreshArmyDay = 0;
    int32_t targetPower = 0;
    int32_t darkPower = 0;
    std::vector<std::string> patrolTeamLst;
    Warehouse warehouse;

    Fort() = default;
    // A new guid at the position as given; a generated monster garrison and its power.
    Fort(std::string name, CoordFloat position);
    void TeamBack(WorldMapTeam&) {}

    VARNOK_REFLECT(Fort, WorldEventPlace, captivedPopulation, captiveLst, defendArmies, attackTargetId,
                   lastRefreshArmyDay, targetPower, darkPower, patrolTeamLst, warehouse)
};

class ResourcePlace : public WorldEventPlace {
public:
    int32_t hp = 0;
    int32_t maxHp = 0;
    EResourcePlaceType type = EResourcePlaceType::Mine;
    bool foreverFlag = false;  // never runs out
    int32_t resourceConfigId = 0;

    ResourcePlace() = default;
    explicit ResourcePlace(const Config::ResourceConfig& row);
    // One draw of the row's items for every siege army of the team, from 1 to its soldiers each;
    // counts of one item add up. The place loses one point for every draw.
    std::map<int32_t, int32_t> GatherResource(const WorldMapTeam& team);
    void CostResource(int32_t cost);

    VARNOK_REFLECT(ResourcePlace, WorldEventPlace, hp, maxHp, type, foreverFlag, resourceConfigId)
};
using ResourcePlacePtr = std::shared_ptr<ResourcePlace>;

class MissionBattlePlace : public WorldEventPlace {
public:
    int32_t missionId = 0;
    MissionBattlePlace() = default;
    explicit MissionBattlePlace(const Config::MissionConfig& row);

    VARNOK_REFLECT(MissionBattlePlace, WorldEventPlace, missionId)
};

}  // namespace Varnok::Base
