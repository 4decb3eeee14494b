// The older world map's own loop: its places made from the world-map rows, its teams, and the
// hourly round that walks them toward their targets, calls their AI's arrival handlers, and
// settles the battles and entries they queue. Nothing of the running game starts it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinate.h"
#include "platform/base/Reflect.h"
#include "world/older/City.h"
#include "world/older/WorldEventPlace.h"
#include "world/older/WorldMapTeam.h"

namespace Varnok::Base {

class WorldMap {
public:
    // The plane is divided into this many cells each way.
    static constexpr int32_t GridSize = 32;

    std::vector<CityPtr> townLst;
    std::vector<BossLandPtr> bossLst;
    std::vector<WorldMapInstancePtr> otherLst;  // dungeons, forts and places of no kind
    std::vector<WorldMapTeamPtr> allTeamLst;
    std::vector<ResourcePlacePtr> resourcePlaces;
    int32_t hour = 0;

    // Every world-map row becomes its place; the enemy's places are occupied from their map files;
    // the city events without a required story join their cities.
    void Setup();
    static Coordinate CellOf(CoordFloat coord);

    WorldMapInstancePtr GetWorldMap(int32_t id) const;
    CityPtr GetCity(int32_t id) const;
    WorldMapTeamPtr GetTeam(const std::string& guid) const;
    // A team of the city's soldiers and heroes, standing on the city's cell, at home there.
    WorldMapTeamPtr SendCityTeam(const CityPtr& city, const std::string& name, EWorldTeamAI ai);
    void AddTeam(WorldMapTeamPtr team);
    void RemoveTeam(const WorldMapTeamPtr& team);

    // Hours pass one at a time; a city's day passes every fourth hour.
    void UpdateHours(int32_t hours);

    // The stores of cities and teams into their saved lists; after reading, the live stores,
    // leaders and AIs again (without resetting the teams' strategies).
    void SaveDatas();
    void LoadDatas();

    VARNOK_REFLECT(WorldMap, Varnok::Reflect::NoBase, townLst, bossLst, otherLst, allTeamLst, resourcePlaces, hour)

private:
    void ResolveTargets(WorldMapTeam& team) const;
    void WalkAndArrive(const WorldMapTeamPtr& team);
    void SettleQueues();
};

}  // namespace Varnok::Base
