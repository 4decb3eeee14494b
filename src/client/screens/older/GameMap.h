// Views of the map editor's grid scenes: GameMap lays one cell view (MapCell) per cell of the
// map-scene manager's current scene in a grid, draws terrain with corner tiles, buildings, map
// characters and battle layers, and reports clicks; in editor mode it marks cells outside the
// scene and edits terrain. TrapObject shows a trap's charge; GameWorldManager and MoveObject are
// the start of a grid world of scene objects, with a mover that walks a cell at a time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ui.h"
#include "world/older/MapScene.h"

namespace Varnok::Base {
class Trap;
class BattleActor;
}

namespace Varnok::Client {

class GameMap;
class TileData;
class TileGroup;

class MapCell : public Engine::Component {
public:
    TileGroup* terrain = nullptr;
    Engine::Image* building = nullptr;
    Base::SceneCell sceneCell;
    GameMap* map = nullptr;

    // A cell view: a button carrying the terrain's four tiles and the building's image.
    static MapCell* Create(Engine::GameObject* parent, float size);

    void Init(GameMap* owner, const Base::SceneCell& cell) {
        map = owner;
        sceneCell = cell;
    }
    void Refresh() {}
};

class GameMap : public Engine::Component {
public:
    using CoordLess = Base::SceneCoordLess;
    static constexpr float kCellSize = 64;
    static const std::array<Engine::Color, 6> battleLayerColors;

    Engine::GameObject* mapRoot = nullptr;
    Engine::GameObject* buildingRoot = nullptr;
    Engine::GameObject* trapRoot = nullptr;
    Engine::GameObject* unitRoot = nullptr;
    TileData* tileData = nullptr;
    int32_t showX = 10;
    int32_t showY = 10;
    bool ShowBattleLayer = false;
    bool EditorMode = false;
    std::map<Base::Coordinate, MapCell*, CoordLess> mapImgs;  // by local coordinate
    std::map<Base::Coordinate, Base::CellType, CoordLess> sceneCoord2Cell;
    std::map<Base::BuildingType, const Engine::Sprite*> cachedBldImgs;
    std::map<Base::Coordinate, int32_t, CoordLess> coord2MapNPC;
    std::map<int32_t, Engine::GameObject*> mapNpcAvators;  // by map NPC id
    std::map<Base::Coordinate, Base::BattleLayer, CoordLess> coord2BattleLayer;
    std::map<Base::Coordinate, Base::BuildingType, CoordLess> sceneCoord2Building;
    Engine::GameObject* cellTemplate = nullptr;

    void Awake() override;
    // The second value is not read: battle layers show by ShowBattleLayer.
    void Init(std::function<void(Base::Coordinate)> clickToDo, bool showBattleLayer);
    void initMapBtns(std::function<void(Base::Coordinate)> action);
    Base::Coordinate LocalCoordToSceneCoord(Base::Coordinate local) const;
    Base::Coordinate SceneCoord2LocalCoord(Base::Coordinate scene) const;
    Base::CoordFloat SceneCoord2LocalCoord(Base::CoordFloat scene) const;
    void Redraw();
    void MarkOther(Base::Coordinate coord, Base::Coordinate localCoord, int32_t value);
    void RedrawBuilding(Base::Coordinate coord);
    void CleanBattleLayerDisplay();
    MapCell* CellAt(Base::Coordinate local) const;

private:
    void OnCellClicked(Base::Coordinate local, const std::function<void(Base::Coordinate)>& action);
    static Base::Scene& CurScene();
};

class TrapObject : public Engine::Component {
public:
    std::shared_ptr<Base::Trap> trap;
    Engine::Image* img = nullptr;

    void Init(const std::shared_ptr<Base::Trap>& t);
    void UpdateTrap();
};

class MoveObject;

class GameWorldManager : public Engine::Component {
public:
    static constexpr int32_t sizeX = 20;
    static constexpr int32_t sizeY = 20;

    Engine::GameObject* MapRoot = nullptr;
    Engine::GameObject* ObjRoot = nullptr;
    Engine::GameObject* BuildingRoot = nullptr;
    Engine::GameObject* MainCameraObj = nullptr;
    Engine::GameObject* CachedTerrainRoot = nullptr;
    Engine::GameObject* CachedHangRoot = nullptr;
    Engine::Color DayLightColor{1, 1, 1, 1};
    std::function<void(int32_t, int32_t)> worldCachedEvent;
    bool idleFlag = true;
    std::vector<Engine::GameObject*> cachePool;
    std::map<Base::CellType, std::string> worldItems;  // template paths
    std::string terrainTemplate;
    std::map<Base::CellType, std::vector<Engine::GameObject*>> cachedHangObject;
    std::map<std::string, std::string> terrain2materials;
    MoveObject* playerObject = nullptr;

    void InitModules();
    void loadBuildings() {}
    void loadTeams() {}
    void initCellPool() {}
    void setDayLightColor() {}
    void handleOnGameDateChangedEvent(int32_t) {}
};

class MoveObject : public Engine::Component {
public:
    float moveSpeed = 5;  // cells per second
    Base::Coordinate CurPos;
    Base::Coordinate TarPos;
    std::function<void()> MoveStartEvent;
    std::function<void(Base::Direction)> MoveEndEvent;
    Base::Direction MoveDir = Base::Direction::Nothing;
    float pastTime = 0;
    float moveTotalTime = 0.2f;  // seconds per cell
    Engine::Vec3 curMovingPos;
    std::string TeamName;

    void Awake() override;
    void Init(Base::Coordinate coord, const Base::BattleActor& actor);
    void Init() {}
    void RefreshSpeed(float speed);
    void MoveTo(Base::Direction direction);
    void DirectionTo(Base::Direction direction);
    static Engine::Vec3 coordinate2Position(Base::Coordinate c) {
        return {static_cast<float>(c.x), 0, static_cast<float>(c.y)};
    }
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace Varnok::Client
