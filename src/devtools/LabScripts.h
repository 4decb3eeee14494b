// Small components the developers put in lab scenes to try one mechanism at a time: a screen by
// key, asset loading, the ship-versus-ship battle, frame pacing, pointer buttons, a side-scrolling
// camera, character movement and a market's price curve. None lies on a player's path: the lab
// scenes exist only in a developer's game.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"

namespace Varnok::Engine {
class SceneManager;
class SpriteRenderer;
}

namespace Varnok::Devtools {

// Opens the role list when the key D is released.
class Test : public Engine::Component {
public:
    void Update() override;
};

// Its button is kept in the battle lab; it starts nothing yet.
class BattleTest : public Engine::Component {
public:
    void StartTest() {}
};

// Copies the boxed number back every frame: a check that a boxed value is shared, not copied.
class LabScript : public Engine::Component {
public:
    int32_t a = 5;
    std::shared_ptr<std::any> objb = std::make_shared<std::any>(int32_t{5});
    void Update() override;
};

// Asset loading under load: the same cell avatar a hundred times, or another once.
class LoadingScript : public Engine::Component {
public:
    static constexpr int kLoadCount = 100;
    void Load1();
    void Load2();
};

// The ship battle lab: one attacking ship against three defenders, stepped by the ship battle
// client on this object until it ends.
class TestFly : public Engine::Component {
public:
    static constexpr const char* kAttackerName = "AAA";
    static constexpr int32_t kAttackerRow = 1;
    static constexpr int32_t kDefenderRow = 2;
    static constexpr int32_t kDefenderCount = 3;
    void Awake() override;
    // "怪0", "怪1", "怪2".
    static std::vector<std::string> DefenderNames();
};

// Tints every renderer of its list with one colour on its first frame (the lab's material check;
// the scene's sprites stand for the meshes).
class TestMaterialColor : public Engine::Component {
public:
    static constexpr Engine::Color kTint{0.32941177f, 0.3019608f, 0.3019608f, 1};
    std::vector<Engine::SpriteRenderer*> renderList;
    void Start() override;
};

// Frame pacing of a menu scene: the screen is redrawn on every third frame only, and on every
// frame while the pointer is held.
class TestMenu : public Engine::Component {
public:
    static constexpr int kIdleDrawInterval = 3;
    void Start() override;
    void Update() override;
};

// Runs the action of the pointer button that clicked the object.
class RightClick : public Engine::Component, public Engine::IPointerClickHandler {
public:
    std::function<void()> leftClick;
    std::function<void()> middleClick;
    std::function<void()> rightClick;
    void OnPointerClick(Engine::PointerEventData& data) override;
    void ButtonLeftClick();
    void ButtonMiddleClick();
    void ButtonRightClick();
};

// A note for a configuration field: its title, its type and whether it holds an area text. Kept
// for the table tools; the game reads none of it.
struct ConfigInfoAttribute {
    std::string title;
    std::type_index type = typeid(void);
    bool isAreaStr = false;
    ConfigInfoAttribute(std::string title_, std::type_index type_, bool isAreaStr_)
        : title(std::move(title_)), type(type_), isAreaStr(isAreaStr_) {}
};

// A side-scrolling camera: the arrows or A/D move it between minX and maxX; Automove drifts it to
// the right until a key is used.
class CameraController : public Engine::Component {
public:
    float camSpeed = 5;
    float minX = 0;
    float maxX = 15;
    bool Automove = false;
    float camPos = 0;
    void Start() override;
    void Update() override;
    void AutomoverCheck() { Automove = !Automove; }
};

// Character movement on the ground, relative to the main camera's view (or the world's axes).
class PlayerMove : public Engine::Component {
public:
    float speed = 5;
    bool worldDirection = false;
    bool rotatePlayer = true;
    std::function<void()> spaceAction;
    std::function<void()> enterAction;
    void Update() override;
    // The arrows or WASD as the two axes, each -1, 0 or 1.
    static float AxisHorizontal(const Engine::Input& input);
    static float AxisVertical(const Engine::Input& input);
    // The ground direction the input's forward means: the world's forward, or from the camera to
    // `at` with the height dropped; zero when the camera stands straight above.
    Engine::Vec3 ForwardDirection(Engine::Vec3 at) const;
    // One frame's move for the input (h, v) along `forward`.
    void Move(float h, float v, Engine::Vec3 forward, float deltaTime);
};

// A market's price against the number of its sales, for tuning: minPrice + 2 marketRate (1 - e^(-aSmall n)).
class PriceLab : public Engine::Component {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };
    static constexpr int kKeyCount = 100;
    float aSmall = 0;
    float minPrice = 0;
    float marketRate = 0;
    std::vector<Key> curve;
    float GetPrice(int32_t marketCount) const;
    void Calc();
};

// The lab's level and count inputs start at 1 and 6 each time it is shown.
class LabRoot : public Engine::Component {
public:
    Engine::InputField* levelInput = nullptr;
    Engine::InputField* countInput = nullptr;
    void OnEnable() override;
};

// The component classes above, for the lab scenes' layouts. Once; later calls do nothing.
void RegisterLabClasses();
// "ShipBattleLab" (the ship battle run headless by TestFly) and "ShipBattleScreenLab" (the ship
// battle screen over the same fleets). In a player's game they load empty.
void RegisterLabScenes(Engine::SceneManager& scenes);

inline constexpr const char* kShipBattleLabScene = "ShipBattleLab";
inline constexpr const char* kShipBattleScreenLabScene = "ShipBattleScreenLab";

}  // namespace Varnok::Devtools
