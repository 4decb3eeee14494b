/*
 * Turns the JSON text of a grid map into per-coordinate maps and coordinate lists, and answers
 * path and movement queries over them. Loading parses the text into a SceneData record, whose
 * cells Fill then spreads over the lookups; ParseDic gathers the lookups back into a record. Path
 * queries hand the start cells and the way cells to a PathData search and return what it found, so
 * they depend on the lists that loading filled. The manager holds the current scene and a view
 * centre that moves one neighbouring cell at a time.
 */
#include "world/older/MapScene.h"

#include <stdexcept>

#include "core/DebugInfo.h"
#include "core/FileUtils.h"
#include "core/GridUtils.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Paths.h"

namespace Varnok::Base {

// Replaces the whole record. A size of zero or less gives no cells, yet is still stored in sizeX
// and sizeY.
void SceneData::Init(int32_t x, int32_t y, const std::string& name) {
    sceneID = 1;
    sceneName = name;
    map.clear();
    for (int32_t i = 0; i < x; ++i)
        for (int32_t j = 0; j < y; ++j) map.push_back({i, j, CellType::Plain, BuildingType::None, 0, BattleLayer::None});
    sizeX = x;
    sizeY = y;
}

// The terrain map decides which cells are written: a building, character or layer at a coordinate
// without terrain is dropped, and a cell lacking one gets the default. The map is sorted by x and
// then y, which matches the cell order of Init. The id and name of this record stay as they were.
void SceneData::ParseDic(const Scene& curScene) {
    map.clear();
    for (const auto& [coord, cellType] : curScene.map) {
        SceneCellData cell{coord.x, coord.y, cellType, BuildingType::None, 0, BattleLayer::None};
        if (auto it = curScene.buildings.find(coord); it != curScene.buildings.end()) cell.building = it->second;
        if (auto it = curScene.mapNpcs.find(coord); it != curScene.mapNpcs.end()) cell.mapNPC = it->second;
        if (auto it = curScene.battleLayers.find(coord); it != curScene.battleLayers.end()) cell.battleLayer = it->second;
        map.push_back(cell);
    }
    sizeX = curScene.Data.sizeX;
    sizeY = curScene.Data.sizeY;
}

// Two dots are refused anywhere in the name, so "a..b" fails as well, while a single dot as in
// "forest.1" passes.
bool Scene::IsMapName(const std::string& mapName) {
    return !mapName.empty() && mapName.find_first_of("/\\") == std::string::npos &&
           mapName.find('\0') == std::string::npos && mapName.find("..") == std::string::npos;
}

// Leaves Data alone, so RefreshSize can still read the scene name afterwards. Without withLords
// the lord places outlive the clearing.
void Scene::Clear(bool withLords) {
    map.clear();
    buildings.clear();
    mapNpcs.clear();
    battleLayers.clear();
    startCoords.clear();
    endCoords.clear();
    gatherCoords.clear();
    ways.clear();
    if (withLords) lordPosLst.clear();
}

void Scene::Fill(const SceneData& data) {
    for (const auto& cell : data.map) {
        const Coordinate c(cell.x, cell.y);
        // emplace refuses a coordinate that is already there. Without this check a repeated cell
        // would overwrite its building but stand twice in the lists below.
        if (!map.emplace(c, cell.type).second)
            throw std::invalid_argument("map " + data.sceneName + " lists " + c.ToString() + " twice");
        buildings[c] = cell.building;
        // Characters are stored only when present; ParseDic writes 0 for a coordinate missing
        // here, so nothing is lost on the way back.
        if (cell.mapNPC != 0) mapNpcs[c] = cell.mapNPC;
        battleLayers[c] = cell.battleLayer;
        switch (cell.battleLayer) {
        case BattleLayer::Start: startCoords.push_back(c); break;
        case BattleLayer::End: endCoords.push_back(c); break;
        case BattleLayer::Way: ways.push_back(c); break;
        case BattleLayer::Resource: gatherCoords.push_back(c); break;
        case BattleLayer::LordPlace:
            // A lord's cell is also a way cell, so paths can run through it.
            ways.push_back(c);
            lordPosLst.push_back(c);
            break;
        default: break;
        }
    }
}

void Scene::Init(const std::string& mapName) {
    // Map names come from the editor and from table rows: a name must stay a file of the map folder.
    if (!IsMapName(mapName)) throw std::invalid_argument("not a map name: " + mapName);
    // Comes after the name check, so a bad name leaves the current scene as it was, but before
    // parsing, so a file that does not parse leaves the lookups empty.
    Clear(true);
    const std::string relative = "Map/" + mapName + ".txt";
    std::optional<std::string> text = Common::FileUtils::LoadPersistenDataText(relative);
    // An empty file is treated like a missing one. The new land has 100 cells and is called
    // "NewLand" whatever the file name; its text is then parsed below just like text read from
    // disk.
    if (!text || text->empty()) {
        SceneData fresh;
        fresh.Init(10, 10, "NewLand");
        text = Json::ToJson(fresh);
        Common::WriteFileAtomic(Common::PersistentDataPath() / relative, *text);
    }
    SceneData data;
    try {
        Json::FromJson(*text, data);
    } catch (const std::exception& e) {
        throw std::invalid_argument("map " + mapName + " does not parse: " + e.what());
    }
    // Must come before the move, which would leave no cells to read. If Fill throws on a repeated
    // cell, Data keeps its former record.
    Fill(data);
    Data = std::move(data);
}

// Turns every cell into plain land without building, character or layer, and keeps the name.
// Nothing is written to disk here.
void Scene::RefreshSize(int32_t sizeX, int32_t sizeY) {
    Clear(false);
    const std::string name = Data.sceneName;
    Data.Init(sizeX, sizeY, name);
    for (const auto& cell : Data.map) {
        const Coordinate c(cell.x, cell.y);
        map[c] = cell.type;
        buildings[c] = cell.building;
        battleLayers[c] = cell.battleLayer;
    }
}

void Scene::NewCellBattleField(int32_t sx, int32_t sy) {
    // These sizes feed GetSceneCenter, which halves them with whole-number division: 7 by 4 gives
    // the centre (3, 2).
    x = sx;
    y = sy;
    map.clear();
    battleLayers.clear();
    for (int32_t i = 0; i < sx; ++i)
        for (int32_t j = 0; j < sy; ++j) {
            map[Coordinate(i, j)] = CellType::Plain;
            battleLayers[Coordinate(i, j)] = BattleLayer::Way;
        }
}

// The search begins from a node at the end cell, marked isEnd, while PathData is given the start
// cell and the ways.
std::vector<std::shared_ptr<PathItemData>> Scene::GetPathDatas(Coordinate start, Coordinate end) const {
    PathData path({start}, ways);
    auto node = std::make_shared<PathItemData>();
    node->coord = end;
    node->isEnd = true;
    path.GetWay(node);
    return path.results;
}

std::vector<std::shared_ptr<PathItemData>> Scene::GetPathDatas(bool isReverse) const {
    const auto& ends = isReverse ? startCoords : endCoords;
    const auto& starts = isReverse ? endCoords : startCoords;
    if (ends.empty() || starts.empty()) throw std::logic_error("the map has no start or end cells");
    std::vector<std::shared_ptr<PathItemData>> all;
    // A new PathData for each end cell keeps the results of the searches apart until they are
    // joined in the order of the ends.
    for (Coordinate end : ends) {
        PathData path(starts, ways);
        auto node = std::make_shared<PathItemData>();
        node->coord = end;
        node->isEnd = true;
        path.GetWay(node);
        all.insert(all.end(), path.results.begin(), path.results.end());
    }
    return all;
}

std::vector<std::shared_ptr<PathItemData>> Scene::GetGatherPaths() const {
    if (endCoords.empty()) throw std::logic_error("the map has no end cell");
    std::vector<std::shared_ptr<PathItemData>> all;
    // Searches between the first end cell and each gather cell. A map without gather cells gives
    // an empty list, but a map without an end cell has already thrown above.
    for (Coordinate gather : gatherCoords) {
        auto found = GetPathDatas(endCoords.front(), gather);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

void MapSceneManager::InitSceneInfo(const std::string& sceneName) {
    CurScene.Init(sceneName);
    RefreshSceneCenter();
}

// Only the presence of the cell counts, not its terrain. A refused move leaves the centre where it
// was.
bool MapSceneManager::TryMove(Direction dir) {
    const Coordinate target = Utils::GetAroundCoordinate(CurViewCenter, dir);
    const std::string where = std::to_string(target.x) + "," + std::to_string(target.y);
    if (CurScene.ContainCoord(target)) {
        CurViewCenter = target;
        DebugInfo::Log("坐标变换为：" + where, "Action");
        return true;
    }
    DebugInfo::Log("坐标无法到达：" + where, "Action");
    return false;
}

}  // namespace Varnok::Base
