/*
 * Implements the lab components and hooks them into the engine. RegisterLabClasses makes component
 * classes known by name, with the fields and handlers a layout can use, and RegisterLabScenes adds
 * two battle scenes whose builders check for a developer's game when they run. Both scenes take
 * their fleets from Attackers and Defenders: TestFly hands them to the battle client on its own
 * object, while the screen lab opens the battle panel with them. The other components work alone,
 * driven by engine callbacks or bound handlers.
 */
#include "devtools/LabScripts.h"

#include <cmath>
#include <utility>

#include "client/Resources.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/older/ShipBattlePanel.h"
#include "client/war/ShipBattleFieldClient.h"
#include "core/DebugInfo.h"
#include "devtools/DevBuild.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene3D.h"

namespace Varnok::Devtools {

namespace {

// A letter key is its lower-case character code cast to Key, so callers pass 'd' and not 'D'.
Engine::Key Letter(char c) { return static_cast<Engine::Key>(c); }

// The test fleets of the ship battle lab.
std::vector<Base::ShipBattleActorPtr> Attackers() {
    return Client::ShipBattleFieldClient::MakeShips(TestFly::kAttackerRow, Base::EBattleTeamType::Attacker,
                                                   {TestFly::kAttackerName});
}
std::vector<Base::ShipBattleActorPtr> Defenders() {
    return Client::ShipBattleFieldClient::MakeShips(TestFly::kDefenderRow, Base::EBattleTeamType::Defender,
                                                   TestFly::DefenderNames());
}

// Opens the ship battle screen over a fresh pair of test fleets once the scene is up.
class ShipBattleScreenLab : public Engine::Component {
public:
    void Start() override {
        Client::UIManager::Instance().Open<Client::ShipBattlePanel>({Attackers(), Defenders()});
    }
};

// A lab scene's builder that makes nothing in a player's game.
Engine::SceneManager::Builder DeveloperOnly(std::string name, std::function<void(Engine::Scene&)> build) {
    // Name and builder are moved into the closure because it outlives this call. The check sits
    // inside it, so the setting is read when the scene is built and not when it is registered.
    return [name = std::move(name), build = std::move(build)](Engine::Scene& scene) {
        if (!IsDeveloperBuild()) {
            Base::DebugInfo::Log("lab scene " + name + " is for developers only");
            return;
        }
        build(scene);
    };
}

}  // namespace

void Test::Update() {
    if (Engine::Engine::Get().input().GetKeyUp(Letter('d')))
        Client::UIManager::Instance().OpenPanel(Client::UIPanelType::RoleListPanel);
}

void LabScript::Update() {
    // The pointer form of any_cast gives null when the box holds another type, so `a` keeps its
    // last value then, as it does when there is no box.
    if (const auto* boxed = objb ? std::any_cast<int32_t>(objb.get()) : nullptr) a = *boxed;
}

void LoadingScript::Load1() {
    // The result is dropped: the calls themselves are the exercise, 100 requests for one name.
    for (int i = 0; i < kLoadCount; ++i) Client::ResourceManager::Instance().GetCellAvator("GreatSword");
}

void LoadingScript::Load2() { Client::ResourceManager::Instance().GetCellAvator("Swordsman"); }

std::vector<std::string> TestFly::DefenderNames() {
    std::vector<std::string> names;
    for (int32_t i = 0; i < kDefenderCount; ++i) names.push_back("怪" + std::to_string(i));
    return names;
}

void TestFly::Awake() {
    // Takes the battle client already on the object if there is one, so the object does not end up
    // with two.
    auto* client = gameObject()->GetOrAddComponent<Client::ShipBattleFieldClient>();
    client->SetUp(Attackers(), Defenders());
}

void TestMaterialColor::Start() {
    // Slots of the list may be null and are passed over.
    for (auto* renderer : renderList)
        if (renderer) renderer->color = kTint;
}

void TestMenu::Start() { Engine::Engine::Get().SetDrawInterval(kIdleDrawInterval); }

void TestMenu::Update() {
    auto& engine = Engine::Engine::Get();
    // Set again on each update, so a press lifts the pacing and a release brings the interval of 3
    // back without any stored state.
    engine.SetDrawInterval(engine.input().mouseDown[0] ? 1 : kIdleDrawInterval);
}

void RightClick::OnPointerClick(Engine::PointerEventData& data) {
    // Any button other than right and middle counts as left. The reference binds to the chosen
    // member, so no function object is copied.
    const auto& action = data.button == Engine::PointerButton::Right    ? rightClick
                         : data.button == Engine::PointerButton::Middle ? middleClick
                                                                        : leftClick;
    // An action that was not assigned is an empty std::function, which throws when called.
    if (action) action();
}

void RightClick::ButtonLeftClick() { Base::DebugInfo::Log("Button Left Click", ""); }
void RightClick::ButtonMiddleClick() { Base::DebugInfo::Log("Button Middle Click", ""); }
void RightClick::ButtonRightClick() { Base::DebugInfo::Log("Button Right Click", ""); }

void CameraController::Start() {
    camPos = gameObject()->localPosition.x;
    Automove = false;
}

void CameraController::Update() {
    auto& engine = Engine::Engine::Get();
    const auto& input = engine.input();
    // Scaled by the frame time, so camSpeed is in units per second: 5 at 0.02 s gives a step of
    // 0.1.
    const float step = camSpeed * engine.time().deltaTime;
    auto& at = gameObject()->localPosition;
    // A key pressed at its limit neither moves the camera nor clears Automove; only a key that
    // really moves it stops the drift.
    if ((input.GetKey(Engine::Key::Right) || input.GetKey(Letter('d'))) && at.x < maxX) {
        at.x += step;
        Automove = false;
    }
    if ((input.GetKey(Engine::Key::Left) || input.GetKey(Letter('a'))) && at.x > minX) {
        at.x -= step;
        Automove = false;
    }
    // Tested after the keys, which clear Automove when they move the camera, so one frame does not
    // add the drift to a key's step.
    if (Automove && at.x < maxX) at.x += step;
}

// Opposite keys cancel to 0; two keys for the same side still count once.
float PlayerMove::AxisHorizontal(const Engine::Input& input) {
    float h = 0;
    if (input.GetKey(Engine::Key::Right) || input.GetKey(Letter('d'))) h += 1;
    if (input.GetKey(Engine::Key::Left) || input.GetKey(Letter('a'))) h -= 1;
    return h;
}

float PlayerMove::AxisVertical(const Engine::Input& input) {
    float v = 0;
    if (input.GetKey(Engine::Key::Up) || input.GetKey(Letter('w'))) v += 1;
    if (input.GetKey(Engine::Key::Down) || input.GetKey(Letter('s'))) v -= 1;
    return v;
}

Engine::Vec3 PlayerMove::ForwardDirection(Engine::Vec3 at) const {
    if (worldDirection) return {0, 0, 1};
    const auto* camera = Engine::Camera::main();
    // Without a main camera the direction is zero, which Move takes as no movement.
    if (!camera) return {};
    Engine::Vec3 d = at - camera->gameObject()->WorldPosition();
    d.y = 0;
    // Example: the camera at (0, 10, 0) and `at` (3, 0, 4) leave (3, 0, 4) once the height is
    // dropped, so the length is 5 and the result (0.6, 0, 0.8). The limit below keeps a near-zero
    // length out of the division.
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    return length <= 0.00001f ? Engine::Vec3{} : d * (1 / length);
}

void PlayerMove::Move(float h, float v, Engine::Vec3 forward, float deltaTime) {
    // A zero `forward`, as ForwardDirection may return, gives the input nothing to turn to, so
    // position and facing both stay.
    if (std::sqrt(forward.x * forward.x + forward.z * forward.z) <= 0.001f) return;
    // The input turned so that its forward axis lies along `forward`, the world's up kept.
    const Engine::Vec3 right{forward.z, 0, -forward.x};
    // Example: forward (0, 0, 1) gives right (1, 0, 0), so h = 1 and v = 0 move along +x, by 0.1
    // units at speed 5 and 0.02 s.
    const Engine::Vec3 move = right * h + forward * v;
    const float length = std::sqrt(move.x * move.x + move.z * move.z);
    if (length <= 0.001f) return;
    auto* obj = gameObject();
    obj->localPosition = obj->localPosition + move * (speed * deltaTime);
    // x comes before z so that the yaw is measured from +z: a move along +z gives 0, along +x 90
    // and along -x -90 degrees.
    if (rotatePlayer) obj->localEuler.y = std::atan2(move.x, move.z) * 180.0f / 3.14159265f;
}

void PlayerMove::Update() {
    auto& engine = Engine::Engine::Get();
    const auto& input = engine.input();
    const float h = AxisHorizontal(input);
    const float v = AxisVertical(input);
    // The camera is looked up only on frames with input, and an idle player keeps its last facing.
    if (h != 0 || v != 0) Move(h, v, ForwardDirection(gameObject()->WorldPosition()), engine.time().deltaTime);
    if (input.GetKeyDown(Engine::Key::Space) && spaceAction) spaceAction();
    if (input.GetKeyDown(Engine::Key::Return) && enterAction) enterAction();
}

float PriceLab::GetPrice(int32_t marketCount) const {
    const auto fall = static_cast<float>(std::exp(-static_cast<double>(aSmall) * marketCount));
    return minPrice + 2 * marketRate * (1 - fall);
}

// Rebuilds the curve from empty, so a repeated call replaces the keys. Sales count n sits at time
// n / 10: the 100 keys run from 0 to 9.9.
void PriceLab::Calc() {
    curve.clear();
    for (int32_t n = 0; n < kKeyCount; ++n) curve.push_back({static_cast<float>(n) * 0.1f, GetPrice(n)});
}

void LabRoot::OnEnable() {
    if (levelInput) levelInput->SetText("1");
    if (countInput) countInput->SetText("6");
}

void RegisterLabClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    using Engine::Registry;
    // The strings are what a layout refers to, so renaming a C++ class or member must leave them
    // alone. ShipBattleScreenLab needs no name here, since its scene's builder adds it in code.
    Registry::Register<Test>("Test");
    Registry::Register<BattleTest>("BattleTest").Bind("StartTest", &BattleTest::StartTest);
    Registry::Register<LabScript>("LabScript").Field("a", &LabScript::a);
    Registry::Register<LoadingScript>("LoadingScript").Bind("Load1", &LoadingScript::Load1).Bind("Load2", &LoadingScript::Load2);
    Registry::Register<TestFly>("TestFly");
    Registry::Register<TestMaterialColor>("TestMaterialColor");
    Registry::Register<TestMenu>("TestMenu");
    Registry::Register<RightClick>("RightClick")
        .Bind("ButtonLeftClick", &RightClick::ButtonLeftClick)
        .Bind("ButtonMiddleClick", &RightClick::ButtonMiddleClick)
        .Bind("ButtonRightClick", &RightClick::ButtonRightClick);
    Registry::Register<CameraController>("CameraController")
        .Field("camSpeed", &CameraController::camSpeed)
        .Field("minX", &CameraController::minX)
        .Field("maxX", &CameraController::maxX)
        .Bind("AutomoverCheck", &CameraController::AutomoverCheck);
    Registry::Register<PlayerMove>("PlayerMove")
        .Field("speed", &PlayerMove::speed)
        .Field("worldDirection", &PlayerMove::worldDirection)
        .Field("rotatePlayer", &PlayerMove::rotatePlayer);
    Registry::Register<PriceLab>("PriceLab")
        .Field("aSmall", &PriceLab::aSmall)
        .Field("minPrice", &PriceLab::minPrice)
        .Field("marketRate", &PriceLab::marketRate)
        .Bind("Calc", &PriceLab::Calc);
    Registry::Register<LabRoot>("LabRoot").Field("levelInput", &LabRoot::levelInput).Field("countInput", &LabRoot::countInput);
}

void RegisterLabScenes(Engine::SceneManager& scenes) {
    // Adding the component is all the builder has to do, as TestFly sets the battle up in its own
    // Awake.
    scenes.Register(kShipBattleLabScene, DeveloperOnly(kShipBattleLabScene, [](Engine::Scene& scene) {
        Engine::Engine::Get().CreateRoot(scene, "TestFly")->AddComponent<TestFly>();
    }));
    scenes.Register(kShipBattleScreenLabScene, DeveloperOnly(kShipBattleScreenLabScene, [](Engine::Scene& scene) {
        Engine::Engine::Get().CreateRoot(scene, "ShipBattleScreenLab")->AddComponent<ShipBattleScreenLab>();
    }));
}

}  // namespace Varnok::Devtools
