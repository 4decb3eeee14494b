// The popups that are not screens: the hint toast, the message and error boxes, the confirm box,
// the bug-report input box, and the tooltip that follows the pointer. Each box is a fresh copy of
// a named object of the client core, placed on a canvas layer, that destroys itself when answered.
#pragma once

#include <functional>
#include <string>

#include "client/SceneSingleton.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

class UIHint : public Engine::Component {
public:
    Engine::Text* showText = nullptr;
    Engine::CanvasGroup* group = nullptr;
    std::function<void()> moveDoneEvent;
    float delay = 0;
    bool startFlag = false;
    void Awake() override;
    void Init(const std::string& str, std::function<void()> moveDone, float delaySeconds);
    void Update() override;
    // The end of the toast's animation.
    void MoveDone();
    // A toast that goes before its end (its canvas went) still counts itself out.
    void OnDestroy() override;
};

class UIMessageBox : public Engine::Component {
public:
    Engine::Text* content = nullptr;
    std::function<void()> _todo;
    void Init(const std::string& str, std::function<void()> todo);
    void ClickClose();
    // The error box's report button.
    void ClickReport();
};

class UIConfirmMessageBox : public Engine::Component {
public:
    Engine::Text* content = nullptr;
    Engine::Text* confirm1Text = nullptr;
    Engine::Text* confirm2Text = nullptr;
    Engine::GameObject* extraBtnRoot = nullptr;
    std::function<void()> _todo, _cancelTodo, _todo2;
    void ClickConfirm();
    void ClickConfirm2();
    void ClickCancel();

private:
    void Answer(std::function<void()> action);
};

class InputBox : public Engine::Component {
public:
    Engine::Text* titleText = nullptr;
    Engine::InputField* inputField = nullptr;
    std::function<void(const std::string&)> _confirmTodo;
    std::function<void()> _cancelTodo;
    void ClickConfirm();
    void ClickCancel();
};

class TooltipController : public SceneSingleton<TooltipController> {
public:
    Engine::GameObject* TooltipPanel = nullptr;
    Engine::Text* TooltipText = nullptr;
    float PaddingFromMouse = 12;
    Engine::GameObject* showTooltipObj = nullptr;
    bool isHovering() const { return _isHovering; }
    void AssignTooltip(const std::string& tooltipString, Engine::GameObject* obj);
    void UnassignTooltip();
    void Start() override;
    void Update() override;
    // Where the tip goes for a pointer position (pixels): right of and above it, flipped where it
    // would leave the screen.
    static Engine::Vec2 Placement(Engine::Vec2 mouse, Engine::Vec2 panelSize, Engine::Vec2 screen, float padding);

private:
    bool _isHovering = false;
};

class TooltipElement : public Engine::Component, public Engine::IPointerEnterHandler, public Engine::IPointerExitHandler {
public:
    std::string TooltipText;
    bool isQuit = false;
    void OnPointerEnter(Engine::PointerEventData&) override;
    void OnPointerExit(Engine::PointerEventData&) override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { isQuit = true; }
};

// The two full-screen waiting overlays ("AdsStatus", "NetStatus"): the status texts the client
// core's screens set; their own behaviour is built with the adverts and the web client.
class StatusOverlay : public Engine::Component {
public:
    Engine::Text* statusText = nullptr;
    int32_t status = 0;
    virtual void SetStatus(int32_t s);
    virtual void LoadAdsDone() {}
};

}  // namespace Varnok::Client
