// The world scene ("WorldScene"): the stage run's buildings on a grid of 6 scene units, each with
// flags in its owner's colour, the selection marker, deploy markers and attack flags, and the
// player's team. The initiator opens the overlays and hears the world's events; the root builds
// the grid, the current building and the team, and the initiator takes the cells it makes into its
// own index so that clicks and occupations find them.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientCore.h"
#include "client/SceneSingleton.h"
#include "core/Coordinate.h"
#include "platform/engine/CameraRig.h"
#include "platform/engine/CutScene.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scene3D.h"

namespace Varnok::Base {
class CellBuilding;
}
namespace Varnok::Config {
struct ProfessionConfig;
}

namespace Varnok::Client {

class AnimatorObject;
class WorldCellItem;

struct WorldCoordLess {
    bool operator()(Base::Coordinate a, Base::Coordinate b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};
using CoordCellIndex = std::map<Base::Coordinate, WorldCellItem*, WorldCoordLess>;

// A flag's look: every flag of one kind shares one of these.
struct FlagMaterial {
    std::string name;
    Engine::Color color{1, 1, 1, 1};
};
using FlagMaterialPtr = std::shared_ptr<const FlagMaterial>;

// The three flag looks of the scene, each shared copy made from its template when first asked.
class FlagManager : public SceneSingleton<FlagManager> {
public:
    FlagMaterial alliesFlag{"AlliesFlag", {0.25f, 0.55f, 1.0f, 1}};
    FlagMaterial enemyFlag{"EnemyFlag", {0.9f, 0.2f, 0.2f, 1}};
    FlagMaterial neutralFlag{"NeutralFlag", {0.75f, 0.75f, 0.75f, 1}};
    FlagMaterialPtr sharedAlliesFlag;
    FlagMaterialPtr sharedEnemyFlag;
    FlagMaterialPtr sharedNeutralFlag;

    // 11 the enemy's, 10 the player's side's, any other owner the neutral one.
    FlagMaterialPtr GetFlagMaterial(int32_t owner);
};

// The flags of one building model.
class WorldBuildingItem : public Engine::Component {
public:
    std::vector<Engine::SpriteRenderer*> flagLst;
    // The look each flag of flagLst wears, in the same order.
    std::vector<FlagMaterialPtr> flagMaterials;

    void SetOwner(int32_t owner);
};

// Raises its click event when a click on its object's box is not covered by the interface.
class SceneClickHelper : public Engine::Component {
public:
    Engine::Event<> clickEvent;
    void Awake() override;
};

// One cell of the grid with its building.
class WorldCellItem : public Engine::Component {
public:
    Engine::GameObject* buildingRoot = nullptr;
    std::shared_ptr<Base::CellBuilding> cellBuilding;
    WorldBuildingItem* buildingItem = nullptr;

    void Init(const std::shared_ptr<Base::CellBuilding>& building, WorldBuildingItem* item);
    void HandleOnClick();
};

// The player team's unit models and their march.
class WorldTeam : public Engine::Component {
public:
    std::vector<AnimatorObject*> members;

    void Init();
    void Reset();
    void StartMove(Base::Coordinate direction, float sidewaysSeconds);
    void EndMove();
    static Engine::Vec3 GetForwardTargetPos(const Engine::GameObject& obj);
    static Engine::Vec3 GetTargetPos(Base::Coordinate direction, Engine::Vec3 start);
};

// Builds the grid of the stage's visible buildings, the current building's view and the team.
class WorldRoot : public SceneBehaviour {
public:
    Engine::GameObject* mapRoot = nullptr;
    Engine::GameObject* worldMapSelect = nullptr;
    Base::Coordinate selectedCoord = Base::Coordinate::Void;
    WorldTeam* playerTeam = nullptr;
    CoordCellIndex coord2WorldCellItemDic;
    Engine::VirtualCamera* virtualCamera = nullptr;
    Engine::GameObject* curBuildingRoot = nullptr;
    Engine::GameObject* curBuildingObj = nullptr;
    Engine::Camera* sceneCamera = nullptr;
    bool isMoving = false;
    // After every rebuild of the grid, so whoever indexes the cells can take them again.
    Engine::Event<> cellsLoaded;

    void Init();
    void LoadCellBuildings();
    void CleanCellBuildings();
    void ResetSelect();
    void RefreshCurBuilding();
    void LoadPlayerTeam();
    void ClearPlayerTeam();
    void ResetPlayerTeam();
    void RefreshPlayerTeamPos();
    WorldCellItem* GetWorldCellItem(Base::Coordinate coord) const;
    void HandleOnMissionTeamMove(Base::Coordinate direction);
    static Engine::GameObject* GetProfessionModel(const Config::ProfessionConfig& profession, Engine::GameObject* parent);

private:
    void HandleOnClickBuilding(const std::shared_ptr<Base::CellBuilding>& building);
};

// The scene's entry: overlays, the world's events, the markers and the camera.
class WorldSceneInitiator : public SceneSingleton<WorldSceneInitiator> {
public:
    static constexpr float kCellSize = 6.0f;

    std::string encounterAsset;  // the encounter cut-scene's asset path
    Engine::PlayableDirector* director = nullptr;
    Engine::Camera* sceneCamera = nullptr;
    Engine::VirtualCamera* virtualCamera = nullptr;
    Engine::GameObject* mapRoot = nullptr;
    Engine::GameObject* worldMapSelect = nullptr;
    Engine::GameObject* deployRoot = nullptr;
    Engine::GameObject* deployMarker = nullptr;  // template
    Engine::GameObject* attackFlag = nullptr;    // template
    Engine::GameObject* playerTeamObj = nullptr;
    WorldRoot* worldRoot = nullptr;
    std::map<Base::Coordinate, Engine::GameObject*, WorldCoordLess> coord2AttackFlagDic;
    CoordCellIndex coord2WorldCellItemDic;
    std::vector<Engine::GameObject*> alliesTeams;
    std::vector<Engine::GameObject*> enemyTeams;

    void Start() override;
    void InitScene();
    void refreshParse();
    void LocateCamera();
    void TeamAppear(const std::shared_ptr<Base::CellBuilding>& building, int32_t index, bool isAllies);
    void PlayEncounter();
    void CleanDeployTeams();
    Engine::GameObject* GetProfessionModel(const Config::ProfessionConfig& profession, Engine::GameObject* parent);
    WorldCellItem* GetWorldCellItem(Base::Coordinate coord) const;
    void LoadCellBuildings() {}
    void LoadPlayerTeam() {}
    void March(int32_t) {}

private:
    void RegisterCells();
};

// The cell building carried by a world event's first value (either pointer kind), none otherwise.
std::shared_ptr<Base::CellBuilding> CellBuildingOf(const std::any& value);

// "WorldScene": camera, grid root, marker, deploy root and the team, with the initiator.
void RegisterWorldScene(Engine::SceneManager& scenes);

}  // namespace Varnok::Client
