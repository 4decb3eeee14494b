#include "client/SceneInitiators.h"

#include <algorithm>

#include "client/ATween.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/UIManager.h"
#include "config/HQBuildingConfig.h"
#include "core/DebugInfo.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene.h"
#include "world/MainGame.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

// The player's base building standing on slot i, or none.
Base::HQBuildingPtr BaseBuildingAt(const Base::PlayerData& player, int32_t slot) {
    for (const auto& b : player.buildingLst) {
        const auto* row = b ? b->GetConfig() : nullptr;
        if (row && row->isBaseBuilding && b->GetPosIndex() == slot) return b;
    }
    return nullptr;
}

std::vector<Engine::GameObject*> ChildrenOf(Engine::GameObject* root) {
    std::vector<Engine::GameObject*> out;
    if (root)
        for (const auto& c : root->children()) out.push_back(c.get());
    return out;
}

void ClearChildren(Engine::GameObject* root) {
    for (auto* c : ChildrenOf(root)) E().Destroy(c);
}

// The building's model from "Prefab/HQBuilding/<modelPath>"; a model not drawn yet is a labelled
// tile with a click box of its own.
Engine::GameObject* MakeBuildingModel(const std::string& modelPath) {
    if (!modelPath.empty() && E().assets().HasTemplate("Prefab/HQBuilding/" + modelPath))
        return ResourceManager::Instance().GetHQBuildingObject(modelPath);
    Engine::GameObject* obj = E().CreateObject(modelPath.empty() ? std::string("HQBuilding") : modelPath);
    obj->AddComponent<Engine::SpriteRenderer>()->SetSpritePath("Sprite/HQBuilding/" + modelPath);
    obj->AddComponent<Engine::BoxCollider>();
    return obj;
}

}  // namespace

// ---- the home base ----

void RiderSceneInitiator::Start() {
    AdoptIfVacant();
    // Opened on its own, before the model was started, the scene stays still.
    if (!Base::MainGame::initFlag) return;
    cityInitPosLst = ChildrenOf(cityInitPosRoot);
    playerCustomPosLst = ChildrenOf(playerCustomRoot);
    cityInitPosObjLst.clear();
    playerCustomPosObjLst.clear();
    InitHQBuilding();
    AddListener(Base::EEvent::ShipStateChange, [this](const Base::MsgParam&) { OpenShipStatePanel(); });
    AddListener(Base::EEvent::SetUpGuide, [this](const Base::MsgParam& p) {
        const auto* name = std::any_cast<std::string>(&p.p1());
        auto guide = name ? Engine::Registry::Make(*name) : nullptr;
        if (!guide) {
            Base::DebugInfo::Error("No tutorial guide named " + (name ? *name : std::string("(none)")));
            return;
        }
        gameObject()->AddComponent(std::move(guide));
    });
    AddListener(Base::EEvent::TriggerGuide, [this](const Base::MsgParam& p) {
        const auto* step = std::any_cast<std::string>(&p.p1());
        const int served = Engine::Registry::SendMessage(*gameObject(), "DoForceGuide", step ? Engine::Value(*step) : Engine::Value());
        if (served == 0) Base::DebugInfo::Log("No tutorial guide runs in the home base");
        // The story player waits for the step only when a guide took it.
        else if (const auto* flag = std::any_cast<std::shared_ptr<bool>>(&p.p2()); flag && *flag) **flag = true;
    });
    UIManager::Instance().OpenTopPanel(UIPanelType::TopPanel);
    OpenShipStatePanel();
}

void RiderSceneInitiator::OpenShipStatePanel() {
    // Without player data yet the ship is taken as flying.
    const auto& player = Base::CurrentPlayerSlot();
    const Base::EShipState state = player && player->shipData ? player->shipData->shipState : Base::EShipState::Fly;
    switch (state) {
        case Base::EShipState::Fly: UIManager::Instance().OpenPanel(UIPanelType::ShipPanel); break;
        case Base::EShipState::LandMission: UIManager::Instance().OpenPanel(UIPanelType::LandMissionPanel); break;
        default: break;
    }
}

void RiderSceneInitiator::InitHQBuilding() {
    const auto& player = Base::CurrentPlayerSlot();
    for (std::size_t i = 0; i < cityInitPosLst.size(); ++i) {
        auto building = player ? BaseBuildingAt(*player, static_cast<int32_t>(i)) : nullptr;
        if (!building) {
            building = std::make_shared<Base::HQBuilding>();
            building->id = 0;
            building->customPosIndex = static_cast<int32_t>(i);
        }
        const auto* row = building->GetConfig();
        Engine::GameObject* model = MakeBuildingModel(row ? row->modelPath : std::string());
        model->SetParent(cityInitPosLst[i]);
        model->localPosition = {0, 0, 0};
        auto* view = model->GetOrAddComponent<WorldBuildingObject>();
        view->HQBuilding = building;
        view->isBasePlace = true;
        cityInitPosObjLst.push_back(view);
    }
}

void RiderSceneInitiator::RefreshBuilding() {
    for (auto* view : cityInitPosObjLst)
        if (view) E().Destroy(view->gameObject());
    cityInitPosObjLst.clear();
    InitHQBuilding();
}

void RiderSceneInitiator::RefreshHouse() {
    ClearChildren(houseRoot);
    const auto& player = Base::CurrentPlayerSlot();
    if (!houseRoot || housePrefabLst.empty() || !player || !player->shipData) return;
    const int32_t n = player->shipData->MaxBarracksRoleCount();
    for (int32_t i = 0; i < n; i += 2) {
        const std::string& path = housePrefabLst[static_cast<std::size_t>(i / 2) % housePrefabLst.size()];
        Engine::GameObject* house = E().assets().HasTemplate(path) ? E().Instantiate(path, houseRoot) : E().CreateObject(path, houseRoot);
        house->localPosition = {-2.5f * static_cast<float>(i), 0, 0};
    }
}

// The standing city figure is not built yet: the rows are cleared and left empty.
void RiderSceneInitiator::RefreshRoleLst() {
    ClearChildren(roleRoot);
    Base::DebugInfo::Log("The standing city roles are not drawn yet");
}
void RiderSceneInitiator::RefreshHeroLst() {
    ClearChildren(heroRoot);
    Base::DebugInfo::Log("The standing heroes are not drawn yet");
}

// ---- the other scenes ----

void MainGameInitiator::Start() {
    if (!UIManager::HasInstance()) gameObject()->AddComponent<UIManager>();
    UIManager::Instance().OpenTopPanel(UIPanelType::TopPanel);
    switch (ClientCore::Instance().playerScene) {
        case EPlayerScene::Camp: UIManager::Instance().OpenPanel(UIPanelType::MainUIPanel); break;
        case EPlayerScene::World: UIManager::Instance().OpenPanel(UIPanelType::WorldMapPanel); break;
        default: break;
    }
}

void EndlessSceneInitiator::Start() {
    UIManager::Instance().OpenTopPanel(UIPanelType::TopPanel);
    UIManager::Instance().OpenPanel(UIPanelType::EndlessModePanel);
}

void EditorInitiator::Start() {
    Base::MainGame::InitGame();
    UIManager::Instance().OpenPanel(UIPanelType::MapEditorPanel);
}

void MapEditorInitiator::Start() {
    Base::MainGame::InitGame();
    UIManager::Instance().OpenPanel(UIPanelType::MapEditorPanel);
}

void MissionEditorScene::Start() { UIManager::Instance().OpenPanel(UIPanelType::MissionEditorPanel); }

void OpeningInitiator::Start() {
    auto* director = gameObject()->GetComponent<Engine::PlayableDirector>();
    if (director && director->asset()) director->Play();
}

void OpeningInitiator::LoadNextScene() { ClientInitiator::Instance().StartGame(); }

void SignalHelper::ChangeScene(std::string sceneName) { ClientCore::Instance().ChangeSceneAsync(sceneName); }

void TimeScaleController::Update() {
    if (E().input().GetKeyUp(static_cast<Engine::Key>('h'))) E().time().timeScale = ScaleSpeed;
}

// ---- cut-scene clips ----

void LoadNextScene::OnPlay(Engine::ClipContext&) { ClientCore::Instance().ChangeSceneAsync("MainGame"); }

float TimeScale_PlayableBehaviour::Evaluate(const std::vector<std::pair<float, float>>& curve, float t) {
    if (curve.empty()) return 1;
    float v = curve.back().second;
    if (t <= curve.front().first) {
        v = curve.front().second;
    } else {
        for (std::size_t i = 1; i < curve.size(); ++i) {
            const auto& [t0, v0] = curve[i - 1];
            const auto& [t1, v1] = curve[i];
            if (t > t1) continue;
            v = t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
            break;
        }
    }
    return std::max(v, 0.0f);
}

void TimeScale_PlayableBehaviour::OnPlay(Engine::ClipContext& ctx) {
    maxTime = static_cast<float>(ctx.clip.duration);
    curTime = 0;
}

void TimeScale_PlayableBehaviour::ProcessFrame(Engine::ClipContext&, float deltaTime) {
    curTime += deltaTime;
    // A clip of no length stands at its end.
    const float t = maxTime > 0 ? curTime / maxTime : 1.0f;
    E().time().timeScale = Evaluate(mCurve, t);
}

void TimeScale_PlayableBehaviour::OnGraphStop(Engine::ClipContext&) { E().time().timeScale = 1; }

void MainClient::InitGame() { PoolManager::Instance(); }
void MainClient::NeedMoreFuel() { GameHelper::ShowHint("燃料不足！"); }

namespace {

std::vector<std::pair<float, float>> ReadCurve(const Engine::Value& data) {
    std::vector<std::pair<float, float>> curve;
    if (!data.is_object() || !data.contains("curve") || !data["curve"].is_array()) return curve;
    for (const auto& point : data["curve"])
        if (point.is_array() && point.size() == 2 && point[0].is_number() && point[1].is_number())
            curve.emplace_back(point[0].get<float>(), point[1].get<float>());
    std::stable_sort(curve.begin(), curve.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return curve;
}

template <class Starter>
Engine::GameObject* SceneRoot(Engine::Scene& scene, const std::string& name) {
    Engine::GameObject* root = E().CreateRoot(scene, name);
    root->AddComponent<TweenUpdater>();
    root->AddComponent<Starter>();
    return root;
}

// Slots of the home base: one per building position of the tables, in a row.
constexpr int kCitySlots = 10;
constexpr int kCustomSlots = 4;

}  // namespace

void RegisterCutSceneClips() {
    Engine::ClipTypes::Register("LoadMainScene", [](const Engine::TimelineClip&) { return std::make_unique<LoadNextScene>(); });
    Engine::ClipTypes::Register("TimeScale", [](const Engine::TimelineClip& clip) {
        return std::make_unique<TimeScale_PlayableBehaviour>(ReadCurve(clip.data));
    });
}

void RegisterInitiatorScenes(Engine::SceneManager& scenes) {
    scenes.Register(ClientCore::kRiderScene, [](Engine::Scene& scene) {
        Engine::GameObject* root = E().CreateRoot(scene, "RiderSceneInitiator");
        root->AddComponent<TweenUpdater>();
        root->AddComponent<TimeScaleController>();
        Engine::GameObject* city = E().CreateObject("CityInitPos", root);
        for (int i = 0; i < kCitySlots; ++i) E().CreateObject("Pos" + std::to_string(i), city)->localPosition = {4.0f * static_cast<float>(i), 0, 0};
        Engine::GameObject* custom = E().CreateObject("PlayerCustomPos", root);
        for (int i = 0; i < kCustomSlots; ++i) E().CreateObject("Custom" + std::to_string(i), custom)->localPosition = {4.0f * static_cast<float>(i), 0, 6};
        auto* initiator = root->AddComponent<RiderSceneInitiator>();
        initiator->cityInitPosRoot = city;
        initiator->playerCustomRoot = custom;
        initiator->houseRoot = E().CreateObject("HouseRoot", root);
        initiator->roleRoot = E().CreateObject("RoleRoot", root);
        initiator->heroRoot = E().CreateObject("HeroRoot", root);
    });
    scenes.Register("MainGame", [](Engine::Scene& scene) { SceneRoot<MainGameInitiator>(scene, "MainGameInitiator"); });
    scenes.Register("EndlessScene", [](Engine::Scene& scene) { SceneRoot<EndlessSceneInitiator>(scene, "EndlessSceneInitiator"); });
    scenes.Register("MapEditor", [](Engine::Scene& scene) { SceneRoot<MapEditorInitiator>(scene, "MapEditorInitiator"); });
    scenes.Register("MissionEditor", [](Engine::Scene& scene) { SceneRoot<MissionEditorScene>(scene, "MissionEditorScene"); });
    scenes.Register("Opening", [](Engine::Scene& scene) {
        Engine::GameObject* root = E().CreateRoot(scene, "OpeningInitiator");
        root->AddComponent<TweenUpdater>();
        root->AddComponent<SignalHelper>();
        auto* director = root->AddComponent<Engine::PlayableDirector>();
        if (E().assets().ReadText("Timeline/Opening")) director->SetAssetPath("Timeline/Opening");
        root->AddComponent<OpeningInitiator>();
    });
}

}  // namespace Varnok::Client
