// The screen framework's parts: UIPanel (base of every screen), UIPanelItem and SubPanel (parts of
// a screen), UIProcess (a progress bar) and UIAnimationReceiver (an authored animation's end).
//
// A screen subscribes to the event bus through AddListener, in AddListeners, which runs at every
// show; every subscription ends when the screen closes. Showing a screen that is already open
// first drops its subscriptions, so each handler still runs once per event.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/ElementRefs.h"
#include "client/SceneSingleton.h"
#include "platform/engine/Event.h"

namespace Varnok::Client {

// The arguments a screen is opened with, read by index.
using PanelArgs = std::vector<std::any>;

class UIPanel : public BaseUIItem {
public:
    std::any ExtraParam;
    std::string panelName;
    std::string bgmName;
    std::function<void()> afterCloseEvent;

    virtual void OnOpen() {}
    virtual void AddListeners() {}
    virtual bool CanClose() { return true; }
    virtual void OnClose() {}

    void SetPanelName(const std::string& name) { panelName = name; }
    void SetExtraParam(std::any obj) { ExtraParam = std::move(obj); }

    // Once, when the screen is made: the "Prefabs" child (item templates) is hidden and the
    // "DragRoot" child undoes the canvas's scale.
    void InitRedraw();
    void ShowPanel();
    bool IsOpen() const;

    // What the screen was opened with, untyped: none when there are no arguments or the index is
    // past them; a single object that is not an argument list answers every index. A described
    // screen reads its typed `args` instead (client/ScreenRegistry.h).
    std::any GetExtraParamByIndex(std::size_t index) const;

    void AddListener(Base::EEvent id, Base::MsgManager::Callback handler, int32_t cnt = -1);
    const std::vector<int32_t>& listerLst() const { return listeners_.ids(); }
    void PlayBGM(const std::string& bgm);

    void ClosePanel();
    void ClosePanelWithCheck();
    // Closed, dropped from the screen cache and destroyed.
    void CleanPanel();
    static void DisableUnUsedListGameObject(const std::vector<Engine::GameObject*>& listObjs, std::size_t index);
    Engine::GameObject* CloneObject(Engine::GameObject* obj);

    void OnDestroy() override { listeners_.Clean(this); }

private:
    ListenerBook listeners_;
};

// A part of a screen; its subscriptions go through the screen and end with it.
class UIPanelItem : public Engine::Component {
public:
    UIPanel* hangPanel = nullptr;
    void Init(UIPanel* panel) {
        hangPanel = panel;
        RegisterEvent();
    }
    virtual void RegisterEvent() {}
    virtual void Refresh() {}
    void AddListener(Base::EEvent id, Base::MsgManager::Callback handler, int32_t cnt = -1) {
        if (hangPanel) hangPanel->AddListener(id, std::move(handler), cnt);
    }
};

class SubPanel : public BaseUIItem {
public:
    UIPanel* rootPanel = nullptr;
};

class UIProcess : public Engine::Component {
public:
    Engine::Text* curText = nullptr;
    Engine::Slider* curBar = nullptr;
    bool onlyCurValue = false;
    float curValue = 0;
    float maxValue = 0;
    void Awake() override;
    void UpdateBar(float cur, float max);
    virtual void UpdateValue() {}
};

class UIAnimationReceiver : public Engine::Component {
public:
    Engine::Event<> AnimationDoneEvent;
    void UIAnimationDone() {
        if (!AnimationDoneEvent.Empty()) AnimationDoneEvent.Invoke();
    }
};

// What a screen that is not built yet shows: its name and that it is not there yet.
class StandInPanel : public UIPanel {
public:
    Engine::Text* title = nullptr;
    Engine::Text* note = nullptr;
    void ClickClose() { ClosePanel(); }
    void Awake() override;
};

}  // namespace Varnok::Client
