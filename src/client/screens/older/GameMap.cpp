/*
 * Draws the current map scene as a grid of cell views and steps movers across a grid of scene
 * objects. Init builds the cells, copies the scene's terrain, buildings, characters and battle
 * layers into lookup maps, and ends in Redraw, which paints from those copies. Cells are keyed by
 * local coordinates and the copies by scene coordinates, so drawing and clicks pass through the
 * conversion around the view centre. A mover splits its work: MoveTo starts a step, FixedUpdate
 * advances it, and Update places the object and ends the step.
 */
#include "client/screens/older/GameMap.h"

#include <algorithm>
#include <cctype>

#include "battle/BattleActor.h"
#include "battle/Trap.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/Widgets.h"
#include "client/screens/older/Tiles.h"
#include "config/ConfigManager.h"
#include "config/NPCConfig.h"
#include "core/DebugInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

void DestroyChildren(Engine::GameObject* root) {
    if (!root) return;
    // The loop runs over a copy of the child list, so it stays valid if Destroy changes the
    // original, and the copied pointers keep each child alive meanwhile.
    for (const auto& child : std::vector<std::shared_ptr<Engine::GameObject>>(root->children())) E().Destroy(child.get());
}

// The types whose sprites Init loads ahead. A type left out still draws, because RedrawBuilding
// fetches an uncached sprite itself.
constexpr Base::BuildingType kBuildingTypes[] = {
    Base::BuildingType::None, Base::BuildingType::Tree, Base::BuildingType::Shop, Base::BuildingType::City,
    Base::BuildingType::Resource_Soldier, Base::BuildingType::Resource_Trap, Base::BuildingType::Resource_Skill,
};

// These names become part of asset paths, so changing one changes which sprite is requested.
const char* BuildingTypeName(Base::BuildingType type) {
    switch (type) {
        case Base::BuildingType::None: return "None";
        case Base::BuildingType::Tree: return "Tree";
        case Base::BuildingType::Shop: return "Shop";
        case Base::BuildingType::City: return "City";
        case Base::BuildingType::Resource_Soldier: return "Resource_Soldier";
        case Base::BuildingType::Resource_Trap: return "Resource_Trap";
        case Base::BuildingType::Resource_Skill: return "Resource_Skill";
    }
    return "None";
}

// Finds without inserting, unlike operator[]. The pointer leads into the map and holds until that
// entry is erased; null means the key is absent.
template <class Map, class K>
const typename Map::mapped_type* Lookup(const Map& m, const K& key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

}  // namespace

// ---------------- sprites by convention ----------------

namespace GameHelper {

// Lower-cases the type's name and adds a fixed suffix: Resource_Trap gives
// "Sprite/Building/resource_trap_01".
std::string GetBuildingSpritePath(Base::BuildingType type) {
    std::string name = BuildingTypeName(type);
    // The unsigned char parameter matters because tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "Sprite/Building/" + name + "_01";
}
const Engine::Sprite* GetBuildingSprite(Base::BuildingType type) { return E().assets().GetSprite(GetBuildingSpritePath(type)); }
const Engine::Sprite* GetTerrainSprite(Base::CellType cellType) {
    return E().assets().GetSprite(GetTerrainSpritePath(static_cast<int32_t>(cellType)));
}

}  // namespace GameHelper

// ---------------- the cell view ----------------

MapCell* MapCell::Create(Engine::GameObject* parent, float size) {
    Engine::GameObject* obj = E().CreateObject("Cell", parent);
    obj->rect.sizeDelta = {size, size};
    auto* back = obj->AddComponent<Engine::Image>();
    // Alpha 0 keeps the cell's own background invisible, so the terrain tiles and the building are
    // what shows.
    back->color = {0, 0, 0, 0};
    obj->AddComponent<Engine::Button>();
    auto* cell = obj->AddComponent<MapCell>();
    cell->terrain = TileGroup::Create(obj, size);
    Engine::GameObject* building = E().CreateObject("Building", obj);
    // The building takes four fifths of the cell: 51.2 in a cell of 64.
    building->rect.sizeDelta = {size * 0.8f, size * 0.8f};
    cell->building = building->AddComponent<Engine::Image>();
    // The building's image is no pointer target, so it does not take clicks from the cell's button
    // beneath it.
    cell->building->raycastTarget = false;
    // Hidden until RedrawBuilding finds a building for this cell.
    building->SetActive(false);
    return cell;
}

// ---------------- the grid ----------------

const std::array<Engine::Color, 6> GameMap::battleLayerColors{{
    {1, 235.0f / 255, 4.0f / 255, 1},
    {1, 0, 0, 1},
    {0, 1, 0, 1},
    {0, 0, 1, 1},
    {1, 0, 1, 1},
    {0, 0, 0, 1},
}};

Base::Scene& GameMap::CurScene() { return Base::MapSceneManager::Instance().CurScene; }

void GameMap::Awake() {
    if (!cellTemplate) cellTemplate = gameObject()->Find("Cell");
}

void GameMap::Init(std::function<void(Base::Coordinate)> clickToDo, bool) {
    cachedBldImgs.clear();
    for (auto type : kBuildingTypes) cachedBldImgs[type] = GameHelper::GetBuildingSprite(type);
    // Cells must exist before Redraw walks them, and this call also takes over the scene's size,
    // which the coordinate conversions use.
    initMapBtns(std::move(clickToDo));
    const Base::Scene& scene = CurScene();
    sceneCoord2Cell.clear();
    // The lookup maps are copies: a later change in the scene does not show until Init runs again
    // or the matching map is changed too.
    sceneCoord2Cell.insert(scene.map.begin(), scene.map.end());
    sceneCoord2Building.clear();
    sceneCoord2Building.insert(scene.buildings.begin(), scene.buildings.end());
    coord2MapNPC.clear();
    coord2MapNPC.insert(scene.mapNpcs.begin(), scene.mapNpcs.end());
    coord2BattleLayer.clear();
    coord2BattleLayer.insert(scene.battleLayers.begin(), scene.battleLayers.end());
    // The avatars hang under unitRoot, whose children initMapBtns destroys, so their stored
    // pointers must go before Redraw could reuse them.
    mapNpcAvators.clear();
    if (mapRoot) {
        auto* content = mapRoot->GetOrAddComponent<ContentImmediate>();
        // The parent is made 200 larger than the grid's preferred size on each axis.
        if (Engine::GameObject* holder = mapRoot->parent()) holder->rect.sizeDelta = content->GetPreferredSize() + Engine::Vec2{200, 200};
    }
    Redraw();
}

// Rebuilds the cell views from nothing. Without mapRoot it still updates showX and showY but makes
// no cells.
void GameMap::initMapBtns(std::function<void(Base::Coordinate)> action) {
    const Base::Scene& scene = CurScene();
    showX = scene.Data.sizeX;
    showY = scene.Data.sizeY;
    if (!mapRoot) return;
    auto* grid = mapRoot->GetOrAddComponent<Engine::GridLayoutGroup>();
    grid->cellSize = {kCellSize, kCellSize};
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = std::max(1, showX);
    DestroyChildren(mapRoot);
    DestroyChildren(unitRoot);
    DestroyChildren(trapRoot);
    // These pointers belong to the cells just destroyed.
    mapImgs.clear();
    // Negative sizes count as zero. With showX at 0 the loop never runs, so the division and
    // remainder by showX below cannot meet a zero.
    const int32_t count = std::max(0, showX) * std::max(0, showY);
    for (int32_t i = 0; i < count; ++i) {
        MapCell* cell = MapCell::Create(mapRoot, kCellSize);
        cell->gameObject()->SetName("Cell" + std::to_string(i));
        // The quotient goes to x and the remainder to y: with showX at 10, cell 23 gets local (2,
        // 3).
        const Base::Coordinate local(i / showX, i % showX);
        mapImgs[local] = cell;
        // With no action the cell is still drawn but gets no click handler.
        if (!action) continue;
        auto* button = cell->gameObject()->GetComponent<Engine::Button>();
        button->onClick.RemoveAllListeners();
        // The handler holds its own copies of the coordinate and the action, since both outlive
        // this call, and it reaches the map through this.
        button->onClick.AddListener([this, local, action] { OnCellClicked(local, action); });
    }
}

// Converts the clicked cell to scene coordinates and reports it. The action runs before the
// editor's redraw, so changes it makes to the lookup maps are painted by the same click.
void GameMap::OnCellClicked(Base::Coordinate local, const std::function<void(Base::Coordinate)>& action) {
    Base::DebugInfo::Log("click local:" + std::to_string(local.x) + "," + std::to_string(local.y));
    const Base::Coordinate scene = LocalCoordToSceneCoord(local);
    const auto* type = Lookup(sceneCoord2Cell, scene);
    // A cell without terrain in the scene reports nothing, so the action receives just coordinates
    // found in sceneCoord2Cell.
    if (!type) return;
    action(scene);
    if (!EditorMode) return;
    if (MapCell* cell = CellAt(local); cell && cell->terrain) {
        cell->terrain->SetTileData(tileData);
        cell->terrain->SetAllTile(*type != Base::CellType::Forest ? 1 : 0);
    }
    Redraw();
}

// Puts the view centre at local index (size - 1) / 2, rounded down. With showX at 10 and the
// centre at x 12, that index is 4, so local 0 is scene 8 and local 9 is scene 17.
Base::Coordinate GameMap::LocalCoordToSceneCoord(Base::Coordinate local) const {
    const Base::Coordinate c = Base::MapSceneManager::Instance().CurViewCenter;
    return {local.x + c.x - (showX - 1) / 2, local.y + c.y - (showY - 1) / 2};
}

// The exact inverse of LocalCoordToSceneCoord. Both must use the same halving, or clicks and
// buildings would land on the wrong cell.
Base::Coordinate GameMap::SceneCoord2LocalCoord(Base::Coordinate scene) const {
    const Base::Coordinate c = Base::MapSceneManager::Instance().CurViewCenter;
    return {scene.x - c.x + (showX - 1) / 2, scene.y - c.y + (showY - 1) / 2};
}

Base::CoordFloat GameMap::SceneCoord2LocalCoord(Base::CoordFloat scene) const {
    const Base::Coordinate c = Base::MapSceneManager::Instance().CurViewCenter;
    // The half is taken in whole numbers before the cast: for a size of 10 it stays 4, not 4.5, so
    // fractional positions line up with the whole-cell conversion.
    return {scene.x - static_cast<float>(c.x) + static_cast<float>((showX - 1) / 2),
            scene.y - static_cast<float>(c.y) + static_cast<float>((showY - 1) / 2)};
}

MapCell* GameMap::CellAt(Base::Coordinate local) const {
    auto it = mapImgs.find(local);
    return it == mapImgs.end() ? nullptr : it->second;
}

// Works in three passes over the cells. The first gives each its base tiles, the second trims
// corners and adds colour, characters and buildings, and the third refreshes the tiles. They
// cannot be merged, because MarkOther writes into neighbouring cells: a base fill done later could
// undo its marks, and a refresh done earlier would miss them.
void GameMap::Redraw() {
    Base::DebugInfo::Log("Redraw");
    const Base::Scene& scene = CurScene();
    const Base::Coordinate centre = Base::MapSceneManager::Instance().CurViewCenter;
    for (auto& [local, cell] : mapImgs) {
        const auto* type = Lookup(sceneCoord2Cell, LocalCoordToSceneCoord(local));
        // Base fill: 1 for mountain, 0 for other terrain.
        if (type && cell->terrain) cell->terrain->SetAllTile(*type == Base::CellType::Mountain ? 1 : 0);
    }
    for (auto& [local, cell] : mapImgs) {
        const Base::Coordinate sc = LocalCoordToSceneCoord(local);
        TileGroup* terrain = cell->terrain;
        if (!terrain) continue;
        if (const auto* type = Lookup(sceneCoord2Cell, sc)) {
            terrain->SetTileData(tileData);
            // A cell that is not mountain clears the touching corners of its neighbours, which
            // gives mountain areas their shaped edges.
            if (*type != Base::CellType::Mountain) MarkOther(sc, local, 0);
            terrain->gameObject()->SetActive(true);
        } else if (EditorMode) {
            terrain->SetTileData(tileData);
            // Valid scene coordinates run from 0 to size - 1, so in a scene 20 wide x 19 is inside
            // and x 20 is outside.
            const bool outside = sc.x < 0 || sc.y < 0 || sc.x >= scene.Data.sizeX || sc.y >= scene.Data.sizeY;
            Engine::Color c = terrain->GetColor();
            c.a = 0;
            // Outside the scene turns solid red; an empty cell within it keeps its colour values
            // but becomes fully transparent.
            terrain->SetColor(outside ? Engine::Color{1, 0, 0, 1} : c);
        } else {
            terrain->gameObject()->SetActive(false);
        }
        if (EditorMode) {
            // An id of 0 counts as no character.
            if (const auto* npc = Lookup(coord2MapNPC, sc); npc && *npc != 0) {
                // A reference into the map, so the assignment below stores the new avatar. Later
                // redraws find it and just move it. There is one avatar per id: if two cells carry
                // the same id, it ends at the one drawn last.
                Engine::GameObject*& avatar = mapNpcAvators[*npc];
                const auto* row = Config::NPCConfigManager::Instance().GetMapNPC(*npc);
                const auto* npcRow = row ? row->GetNPCConfig() : nullptr;
                const std::string name = npcRow && !npcRow->MapAvators.empty() ? npcRow->MapAvators.front() : std::string();
                // A character without a config row or an image name gets no object, and its entry
                // stays null.
                if (!avatar && !name.empty() && unitRoot) {
                    avatar = E().CreateObject("MapNPC" + std::to_string(*npc), unitRoot);
                    avatar->rect.sizeDelta = {kCellSize, kCellSize};
                    auto* image = avatar->AddComponent<Engine::Image>();
                    image->raycastTarget = false;
                    image->SetSprite(ResourceManager::Instance().GetNPCImage(name));
                    // A scale of -1 on x mirrors the picture left to right.
                    avatar->localScale = {-1, 1, 1};
                }
                if (avatar)
                    avatar->rect.anchoredPosition = {static_cast<float>(sc.x - centre.x) * 200, static_cast<float>(sc.y - centre.y) * 200};
            }
        }
        // Comes after the terrain colouring, so a layer's colour replaces the one set above.
        if (ShowBattleLayer)
            if (const auto* layer = Lookup(coord2BattleLayer, sc)) {
                const auto n = static_cast<int32_t>(*layer);
                if (n == 0) terrain->SetColor({1, 1, 1, 1});
                // Layers 1 to 6 map to colours 0 to 5: layer 2 takes index 1, red. Other values
                // leave the colour alone.
                if (n >= 1 && n <= 6) terrain->SetColor(battleLayerColors[static_cast<std::size_t>(n - 1)]);
            }
        RedrawBuilding(sc);
    }
    for (auto& [local, cell] : mapImgs)
        if (cell->terrain && cell->terrain->gameObject()->activeSelf()) cell->terrain->Refresh();
}

// Writes value into those corner flags of the eight neighbours that touch this cell. The scene
// coordinate tells whether a neighbour has terrain, the local one finds its view. A side neighbour
// has four flags changed, a diagonal one a single flag.
void GameMap::MarkOther(Base::Coordinate coord, Base::Coordinate localCoord, int32_t value) {
    const auto mark = [&](int dx, int dy, auto&& set) {
        const Base::Coordinate n(coord.x + dx, coord.y + dy);
        if (!Lookup(sceneCoord2Cell, n)) return;
        MapCell* cell = CellAt(Base::Coordinate(localCoord.x + dx, localCoord.y + dy));
        // The setters below reach for the corner tiles, so a group with fewer than four is
        // skipped, as is a neighbour beyond the view.
        if (!cell || !cell->terrain || cell->terrain->tiles.size() < 4) return;
        set(*cell->terrain);
    };
    // The neighbour above touches this cell with its lower edge, so both corners along the bottom
    // of its two lower tiles change. The other three sides follow the same pattern.
    mark(0, 1, [value](TileGroup& g) {
        g.leftDown()->bLeftDown = g.leftDown()->bRightDown = value;
        g.rightDown()->bLeftDown = g.rightDown()->bRightDown = value;
    });
    mark(0, -1, [value](TileGroup& g) {
        g.leftUp()->bLeftUp = g.leftUp()->bRightUp = value;
        g.rightUp()->bLeftUp = g.rightUp()->bRightUp = value;
    });
    mark(-1, 0, [value](TileGroup& g) {
        g.rightUp()->bRightUp = g.rightUp()->bRightDown = value;
        g.rightDown()->bRightUp = g.rightDown()->bRightDown = value;
    });
    mark(1, 0, [value](TileGroup& g) {
        g.leftUp()->bLeftDown = g.leftUp()->bLeftUp = value;
        g.leftDown()->bLeftDown = g.leftDown()->bLeftUp = value;
    });
    // The upper-left neighbour meets this cell at one point, the outer corner of its lower right
    // tile.
    mark(-1, 1, [value](TileGroup& g) { g.rightDown()->bRightDown = value; });
    mark(1, 1, [value](TileGroup& g) { g.leftDown()->bLeftDown = value; });
    mark(-1, -1, [value](TileGroup& g) { g.rightUp()->bRightUp = value; });
    mark(1, -1, [value](TileGroup& g) { g.leftUp()->bLeftUp = value; });
}

// Takes a scene coordinate and can be called alone to update one cell. Coordinates outside the
// view are ignored.
void GameMap::RedrawBuilding(Base::Coordinate coord) {
    MapCell* cell = CellAt(SceneCoord2LocalCoord(coord));
    if (!cell || !cell->building) return;
    const auto* type = Lookup(sceneCoord2Building, coord);
    if (type && *type != Base::BuildingType::None) {
        const auto* const* sprite = Lookup(cachedBldImgs, *type);
        // The lookup yields a pointer to the cached pointer, so the fallback runs when the type
        // was never cached, not when its cached sprite is null.
        cell->building->SetSprite(sprite ? *sprite : GameHelper::GetBuildingSprite(*type));
        cell->building->gameObject()->SetActive(true);
    } else {
        cell->building->gameObject()->SetActive(false);
    }
}

// Sets every terrain tint back to white, the editor's red included. ShowBattleLayer is left alone,
// so a Redraw with it on paints the layers again.
void GameMap::CleanBattleLayerDisplay() {
    for (auto& [local, cell] : mapImgs)
        if (cell->terrain) cell->terrain->SetColor({1, 1, 1, 1});
}

// ---------------- traps ----------------

void TrapObject::Init(const std::shared_ptr<Base::Trap>& t) {
    trap = t;
    img = gameObject()->GetComponentInChildren<Engine::Image>(true);
}

// Advances the trap by the frame's time and then shows the resulting state. The trap runs on even
// when there is no image.
void TrapObject::UpdateTrap() {
    if (!trap) return;
    trap->DoEffect(E().time().deltaTime);
    if (!img) return;
    // A charging trap is drawn at about 30 percent opacity (77 / 255), otherwise fully opaque.
    img->color.a = trap->state == Base::TrapState::Charge ? 77.0f / 255 : 1.0f;
}

// ---------------- the grid world ----------------

void GameWorldManager::InitModules() {
    // Records template paths by cell type; nothing is loaded here.
    worldItems = {{Base::CellType::Mountain, "Prefab/GameWorld/WorldItem/Moutain"},
                  {Base::CellType::Forest, "Prefab/GameWorld/WorldItem/Forest"}};
    terrain2materials.clear();
    terrainTemplate = "Prefab/GameWorld/Terrain";
}

void MoveObject::Awake() {
    // Seconds per cell are the inverse of cells per second: speed 5 gives 0.2. Computed here so
    // that a registered moveSpeed value counts.
    moveTotalTime = 1 / moveSpeed;
    CurPos = TarPos = Base::Coordinate(0, 0);
    MoveDir = Base::Direction::Nothing;
}

void MoveObject::Init(Base::Coordinate coord, const Base::BattleActor& actor) {
    // Both ends are set to the same cell, so no step is pending. The object's own position is not
    // touched.
    CurPos = TarPos = coord;
    TeamName = actor.Name;
}

void MoveObject::RefreshSpeed(float speed) {
    // A mover that cannot move keeps its pace rather than taking a step of no end.
    if (!(speed > 0)) return;
    moveSpeed = speed;
    // Also applies to a step under way, whose elapsed time is kept: 0.05 seconds into a 0.2 second
    // step, a change to speed 10 moves progress from a quarter to a half.
    moveTotalTime = 1 / speed;
}

namespace {
const char* DirectionName(Base::Direction d) {
    switch (d) {
        case Base::Direction::Up: return "Up";
        case Base::Direction::Down: return "Down";
        case Base::Direction::Left: return "Left";
        case Base::Direction::Right: return "Right";
        default: return "Nothing";
    }
}
// Up is +1 on the cell's y, which coordinate2Position turns into the world's z.
Base::Coordinate Step(Base::Direction d) {
    switch (d) {
        case Base::Direction::Up: return {0, 1};
        case Base::Direction::Down: return {0, -1};
        case Base::Direction::Left: return {-1, 0};
        case Base::Direction::Right: return {1, 0};
        default: return {0, 0};
    }
}
}  // namespace

void MoveObject::MoveTo(Base::Direction direction) {
    // MoveDir doubles as the busy flag. A command given during a step is logged and dropped, not
    // queued.
    if (MoveDir != Base::Direction::Nothing) {
        Base::DebugInfo::Log(TeamName + "正在移动中,忽略命令" + DirectionName(direction));
        return;
    }
    if (direction == Base::Direction::Nothing) return;
    MoveDir = direction;
    TarPos = CurPos + Step(direction);
    // Starting from the current position keeps height and the axis not being walked, since
    // FixedUpdate changes one component.
    curMovingPos = gameObject()->localPosition;
    DirectionTo(direction);
    if (MoveStartEvent) MoveStartEvent();
}

void MoveObject::DirectionTo(Base::Direction direction) {
    // Yaw in degrees, with 0 facing up; Nothing also yields 0.
    float yaw = 0;
    if (direction == Base::Direction::Down) yaw = 180;
    if (direction == Base::Direction::Left) yaw = 270;
    if (direction == Base::Direction::Right) yaw = 90;
    gameObject()->localEuler = {0, yaw, 0};
}

void MoveObject::FixedUpdate() {
    if (MoveDir == Base::Direction::Nothing) return;
    // Capped at the step's length, so the position cannot overshoot the target cell.
    pastTime = std::min(pastTime + E().time().fixedDeltaTime, moveTotalTime);
    const float t = moveTotalTime > 0 ? pastTime / moveTotalTime : 1;
    // From cell 2 to 3, with 0.05 of 0.2 seconds gone, t is 0.25 and the result 2.25.
    const auto lerp = [t](int32_t a, int32_t b) { return static_cast<float>(a) + static_cast<float>(b - a) * t; };
    if (MoveDir == Base::Direction::Up || MoveDir == Base::Direction::Down)
        curMovingPos.z = lerp(CurPos.y, TarPos.y);
    else
        curMovingPos.x = lerp(CurPos.x, TarPos.x);
}

void MoveObject::Update() {
    if (MoveDir == Base::Direction::Nothing) return;
    const bool done = pastTime >= moveTotalTime;
    // The last frame snaps to the target cell, so rounding errors do not build up from step to
    // step.
    if (done) curMovingPos = coordinate2Position(TarPos);
    gameObject()->localPosition = curMovingPos;
    if (!done) return;
    // The direction is saved and the step's state cleared before the event fires, so a handler can
    // call MoveTo for the next cell without being refused as busy.
    const Base::Direction finished = MoveDir;
    MoveDir = Base::Direction::Nothing;
    pastTime = 0;
    CurPos = TarPos;
    if (MoveEndEvent) MoveEndEvent(finished);
}

VARNOK_CLASSES(GameMap) {
    using Engine::Registry;
    Registry::Register<MapCell>("MapCell");
    // tileData has no registered field here, so it stays null unless code assigns it.
    Registry::Register<GameMap>("GameMap")
        .Field("mapRoot", &GameMap::mapRoot)
        .Field("buildingRoot", &GameMap::buildingRoot)
        .Field("trapRoot", &GameMap::trapRoot)
        .Field("unitRoot", &GameMap::unitRoot)
        .Field("ShowBattleLayer", &GameMap::ShowBattleLayer)
        .Field("EditorMode", &GameMap::EditorMode);
    Registry::Register<TrapObject>("TrapObject");
    Registry::Register<GameWorldManager>("GameWorldManager");
    Registry::Register<MoveObject>("MoveObject").Field("moveSpeed", &MoveObject::moveSpeed);
}

}  // namespace Varnok::Client
