/*
 * Builds the game's scenes and starts them. RegisterInitiatorScenes ties each scene name to a
 * builder that makes a root object, and the initiator component on that root opens panels or plays
 * a timeline from its Start. The home base has the largest builder: it lays out cameras, backdrop,
 * slots and empty roots, and RiderSceneInitiator then fills these with buildings, heroes and city
 * roles and redraws the people when the members change. The current player is looked up anew on
 * each refresh, and a missing one is tolerated. The cut-scene clips at the end change the scene or
 * bend the engine's time scale.
 */
#include "client/SceneInitiators.h"

#include <algorithm>

#include "client/ATween.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/UIManager.h"
#include "client/screens/common/GuideBase.h"
#include "platform/engine/CameraRig.h"
#include "units/SerializableRoleData.h"
#include "units/Adventurer.h"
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
    // The first match wins if two base buildings claim one slot. Null entries and buildings
    // without a config row are passed over.
    for (const auto& b : player.buildingLst) {
        const auto* row = b ? b->GetConfig() : nullptr;
        if (row && row->isBaseBuilding && b->GetPosIndex() == slot) return b;
    }
    return nullptr;
}

// A copy of the child pointers, in child order; a null root gives an empty list. The order matters
// to the home base, where a child's index is its slot number.
std::vector<Engine::GameObject*> ChildrenOf(Engine::GameObject* root) {
    std::vector<Engine::GameObject*> out;
    if (root)
        for (const auto& c : root->children()) out.push_back(c.get());
    return out;
}

void ClearChildren(Engine::GameObject* root) {
    // Runs over the copy from ChildrenOf, so destroying a child cannot upset the loop. A null root
    // is harmless, which lets the refresh methods clear before they test their root.
    for (auto* c : ChildrenOf(root)) E().Destroy(c);
}

// A flat tinted piece of the home base's backdrop (sky, hull, planks, plots).
constexpr const char* kFlatSprite = "Sprite/Home/white";

// The position is relative to the parent. The pieces share one sprite and differ only by size,
// tint and drawing order.
Engine::GameObject* Flat(const std::string& name, Engine::GameObject* parent, Engine::Vec3 pos, Engine::Vec2 size,
                         Engine::Color tint, int order) {
    Engine::GameObject* obj = E().CreateObject(name, parent);
    obj->localPosition = pos;
    auto* sprite = obj->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSpritePath(kFlatSprite);
    sprite->size = size;
    sprite->color = tint;
    sprite->sortingOrder = order;
    return obj;
}

// Drawing order of the home base, back to front.
enum SceneOrder : int { kSky = -10, kCloud = -9, kHull = -6, kPlanks = -5, kPlot = -4, kBuilding = 0, kUnit = 2 };

// The building's model from "Prefab/HQBuilding/<modelPath>"; a model without one is its icon
// standing on its plot, with a click box round it (an empty plot's icon is smaller and faint).
Engine::GameObject* MakeBuildingModel(const std::string& modelPath, bool empty) {
    if (!modelPath.empty() && E().assets().HasTemplate("Prefab/HQBuilding/" + modelPath))
        return ResourceManager::Instance().GetHQBuildingObject(modelPath);
    Engine::GameObject* obj = E().CreateObject(modelPath.empty() ? std::string("HQBuilding") : modelPath);
    auto* sprite = obj->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSpritePath("Sprite/HQBuilding/" + modelPath);
    sprite->size = empty ? Engine::Vec2{1.3f, 1.3f} : Engine::Vec2{2.4f, 2.4f};
    if (empty) sprite->color = {1, 1, 1, 0.55f};
    sprite->sortingOrder = kBuilding;
    auto* box = obj->AddComponent<Engine::BoxCollider>();
    // Relative to the model's origin the box reaches from -1.6 to 1.6 across and from -1.4 to 1.9
    // upwards (0.25 plus or minus 1.65). It keeps this size for an empty plot, so the smaller icon
    // is as easy to click.
    box->center = {0, 0.25f, 0};
    box->size = {3.2f, 3.3f, 0.2f};
    return obj;
}

}  // namespace

// ---- the home base ----

void RiderSceneInitiator::Start() {
    AdoptIfVacant();
    // Opened on its own, before the model was started, the scene stays still.
    if (!Base::MainGame::initFlag) return;
    // InitHQBuilding loops over this list, so it has to be filled before that call.
    cityInitPosLst = ChildrenOf(cityInitPosRoot);
    playerCustomPosLst = ChildrenOf(playerCustomRoot);
    cityInitPosObjLst.clear();
    playerCustomPosObjLst.clear();
    InitHQBuilding();
    RefreshHeroLst();
    RefreshRoleLst();
    // Both lines are redrawn together, because the roles begin where the heroes end: one more hero
    // shifts every role.
    AddListener(Base::EEvent::MemberChange, [this](const Base::MsgParam&) {
        RefreshHeroLst();
        RefreshRoleLst();
    });
    AddListener(Base::EEvent::ShipStateChange, [this](const Base::MsgParam&) { OpenShipStatePanel(); });
    AddListener(Base::EEvent::SetUpGuide, [this](const Base::MsgParam& p) {
        // The pointer form of any_cast gives null for a parameter of another type instead of
        // throwing, and the guide is then attached under "(none)".
        const auto* name = std::any_cast<std::string>(&p.p1());
        GuideBase::Attach(*gameObject(), name ? *name : std::string("(none)"));
    });
    // A step no guide here takes is the story player's to pass over.
    AddListener(Base::EEvent::TriggerGuide, [this](const Base::MsgParam& p) { GuideBase::Dispatch(*gameObject(), p); });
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
        // Other ship states open no panel from here.
        default: break;
    }
}

// Puts one model on every slot. It appends to cityInitPosObjLst without clearing it, so a caller
// must empty the list first, as Start and RefreshBuilding do.
void RiderSceneInitiator::InitHQBuilding() {
    const auto& player = Base::CurrentPlayerSlot();
    for (std::size_t i = 0; i < cityInitPosLst.size(); ++i) {
        auto building = player ? BaseBuildingAt(*player, static_cast<int32_t>(i)) : nullptr;
        if (!building) {
            // A slot without a building gets a placeholder with id 0, so that its view still has a
            // building to point to. The id is what marks the slot as empty for MakeBuildingModel
            // below. The placeholder is held by the view and is not added to the player's list.
            building = std::make_shared<Base::HQBuilding>();
            building->id = 0;
            building->customPosIndex = static_cast<int32_t>(i);
        }
        const auto* row = building->GetConfig();
        Engine::GameObject* model = MakeBuildingModel(row ? row->modelPath : std::string(), building->id == 0);
        model->SetParent(cityInitPosLst[i]);
        // Zero is the slot's own origin, since the model has just become its child.
        model->localPosition = {0, 0, 0};
        // A model made from a template may bring its view along; a second one on the same object
        // would be wrong.
        auto* view = model->GetOrAddComponent<WorldBuildingObject>();
        view->HQBuilding = building;
        view->isBasePlace = true;
        cityInitPosObjLst.push_back(view);
    }
}

// Only the models are replaced; the slot objects stay. The list is cleared before the rebuild
// because its pointers belong to the objects just destroyed.
void RiderSceneInitiator::RefreshBuilding() {
    for (auto* view : cityInitPosObjLst)
        if (view) E().Destroy(view->gameObject());
    cityInitPosObjLst.clear();
    InitHQBuilding();
}

void RiderSceneInitiator::RefreshHouse() {
    // Clearing comes before the checks, so the old houses go even when there is no ship or no
    // prefab to build new ones from.
    ClearChildren(houseRoot);
    const auto& player = Base::CurrentPlayerSlot();
    if (!houseRoot || housePrefabLst.empty() || !player || !player->shipData) return;
    const int32_t n = player->shipData->MaxBarracksRoleCount();
    // One house for every two places, an odd last place getting its own: a count of 5 runs i
    // through 0, 2 and 4, giving houses at x 0, -5 and -10. With two prefabs they alternate as 0,
    // 1, 0. A count of zero builds none.
    for (int32_t i = 0; i < n; i += 2) {
        const std::string& path = housePrefabLst[static_cast<std::size_t>(i / 2) % housePrefabLst.size()];
        // A path without a template still gets an empty object of that name, so the row keeps its
        // spacing.
        Engine::GameObject* house = E().assets().HasTemplate(path) ? E().Instantiate(path, houseRoot) : E().CreateObject(path, houseRoot);
        house->localPosition = {-2.5f * static_cast<float>(i), 0, 0};
    }
}

// The heroes stand first along the front of the deck, the city roles after them.
namespace {
constexpr float kUnitStartX = -1.2f;
// Units are drawn 1.0 wide, so this leaves a gap of 0.15 between neighbours.
constexpr float kUnitSpacing = 1.15f;
constexpr float kUnitY = -2.0f;
// The limit for heroes and roles together: 30 heroes leave room for 6 roles.
constexpr std::size_t kMostStanding = 36;
}  // namespace

// Places one unit by its index in the line. From kUnitStartX, index 3 stands at -1.2 + 3 * 1.15 =
// 2.25. Height and depth come from the root, so both are zero here.
void RiderSceneInitiator::StandUnit(Engine::GameObject* root, const Base::Creature& unit, int32_t index, float startX) {
    const std::string portrait = ResourceManager::GetUnitImageName(unit);
    // A unit without a portrait is not drawn, but the caller has already moved its index on, so
    // the place stays free.
    if (portrait.empty()) return;
    Engine::GameObject* obj = E().CreateObject(unit.Name.empty() ? std::string("Unit") : unit.Name, root);
    obj->localPosition = {startX + kUnitSpacing * static_cast<float>(index), 0, 0};
    auto* sprite = obj->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSpritePath("Sprite/unit/Profession/" + portrait);
    sprite->size = {1.0f, 1.0f};
    sprite->sortingOrder = kUnit;
}

void RiderSceneInitiator::RefreshHeroLst() {
    ClearChildren(heroRoot);
    const auto& player = Base::CurrentPlayerSlot();
    if (!heroRoot || !player) return;
    int32_t i = 0;
    for (const auto& hero : player->GetHeroLst()) {
        // A null hero takes no place in the line; once the limit is reached the remaining heroes
        // are passed over.
        if (!hero || static_cast<std::size_t>(i) >= kMostStanding) continue;
        StandUnit(heroRoot, *hero, i++, kUnitStartX);
    }
}

void RiderSceneInitiator::RefreshRoleLst() {
    ClearChildren(roleRoot);
    const auto& player = Base::CurrentPlayerSlot();
    if (!roleRoot || !player) return;
    // The roles line up after the heroes.
    const std::size_t heroes = std::min(player->GetHeroLst().size(), kMostStanding);
    const float startX = kUnitStartX + kUnitSpacing * static_cast<float>(heroes);
    int32_t i = 0;
    for (const auto& record : player->cityRoleLst) {
        if (!record || heroes + static_cast<std::size_t>(i) >= kMostStanding) continue;
        // The index moves on only when a unit could be made, so a record that yields none leaves
        // no gap.
        if (auto unit = Base::Utils::GetAdventurerFromData(*record)) StandUnit(roleRoot, *unit, i++, startX);
    }
}

// ---- the other scenes ----

void MainGameInitiator::Start() {
    // Added only when there is none, so that a UIManager already running is kept. The calls below
    // need one.
    if (!UIManager::HasInstance()) gameObject()->AddComponent<UIManager>();
    UIManager::Instance().OpenTopPanel(UIPanelType::TopPanel);
    // Any other value of playerScene leaves just the top panel open.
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
    // The director has an asset only if the scene's builder found the timeline; without it nothing
    // plays and the scene stays as built.
    if (director && director->asset()) director->Play();
}

void OpeningInitiator::LoadNextScene() { ClientInitiator::Instance().StartGame(); }

void SignalHelper::ChangeScene(std::string sceneName) { ClientCore::Instance().ChangeSceneAsync(sceneName); }

void TimeScaleController::Update() {
    // Reacts when the key is released, so holding it down changes nothing. It sets ScaleSpeed
    // outright, so a second press has no further effect.
    if (E().input().GetKeyUp(static_cast<Engine::Key>('h'))) E().time().timeScale = ScaleSpeed;
}

// ---- cut-scene clips ----

void LoadNextScene::OnPlay(Engine::ClipContext&) { ClientCore::Instance().ChangeSceneAsync("MainGame"); }

// Reads the curve at t by straight lines between its points, holding the first value before the
// curve and the last one after it. With points (0, 1), (0.5, 0) and (1, 1), t = 0.25 gives 0.5. An
// empty curve means normal speed. The points must be sorted by time, which ReadCurve sees to.
float TimeScale_PlayableBehaviour::Evaluate(const std::vector<std::pair<float, float>>& curve, float t) {
    if (curve.empty()) return 1;
    float v = curve.back().second;
    if (t <= curve.front().first) {
        v = curve.front().second;
    } else {
        for (std::size_t i = 1; i < curve.size(); ++i) {
            const auto& [t0, v0] = curve[i - 1];
            const auto& [t1, v1] = curve[i];
            // Skips on to the first segment that ends at or after t. If no segment does, v keeps
            // the last point's value set above.
            if (t > t1) continue;
            // The test on t1 > t0 keeps the division away from a span of zero; the later point's
            // value is taken instead.
            v = t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
            break;
        }
    }
    // A curve that dips below zero stops time at 0 and does not hand the engine a negative scale.
    return std::max(v, 0.0f);
}

// Setting the clock back makes a clip that is played again start from the beginning of its curve.
void TimeScale_PlayableBehaviour::OnPlay(Engine::ClipContext& ctx) {
    maxTime = static_cast<float>(ctx.clip.duration);
    curTime = 0;
}

void TimeScale_PlayableBehaviour::ProcessFrame(Engine::ClipContext&, float deltaTime) {
    // The clock moves before the curve is read, so the first frame already shows deltaTime, not 0.
    // In a clip of 4 seconds, 1 second played gives t = 0.25; past the end, Evaluate holds the
    // last value.
    curTime += deltaTime;
    // A clip of no length stands at its end.
    const float t = maxTime > 0 ? curTime / maxTime : 1.0f;
    E().time().timeScale = Evaluate(mCurve, t);
}

// Without this the game would go on at whatever scale the last frame left, such as 0 for a curve
// that ends in a standstill. It returns to 1, not to the scale from before the clip.
void TimeScale_PlayableBehaviour::OnGraphStop(Engine::ClipContext&) { E().time().timeScale = 1; }

void MainClient::InitGame() { PoolManager::Instance(); }
void MainClient::NeedMoreFuel() { GameHelper::ShowHint("燃料不足！"); }

namespace {

// Expects an object whose "curve" is an array of [time, value] pairs, with time as a fraction of
// the clip. Data of another shape gives an empty curve, which Evaluate takes as normal speed, and
// a malformed point is dropped on its own.
std::vector<std::pair<float, float>> ReadCurve(const Engine::Value& data) {
    std::vector<std::pair<float, float>> curve;
    if (!data.is_object() || !data.contains("curve") || !data["curve"].is_array()) return curve;
    for (const auto& point : data["curve"])
        if (point.is_array() && point.size() == 2 && point[0].is_number() && point[1].is_number())
            curve.emplace_back(point[0].get<float>(), point[1].get<float>());
    // Evaluate walks the points in rising time, so [[1, 0], [0, 1]] has to become (0, 1), (1, 0).
    // The stable sort keeps points of equal time in their written order, which decides the value
    // on each side of a jump.
    std::stable_sort(curve.begin(), curve.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return curve;
}

// The common root of the simpler scenes: the starter is the component whose Start opens the
// scene's panels, and it joins a root that already has its tween updater.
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
float SlotX(int i) { return RiderSceneInitiator::kSlotSpacing * static_cast<float>(i); }

// The cameras and the ship under the town: the sky with its clouds, the hull and its deck, and a
// plot under every slot.
void BuildHomeBaseView(Engine::GameObject* root) {
    using Engine::Color;
    const float firstX = SlotX(0);
    const float lastX = SlotX(kCitySlots - 1);
    const float midX = (firstX + lastX) / 2;
    // The ship reaches 5 units past the first and the last slot. Pieces of this length are placed
    // at midX to cover both ends evenly.
    const float length = lastX - firstX + 10;

    // The virtual camera starts over the headquarters' end of the town; the ship screen moves it.
    const Engine::Vec3 eye{firstX + 4.5f, RiderSceneInitiator::kCameraHeight, -RiderSceneInitiator::kCameraDistance};
    // This name and "cm" below are how the scene's builder finds the two objects again for the
    // initiator; renaming one here alone would leave a null field there.
    Engine::GameObject* camObj = E().CreateObject("Main Camera", root);
    camObj->tag = "MainCamera";
    camObj->localPosition = eye;
    auto* cam = camObj->AddComponent<Engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = RiderSceneInitiator::kViewHalfHeight;
    camObj->AddComponent<Engine::CameraBrain>();
    // Maps the models to the screen for the overlays; it only measures, the main camera draws.
    Engine::GameObject* bakObj = E().CreateObject("Main Camera_bak", camObj);
    auto* bak = bakObj->AddComponent<Engine::Camera>();
    bak->orthographic = true;
    bak->orthographicSize = RiderSceneInitiator::kViewHalfHeight;
    bak->SetEnabled(false);
    Engine::GameObject* cmObj = E().CreateObject("cm", root);
    // The same spot as the main camera, so the two agree when the scene opens.
    cmObj->localPosition = eye;
    cmObj->AddComponent<Engine::VirtualCamera>();

    Engine::GameObject* view = E().CreateObject("HomeBaseView", root);
    // The sky and horizon run 30 units past the ship on either side, so the view does not run out
    // of backdrop near the ends.
    Flat("Sky", view, {midX, 3, 30}, {length + 60, 30}, Color{0.49f, 0.71f, 0.90f, 1}, kSky);
    Flat("Horizon", view, {midX, -6, 29}, {length + 60, 6}, Color{0.78f, 0.86f, 0.93f, 1}, kSky);
    const Engine::Vec3 clouds[] = {{-4, 3.6f, 0}, {5, 4.4f, 0}, {13, 3.2f, 0}, {21, 4.6f, 0}, {29, 3.7f, 0}, {38, 4.2f, 0}};
    int n = 0;
    for (const auto& c : clouds) {
        Engine::GameObject* cloud = E().CreateObject("Cloud" + std::to_string(n), view);
        cloud->localPosition = {c.x, c.y, 25};
        auto* sprite = cloud->AddComponent<Engine::SpriteRenderer>();
        sprite->SetSpritePath("Sprite/Home/cloud");
        // The counter moves on here, after the name has used it: Cloud0 is 2.6 wide, Cloud1 1.9,
        // and so on in turn.
        const float size = (n++ % 2 == 0) ? 2.6f : 1.9f;
        sprite->size = {size, size};
        sprite->color = {1, 1, 1, 0.9f};
        sprite->sortingOrder = kCloud;
    }
    Flat("Hull", view, {midX, -3.55f, 2}, {length, 2.1f}, Color{0.36f, 0.22f, 0.13f, 1}, kHull);
    Flat("HullStripe", view, {midX, -3.0f, 1.9f}, {length, 0.14f}, Color{0.80f, 0.62f, 0.30f, 1}, kHull);
    Flat("Deck", view, {midX, -2.0f, 1}, {length, 1.0f}, Color{0.66f, 0.47f, 0.29f, 1}, kPlanks);
    for (int i = 0; i < kCitySlots; ++i)
        Flat("Plot" + std::to_string(i), view, {SlotX(i), -1.35f, 0.5f}, {3.4f, 0.42f}, Color{0.48f, 0.40f, 0.33f, 1}, kPlot);
}

}  // namespace

// Each factory call makes a new behaviour, so two time-scale clips keep separate curves and
// clocks. The curve is read once, when the behaviour is made.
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
        // Has to come before the Find calls below, which look up the cameras it makes.
        BuildHomeBaseView(root);
        Engine::GameObject* city = E().CreateObject("CityInitPos", root);
        // Creation order is slot order: Start lists these children, and InitHQBuilding matches a
        // child's index with the building's GetPosIndex. Another child put under this object would
        // count as a further slot.
        for (int i = 0; i < kCitySlots; ++i) E().CreateObject("Pos" + std::to_string(i), city)->localPosition = {SlotX(i), 0, 0};
        Engine::GameObject* custom = E().CreateObject("PlayerCustomPos", root);
        // These share their x positions with the first four city slots but lie 6 units deeper in
        // the scene.
        for (int i = 0; i < kCustomSlots; ++i) E().CreateObject("Custom" + std::to_string(i), custom)->localPosition = {SlotX(i), 0, 6};
        auto* initiator = root->AddComponent<RiderSceneInitiator>();
        // The fields are filled in after the component is added. Start reads them, so it must not
        // run before this builder is through.
        initiator->cityInitPosRoot = city;
        initiator->playerCustomRoot = custom;
        initiator->mainCamera = root->Find("Main Camera");
        initiator->cm = root->Find("cm");
        initiator->houseRoot = E().CreateObject("HouseRoot", root);
        initiator->roleRoot = E().CreateObject("RoleRoot", root);
        // StandUnit places units at height 0 within this root, so kUnitY here is what sets them on
        // the deck. The depth of -0.5 puts them nearer the camera than the plots at 0.5 and the
        // deck at 1.
        initiator->roleRoot->localPosition = {0, kUnitY, -0.5f};
        initiator->heroRoot = E().CreateObject("HeroRoot", root);
        initiator->heroRoot->localPosition = {0, kUnitY, -0.5f};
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
        // The path is set only if the timeline's text can be read. OpeningInitiator looks for the
        // director on this same object and checks its asset before playing.
        if (E().assets().ReadText("Timeline/Opening")) director->SetAssetPath("Timeline/Opening");
        root->AddComponent<OpeningInitiator>();
    });
}

}  // namespace Varnok::Client
