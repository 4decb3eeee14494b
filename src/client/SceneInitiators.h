// The components that start each scene (the home base, the older city scene, the endless scene,
// the editors and the opening), the helpers authored cut-scenes call (a scene change at a signal
// or when a clip starts, a time-scale curve), the developer's time-scale key and MainClient.
#pragma once

#include <string>
#include <vector>

#include "client/BuildingRoute.h"
#include "client/ClientCore.h"
#include "client/SceneSingleton.h"
#include "platform/engine/CutScene.h"

namespace Varnok::Base {
class Creature;
}

namespace Varnok::Client {

// The home base ("RiderScene"): the ship's deck with the town's building plots in a row, seen
// from the side through the main camera, which the virtual camera `cm` steers (the ship screen
// drags it along the row); "Main Camera_bak" rides on the main camera and maps the models to the
// screen for the overlays. It places the building models in their slots, stands the city roles
// and heroes on the deck and opens the top overlay, then the ship screen or the
// landed-expedition screen by the ship's state.
class RiderSceneInitiator : public SceneSingleton<RiderSceneInitiator> {
public:
    // The town's row: slot i stands kSlotSpacing * i along x; the camera's reach over it.
    static constexpr float kSlotSpacing = 4.0f;
    static constexpr float kCameraHeight = 0.0f;
    static constexpr float kCameraDistance = 10.0f;
    static constexpr float kViewHalfHeight = 5.0f;

    Engine::GameObject* mainCamera = nullptr;
    Engine::GameObject* cm = nullptr;
    Engine::GameObject* cityInitPosRoot = nullptr;
    Engine::GameObject* playerCustomRoot = nullptr;
    std::vector<Engine::GameObject*> cityInitPosLst;
    std::vector<Engine::GameObject*> playerCustomPosLst;
    std::vector<WorldBuildingObject*> cityInitPosObjLst;
    std::vector<WorldBuildingObject*> playerCustomPosObjLst;
    std::vector<std::string> housePrefabLst;  // template paths
    Engine::GameObject* houseRoot = nullptr;
    std::string cityPrefab;  // the standing role's template path
    Engine::GameObject* roleRoot = nullptr;
    Engine::GameObject* heroRoot = nullptr;

    void Start() override;
    void RefreshBuilding();
    void RefreshHouse();
    void RefreshRoleLst();
    void RefreshHeroLst();

private:
    void InitHQBuilding();
    // One unit standing on the deck, drawn as its unit icon.
    void StandUnit(Engine::GameObject* root, const Base::Creature& unit, int32_t index, float startX);
    void OpenShipStatePanel();
};

// The older city scene ("MainGame").
class MainGameInitiator : public SceneSingleton<MainGameInitiator> {
public:
    void Start() override;
};

class EndlessSceneInitiator : public SceneSingleton<EndlessSceneInitiator> {
public:
    void Start() override;
};

// The map editors: start the model, then the map-editor screen.
class EditorInitiator : public SceneSingleton<EditorInitiator> {
public:
    void Start() override;
};
class MapEditorInitiator : public SceneSingleton<MapEditorInitiator> {
public:
    void Start() override;
};

// The opening: its cut-scene's last signal starts the world-scene mode.
class OpeningInitiator : public SceneSingleton<OpeningInitiator> {
public:
    void Start() override;
    void LoadNextScene();
};

class SceneInitiator : public Engine::Component {};
class MissionEditorScene : public SceneInitiator {
public:
    void Start() override;
};

// Bound to cut-scene signals.
class SignalHelper : public Engine::Component {
public:
    void ChangeScene(std::string sceneName);
    void LoadBattleScene() {}
};

// Developer key: releasing H sets the time scale to ScaleSpeed.
class TimeScaleController : public Engine::Component {
public:
    float ScaleSpeed = 1;
    void Update() override;
};

// Cut-scene clip "LoadMainScene": changes to "MainGame" when the clip starts.
class LoadNextScene : public Engine::ClipBehaviour {
public:
    void OnPlay(Engine::ClipContext&) override;
};

// Cut-scene clip "TimeScale": the time scale follows the clip's "curve" ([[normalised time,
// scale], ...], straight between points) while it plays; stopping the cut-scene restores 1.
class TimeScale_PlayableBehaviour : public Engine::ClipBehaviour {
public:
    std::vector<std::pair<float, float>> mCurve;
    float curTime = 0;
    float maxTime = 0;
    float prevTimeScale = 1;

    explicit TimeScale_PlayableBehaviour(std::vector<std::pair<float, float>> curve) : mCurve(std::move(curve)) {}
    // 1 for an empty curve; held flat before the first and after the last point; never below 0.
    static float Evaluate(const std::vector<std::pair<float, float>>& curve, float t);
    void OnPlay(Engine::ClipContext& ctx) override;
    void ProcessFrame(Engine::ClipContext&, float deltaTime) override;
    void OnGraphStop(Engine::ClipContext&) override;
};

class MainClient {
public:
    MainClient() = delete;
    static void InitGame();
    static void NeedMoreFuel();
};

// The clip types above, for the cut-scene player; the scene builders of these initiators.
void RegisterCutSceneClips();
void RegisterInitiatorScenes(Engine::SceneManager& scenes);

}  // namespace Varnok::Client
