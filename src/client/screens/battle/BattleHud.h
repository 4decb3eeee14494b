// What floats over the battle: the HUD above every unit (bars, buff row, damage pop-ups, speech
// bubble, the anchor of flying texts), the weather god's panel with its balance-point card, the
// light-against-dark element bar, the god's word and the count display of a unit's MP.
//
// Every widget only draws the battle's records; whatever it subscribes to on an actor or on the
// bus it drops again when it is shown anew or destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/ATween.h"
#include "client/UIList.h"
#include "client/UIPanel.h"
#include "platform/engine/Math.h"

namespace Varnok::Engine {
class Image;
class Slider;
class Text;
class Tween;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class BaseBuff;
class BattleActor;
class CellBattleField;
}  // namespace Varnok::Base

namespace Varnok::Client {

using BattleActorPtr = std::shared_ptr<Base::BattleActor>;
using BattleBuffPtr = std::shared_ptr<Base::BaseBuff>;

// One buff of a unit's buff row: its icon and a number (layers in green, turns left in white, none
// for a single-layer buff).
class BuffItem : public UIListItem<BattleBuffPtr> {
public:
    static constexpr Engine::Color turnDrivenColor{1, 1, 1, 1};
    static constexpr Engine::Color otherColor{0, 1, 0, 1};
    static constexpr Engine::Color noneColor{0, 0, 0, 0};

    Engine::Text* durationText = nullptr;
    Engine::Text* descText = nullptr;  // only some layouts have it
    Engine::Image* buffImg = nullptr;  // the child "Buff", found by Init

    struct Number {
        int32_t value = 0;
        Engine::Color color;
    };
    // The number the icon carries and its colour.
    static Number GetNumber(const Base::BaseBuff& buff);

    void Init() override;
    void DrawToDo(const BattleBuffPtr& buff) override;
};

// The buff row of one unit, redrawn on every buff change of that unit.
class BuffHUD : public Engine::Component {
public:
    UIListRoot* buffRoot = nullptr;  // the list root; its item template is the buff prefab
    std::unique_ptr<UIList<BattleBuffPtr, BuffItem>> list;
    BattleActorPtr ba;
    std::vector<BattleBuffPtr> showBuffs;

    void Awake() override;
    void OnDestroy() override;
    // Drops the subscriptions to the previous unit and shows this one.
    void Init(const BattleActorPtr& actor);
    void Redraw();

private:
    void Unsubscribe();
    int32_t changeId_ = 0;
    int32_t updateId_ = 0;
};

// A pop-up number: changes add up while it shows, so several hits in one pop-up read as their sum.
class HUDText : public Engine::Component {
public:
    Engine::Text* valueText = nullptr;
    Engine::Tween* tween = nullptr;  // the pop-up animation of the text, found at first use
    int32_t changeValue = 0;
    float showTime = 1.0f;  // how long a pop-up stays when the layout gives it no animation

    void SetValue(int32_t value);
    void SetStr(const std::string& text);
    void SetTextColor(Engine::Color colour);
    // The end of the pop-up animation: the object hides, which starts a new sum.
    void PopDone();
    void OnDisable() override { changeValue = 0; }
    void OnDestroy() override;

    // "+n" above 0, "n" below, empty for 0.
    static std::string ValueStr(int32_t sum);

private:
    std::shared_ptr<ATween> fallback_;
};

// A value bar whose current-value bar shows only while the value is above 0.
class ActorProcess : public UIProcess {
public:
    void UpdateValue() override;
};

// The HUD above one unit.
class ActorInfoHud : public Engine::Component {
public:
    static constexpr Engine::Color greenColor{11 / 255.0f, 189 / 255.0f, 20 / 255.0f, 1};
    static constexpr Engine::Color redColor{243 / 255.0f, 28 / 255.0f, 20 / 255.0f, 1};

    ActorProcess* hpBar = nullptr;
    ActorProcess* bpBar = nullptr;
    Engine::Image* hpFill = nullptr;  // the HP bar's fill, coloured by side
    BuffHUD* buffHUD = nullptr;
    HUDText* shieldText = nullptr;
    HUDText* hpText = nullptr;
    HUDText* bpText = nullptr;
    Engine::GameObject* criticalObj = nullptr;
    Engine::Text* attackText = nullptr;    // optional
    Engine::Text* handCardText = nullptr;  // optional
    bool needUpdate = true;
    BattleActorPtr actor;
    Engine::GameObject* dialogRoot = nullptr;  // optional
    Engine::Text* dialogText = nullptr;        // optional
    Engine::GameObject* flyingTextRoot = nullptr;  // where the screen places flying texts
    std::shared_ptr<ATween> dialogTween;
    float dialogTime = 2.0f;

    void Init(const BattleActorPtr& unit);
    // Every frame from the screen while needUpdate.
    void UpdateActor(const BattleActorPtr& unit);
    void HPChange(int32_t change, bool critical);
    void ShieldChange(int32_t change, bool critical);
    void BPChange(int32_t change, bool critical);
    void ShowDialog(const std::string& text);
    void OnDestroy() override;
};

// A text that pops up, rises and fades over a unit's HUD, then is gone.
class FlyingText : public Engine::Component {
public:
    Engine::Text* label = nullptr;
    float moveDistance = 1;
    float moveTime = 0.5f;
    float holdDistance = 10;
    float holdTime = 1;
    float fadeOutDistance = 0.5f;
    float fadeOutTime = 1;

    void Init(const std::string& text);
    void OnDestroy() override;
};

// The god's speech line. Whatever the god says, the line reads the same.
class GodWord : public Engine::Component {
public:
    static constexpr const char* kWord = "畏惧我!!!";
    Engine::Text* text = nullptr;
    float typeTime = 1.0f;  // the line is typed out over this time
    float holdTime = 1.5f;  // then stays before it fades

    void Init(const std::string& text);
    void OnDestroy() override;

private:
    std::shared_ptr<ATween> chain_;
};

// Marks lit for a count (a unit's MP): child i is on exactly when i < count.
class CountDisplay : public Engine::Component {
public:
    std::vector<Engine::GameObject*> marks;
    void Awake() override;
    void SetCurCount(int32_t count);
};

// The god's balance-point skill card: its icon, name and the god's attack. It hides when the god
// has no such card or the card has no row.
class GodBPSkillItem : public Engine::Component {
public:
    Engine::Image* cardImg = nullptr;
    Engine::Text* cardName = nullptr;
    Engine::Text* attack = nullptr;
    BattleActorPtr godActor;

    void InitActor(const BattleActorPtr& actor);
    void ClickCardDetail();
    void OnDestroy() override;

private:
    void Redraw();
    void Unsubscribe();
};

// The weather god's panel: the god's name and the rounds of its weather. It hides while the battle
// has no weather or no weather god.
class GodHUD : public Engine::Component {
public:
    GodBPSkillItem* godBpSkillItem = nullptr;
    Engine::Text* weatherText = nullptr;
    Engine::Text* lifeText = nullptr;
    Engine::GameObject* guideClickArea = nullptr;  // where the first battle's guide points
    std::shared_ptr<Base::CellBattleField> renderBattleField;

    void Init();
    void UpdateGod();
};

// Light against dark: two sliders from the centre, their glows, the balance text and the weather.
class ElementBar : public Engine::Component {
public:
    static constexpr int32_t kMaxBalance = 5;  // the battle keeps its balance within -5 .. 5

    Engine::Slider* lightSlider = nullptr;
    Engine::Slider* darkSlider = nullptr;
    Engine::GameObject* lightGlow = nullptr;
    Engine::GameObject* darkGlow = nullptr;
    Engine::Text* elementText = nullptr;
    Engine::Text* weatherText = nullptr;
    std::shared_ptr<Base::CellBattleField> field;

    void Init(const std::shared_ptr<Base::CellBattleField>& battleField);
    void Refresh();

    static std::string GetBalanceText(int32_t balance);
};

}  // namespace Varnok::Client
