// Places of the older world map made from WorldMapConfig rows (cities, villages, boss lands), with
// their owner, level, plane position and defence armies; the map's grid cells and rectangular areas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Coordinate.h"
#include "defs/OlderModeEnums.h"
#include "defs/WorldEnums.h"
#include "platform/base/Reflect.h"
#include "player/SiegeArmy.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Config {
struct WorldMapConfig;
}

namespace Varnok::Base {

// Size of the world plane; rows give positions as fractions of it.
inline constexpr float WorldPlaneWidth = 8192;
inline constexpr float WorldPlaneHeight = 6144;
// Owner codes of places and teams.
inline constexpr int32_t OwnerNeutral = 0;
inline constexpr int32_t OwnerPlayer = 10;
inline constexpr int32_t OwnerEnemy = 11;

enum class EDefenseArmyType : int32_t { None = 0, AdventurerGuid = 1, MonsterConfigId = 2 };

struct DefenseArmy {
    EDefenseArmyType type = EDefenseArmyType::None;
    std::string Guid;  // the unit's guid for AdventurerGuid
    int32_t id = 0;    // the monster row for MonsterConfigId
    int32_t x = 0;
    int32_t y = 0;
    int32_t level = 0;

    VARNOK_REFLECT(DefenseArmy, Varnok::Reflect::NoBase, type, Guid, id, x, y, level)
};

class WorldMapInstance {
public:
    int32_t id = 0;
    std::string mapName;
    int32_t mapType = 0;  // EWorldMap
    int32_t owner = OwnerNeutral;
    int32_t level = 0;
    CoordFloat coord;
    std::vector<DefenseArmy> defenseArmies;

    WorldMapInstance() = default;
    explicit WorldMapInstance(const Config::WorldMapConfig& row);
    virtual ~WorldMapInstance() = default;

    // The player's side takes the place; its occupation event is queued for the main screen once.
    virtual void SetPlayerOccupied();
    virtual void Completed(int32_t /*level*/) {}

    const Config::WorldMapConfig* GetConfig() const;
    bool isTown() const { return mapType == 1 || mapType == 2; }
    bool CanShow() const;
    std::vector<SiegeArmyConfigPtr> GetDefendArmyConfigs() const { return {}; }
    std::string GetMapFileName() const;
    // The enemy takes the place; towers and lords stand on the map file's tower and lord cells.
    void initEvilArmyOccupied();

    // A map name from a table must stay a file of the data folder's "Map" folder: no path
    // separator, no "..", no NUL.
    static bool IsSafeMapFileName(std::string_view name);

    VARNOK_REFLECT(WorldMapInstance, Varnok::Reflect::NoBase, id, mapName, mapType, owner, level, coord, defenseArmies)
};
using WorldMapInstancePtr = std::shared_ptr<WorldMapInstance>;

class BossLand : public WorldMapInstance {
public:
    int32_t playerDefeatLevel = 0;

    BossLand() { mapType = static_cast<int32_t>(EWorldMap::BossLand); }
    explicit BossLand(const Config::WorldMapConfig& row);

    int32_t GetCurLevel() const;
    int32_t GetCurMaxLevel() const;
    // Beating the highest open level opens the next.
    void Completed(int32_t level) override;

    VARNOK_REFLECT(BossLand, WorldMapInstance, playerDefeatLevel)
};
using BossLandPtr = std::shared_ptr<BossLand>;

class CellItem {
public:
    Coordinate CurCoord;
    virtual ~CellItem() = default;
    virtual std::string GetName() const = 0;
};

class Cell : public CellItem {
public:
    CellType CurType = CellType::Void;
    Cell() = default;
    Cell(Coordinate coord, CellType type) : CurType(type) { CurCoord = coord; }
    std::string GetName() const override { return CurCoord.ToString(); }

    VARNOK_REFLECT(Cell, Varnok::Reflect::NoBase, CurCoord, CurType)
};

class Area {
public:
    std::string name;
    CoordFloat leftDown;
    CoordFloat rightUp;
    int32_t mapId = 0;
    std::vector<Cell> cellLst;

    Area() = default;
    Area(CoordFloat leftDown_, CoordFloat rightUp_) : leftDown(leftDown_), rightUp(rightUp_) {}
    // Both corners included.
    bool InArea(CoordFloat coord) const;
    CoordFloat GetRandomCoord() const;
};

// A team of the cell map; it keeps nothing of its own to save.
class CellMapTeam {
public:
    Coordinate coord;
    std::vector<RoleDataPtr> unitList;
    void SaveDatas() {}
    void LoadDatas() {}
};

}  // namespace Varnok::Base
