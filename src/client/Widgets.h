// Small interface components that layouts place and screens drive: a state switcher over child
// objects, a tab group, a colour group, a left/right value chooser, a closing mask, a click relay,
// a floating motion, size helpers and a marker for draggable list items.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

// Shows one child (or, with isMulti, the children up to an index).
class UISelect : public Engine::Component {
public:
    bool isMulti = false;
    std::vector<Engine::GameObject*> objs;
    bool isInit = false;
    virtual void Init();
    void Awake() override { Init(); }
    int32_t SelectIdx() const { return mSelectIdx; }
    void SetSelectIdx(int32_t index);
    int32_t MaxIdx() const { return static_cast<int32_t>(objs.size()); }

private:
    int32_t mSelectIdx = 0;
};

// A toggle group over every toggle below it: a toggle switched on reports its index.
class UITabRoot : public Engine::Component {
public:
    std::function<void(int32_t)> indexChangedEvent;
    std::vector<Engine::Toggle*> toggles;
    void Awake() override;
    void SetActiveIndex(int32_t index);

private:
    void Reported(bool on);
    Engine::ToggleGroup* group_ = nullptr;
};

class ColorGroup : public Engine::Component {
public:
    std::vector<Engine::Graphic*> graphics;
    void Awake() override;
    void SetColor(Engine::Color color);
    void Test() { SetColor({1, 0, 0, 1}); }
};

// A left/right chooser over labelled ids.
class SelectChangableType : public Engine::Component {
public:
    Engine::GameObject* left = nullptr;
    Engine::GameObject* right = nullptr;
    Engine::Text* contentTxt = nullptr;
    std::function<void(int32_t)> idChangeEvent;
    int32_t selectedIdx = 0;
    std::vector<std::string> contents;
    std::vector<int32_t> ids;
    void Init(std::vector<std::string> labels, std::vector<int32_t> idList, int32_t selectedId);
    void ClickLeft();
    void ClickRight();
    int32_t selectedID() const { return ids.at(static_cast<std::size_t>(selectedIdx)); }

private:
    void Redraw();
};

// Hides its own object when the (invisible) mask is clicked.
class UICloseMask : public Engine::Component {
public:
    Engine::GameObject* mask = nullptr;
    void Awake() override;
    void HiddenSelf() { gameObject()->SetActive(false); }
};

// Reports clicks with their position; with passClick, hands the click on to what lies beneath.
class ClickHelper : public Engine::Component, public Engine::IPointerClickHandler {
public:
    std::function<void(Engine::Vec2)> clickEvent;
    bool passClick = false;
    void OnPointerClick(Engine::PointerEventData& data) override;
};

// A decoration that floats around its first place.
class UIRandomMove : public Engine::Component {
public:
    Engine::Vec2 initPos, startPos, targetPos;
    float randomTime = 5;
    void Awake() override;
    void Update() override;
};

// The marker of an item a drag-out scroll view may drag.
class DragOutScrollViewItem : public Engine::Component {
public:
    int32_t dragOutId = 0;
    bool draggable = true;
};

// Rebuilds its rectangle's layout at once and gives its size (minimum or preferred per axis).
class ContentImmediate : public Engine::Component {
public:
    Engine::Vec2 GetPreferredSize();
};

namespace ContentSizeFitterExtends {
// `change` receives the object's new size whenever its rectangle changes size (one per object).
void CallBack(Engine::ContentSizeFitter* fitter, std::function<void(Engine::Vec2)> change);
}

// The vertical field of view that keeps a horizontal one on a screen of that aspect (w / h).
float VerticalFovForHorizontal(float horizontalDegrees, float aspect);

// The shared dialog frame's root ("Prefab/UIElements/DialogFrame"): its close button closes the
// screen it frames (as far as the screen lets it), or asks a box to close itself.
class DialogFrame : public Engine::Component {
public:
    void CloseDialog();
};

}  // namespace Varnok::Client
