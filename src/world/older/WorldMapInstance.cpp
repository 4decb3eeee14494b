/*
 * Gives the places of the older map their behaviour: who holds them, whether they show, and which
 * defenders stand in them. A place looks its table row up by id on each call, so the methods here
 * cope with a missing row. When the enemy takes a place, the marked cells of its map file become
 * defence armies, with monsters drawn at random from the row. Boss lands add a level that rises
 * with each victory, and the world services supply the cells that patrols choose from.
 */
#include "world/older/WorldMapInstance.h"

#include <algorithm>

#include "config/WorldMapConfig.h"
#include "core/DebugInfo.h"
#include "core/FileUtils.h"
#include "platform/base/Json.h"
#include "world/older/MapScene.h"
#include "world/QueueManager.h"
#include "world/older/WarDraws.h"
#include "world/older/WorldMapServices.h"

namespace Varnok::Base {

namespace {
constexpr int32_t kLordLevelAdd = 5;
}  // namespace

WorldMapInstance::WorldMapInstance(const Config::WorldMapConfig& row) : id(row.ID), mapName(row.Name), level(row.InitLevel) {}

const Config::WorldMapConfig* WorldMapInstance::GetConfig() const {
    return Config::WorldMapConfigManager::Instance().GetConfig(id);
}

void WorldMapInstance::SetPlayerOccupied() {
    owner = OwnerPlayer;
    const auto* row = GetConfig();
    if (!row || row->OccuptEvent == 0) return;
    if (WorldMapServices::Instance().IsStoryCompleted(row->OccuptEvent)) return;
    QueueManager::Instance().queuedMainPanelEvent.push_back(row->OccuptEvent);
}

bool WorldMapInstance::CanShow() const {
    const auto* row = GetConfig();
    if (!row || row->ShowEvent == 0) return true;
    return WorldMapServices::Instance().IsStoryCompleted(row->ShowEvent);
}

std::string WorldMapInstance::GetMapFileName() const {
    const auto* row = GetConfig();
    return row ? row->MapFileName : std::string();
}

bool WorldMapInstance::IsSafeMapFileName(std::string_view name) { return Scene::IsMapName(std::string(name)); }

// The owner changes before any check, so a missing row, name or file still leaves the place in
// enemy hands.
void WorldMapInstance::initEvilArmyOccupied() {
    owner = OwnerEnemy;
    const auto* row = GetConfig();
    const std::string name = row ? row->MapFileName : std::string();
    if (name.empty()) return;
    if (!IsSafeMapFileName(name)) {
        DebugInfo::Error("地图文件名不合法:" + name);
        return;
    }
    const std::string path = "Map/" + name + ".txt";
    // Cells go into local lists first, so a file that fails halfway adds no partial garrison.
    std::vector<Coordinate> towers;
    std::vector<Coordinate> lords;
    try {
        const auto text = Common::FileUtils::LoadPersistenDataText(path);
        if (!text) return;
        SceneData scene;
        Json::FromJson(*text, scene);
        for (const SceneCellData& cell : scene.map) {
            if (cell.battleLayer == BattleLayer::DefendTowerPlace) towers.push_back({cell.x, cell.y});
            if (cell.battleLayer == BattleLayer::LordPlace) lords.push_back({cell.x, cell.y});
        }
    } catch (const std::exception& e) {
        // A broken map leaves the place held by the enemy without defenders.
        DebugInfo::Error("地图文件损坏:" + path + " " + e.what());
        return;
    }
    defenseArmies.clear();
    // Integer division: a level 23 place gets towers of level 4 and lords of level 9.
    const int32_t l = level / 5;
    auto pick = [](const std::vector<int32_t>& ids) {
        return ids[static_cast<std::size_t>(WarDraws::NextRange(0, static_cast<int32_t>(ids.size())))];
    };
    // row cannot be null here, since a missing row gave an empty name and returned above. pick
    // needs a non-empty list, hence the two checks.
    if (!row->SystemDefenseTower.empty())
        for (Coordinate c : towers)
            defenseArmies.push_back({EDefenseArmyType::MonsterConfigId, "", pick(row->SystemDefenseTower), c.x, c.y, l});
    if (!row->SysmteDefenseLord.empty())
        for (Coordinate c : lords)
            defenseArmies.push_back(
                {EDefenseArmyType::MonsterConfigId, "", pick(row->SysmteDefenseLord), c.x, c.y, l + kLordLevelAdd});
}

BossLand::BossLand(const Config::WorldMapConfig& row) : WorldMapInstance(row) {
    mapType = static_cast<int32_t>(EWorldMap::BossLand);
}

int32_t BossLand::GetCurLevel() const {
    const auto* row = GetConfig();
    return (row ? row->InitLevel : 0) + playerDefeatLevel;
}

// With InitLevel 10, three levels beaten and MaxLevel 12, this gives 12 where GetCurLevel gives
// 13.
int32_t BossLand::GetCurMaxLevel() const {
    const auto* row = GetConfig();
    return row ? std::min(row->InitLevel + playerDefeatLevel, row->MaxLevel) : playerDefeatLevel;
}

// Only the current level counts: with InitLevel 10 and two beaten, level 12 raises the count to 3,
// while 11 or 13 changes nothing.
void BossLand::Completed(int32_t beaten) {
    const auto* row = GetConfig();
    if (beaten - (row ? row->InitLevel : 0) == playerDefeatLevel) ++playerDefeatLevel;
}

bool Area::InArea(CoordFloat c) const {
    return c.x >= leftDown.x && c.x <= rightUp.x && c.y >= leftDown.y && c.y <= rightUp.y;
}

CoordFloat Area::GetRandomCoord() const {
    const float x = leftDown.x + (rightUp.x - leftDown.x) * WarDraws::NextUnit();
    const float y = leftDown.y + (rightUp.y - leftDown.y) * WarDraws::NextUnit();
    return {x, y};
}

// ---- services ----

void WorldMapServices::Init() {
    // Only the queues are emptied; the grid size and the player's callbacks stay.
    battleInfos.clear();
    enterCityEvents.clear();
}

std::vector<Coordinate> WorldMapServices::GetAroundCoords(Coordinate centre, int32_t maxDistance) const {
    std::vector<Coordinate> cells;
    for (int32_t dx = -maxDistance; dx <= maxDistance; ++dx)
        for (int32_t dy = -maxDistance; dy <= maxDistance; ++dy) {
            // The loops cover a square and this cuts it to a diamond: distance 2 leaves 12 cells,
            // or 5 around the corner cell 0,0.
            if ((dx == 0 && dy == 0) || std::abs(dx) + std::abs(dy) > maxDistance) continue;
            Coordinate c{centre.x + dx, centre.y + dy};
            if (InBounds(c)) cells.push_back(c);
        }
    return cells;
}

}  // namespace Varnok::Base
