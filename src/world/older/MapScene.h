// Grid maps of the map editor: cells with a terrain, a building type, a character and a battle
// layer, stored as one JSON file per map under "Map/" in the data folder. Scene turns a file into
// coordinate maps and lists and answers path queries over its way cells.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinate.h"
#include "core/PathData.h"
#include "core/Singleton.h"
#include "defs/WorldEnums.h"
#include "platform/base/Reflect.h"

namespace Varnok::Base {

// Building kinds of a map cell (CellType is shared with the world map).
enum class BuildingType : int32_t {
    None = 0,
    Tree = 12,
    Shop = 100,
    City = 101,
    Resource_Soldier = 102,
    Resource_Trap = 103,
    Resource_Skill = 104,
};

enum class BattleLayer : int32_t {
    None = 0,
    Start = 1,
    End = 2,
    Way = 3,
    DefendTowerPlace = 4,
    Resource = 5,
    LordPlace = 6,
};

struct SceneCellData {
    int32_t x = 0;
    int32_t y = 0;
    CellType type = CellType::Void;
    BuildingType building = BuildingType::None;
    int32_t mapNPC = 0;
    BattleLayer battleLayer = BattleLayer::None;

    VARNOK_REFLECT(SceneCellData, Varnok::Reflect::NoBase, x, y, type, building, mapNPC, battleLayer)
};

class Scene;

// The map file's record.
class SceneData {
public:
    int32_t sceneID = 0;
    std::string sceneName;
    std::vector<SceneCellData> map;
    int32_t sizeX = 0;
    int32_t sizeY = 0;

    // x by y plain cells listed column by column (cell i * y + j is (i, j)).
    void Init(int32_t x, int32_t y, const std::string& name);
    int32_t mapSizeX() const { return sizeX; }
    int32_t mapSizeY() const { return sizeY; }
    void ParseDic(const Scene& curScene);

    VARNOK_REFLECT(SceneData, Varnok::Reflect::NoBase, sceneID, sceneName, map, sizeX, sizeY)
};

struct SceneCoordLess {
    bool operator()(Coordinate a, Coordinate b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

class Scene {
public:
    template <class V>
    using CoordMap = std::map<Coordinate, V, SceneCoordLess>;

    int32_t sceneID = 0;
    CoordMap<CellType> map;
    CoordMap<BuildingType> buildings;
    CoordMap<int32_t> mapNpcs;
    CoordMap<BattleLayer> battleLayers;
    std::vector<Coordinate> lordPosLst;
    SceneData Data;
    std::vector<Coordinate> startCoords;
    std::vector<Coordinate> endCoords;
    std::vector<Coordinate> gatherCoords;

    // Reads "Map/<mapName>.txt" of the data folder; a missing map is made as a new 10 x 10 land
    // and written there. Throws std::invalid_argument for a name that is not a plain file name, a
    // file that does not parse, or a coordinate listed twice.
    void Init(const std::string& mapName);
    void RefreshSize(int32_t sizeX, int32_t sizeY);
    void NewCellBattleField(int32_t x, int32_t y);
    bool ContainCoord(Coordinate coord) const { return map.count(coord) != 0; }
    Coordinate GetSceneCenter() const { return Coordinate(x / 2, y / 2); }
    std::vector<std::shared_ptr<PathItemData>> GetPathDatas(Coordinate start, Coordinate end) const;
    std::vector<std::shared_ptr<PathItemData>> GetPathDatas(bool isReverse) const;
    std::vector<std::shared_ptr<PathItemData>> GetGatherPaths() const;
    const std::vector<Coordinate>& Ways() const { return ways; }

    // Whether a map name names a file of the map folder: no separator, no "..", no NUL, not empty.
    static bool IsMapName(const std::string& mapName);

private:
    void Clear(bool withLords);
    void Fill(const SceneData& data);
    std::vector<Coordinate> ways;
    int32_t x = 0;
    int32_t y = 0;
};

struct SceneCell {
    CellType cell = CellType::Void;
    BuildingType building = BuildingType::None;
    void Init(CellType c, BuildingType b) {
        cell = c;
        building = b;
    }
};

class MapSceneManager : public Singleton<MapSceneManager> {
public:
    Scene CurScene;
    Coordinate CurViewCenter;

    void Init() override {}
    void InitSceneInfo(const std::string& sceneName);
    void RefreshSceneCenter() { CurViewCenter = CurScene.GetSceneCenter(); }
    void ViewCenterMove() {}
    bool TryMove(Direction dir);
};

}  // namespace Varnok::Base
