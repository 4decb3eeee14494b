/*
 * Shows the game's hints, message boxes, tooltip and status overlays from objects held by the
 * client core. Hints and boxes are fresh clones that destroy themselves once finished or answered,
 * while the tooltip and overlays are single shared objects that get moved, shown and hidden. Box
 * handlers take their stored action out before destroying the box and run it afterwards, so an
 * action may open another popup. Pending hints share one counter, which spaces them out in time.
 */
#include "client/Popups.h"

#include <stdexcept>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/StandIns.h"
#include "client/UIManager.h"
#include "core/DebugInfo.h"
#include "platform/base/Format.h"
#include "platform/engine/Animation.h"
#include "units/CommonReward.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

// Hints created but not yet finished. ShowHint raises it and each hint's done callback lowers it,
// so that callback must run exactly once per hint.
int32_t showHintCnt = 0;
int32_t loadingCode = 0;
std::function<void(const std::shared_ptr<Base::CommonReward>&)> commonRewardRedirect;

Engine::GameObject* Layer(bool top) {
    UIManager& ui = UIManager::Instance();
    return top ? ui.topRoot : ui.canvasRoot;
}

// A fresh copy of the client core's named popup on a layer.
Engine::GameObject* CopyPopup(const std::string& name, bool top) {
    // A missing original is an error in the core's setup, so it throws instead of silently showing
    // nothing.
    Engine::GameObject* original = ClientCore::Instance().GetGameObject(name);
    if (!original) throw std::runtime_error("the client core holds no popup named \"" + name + "\"");
    Engine::GameObject* copy = E().Clone(original, Layer(top));
    copy->SetName(name);
    // Position and scale are reset because the clone now sits under a different parent.
    copy->localPosition = {0, 0, 0};
    copy->localScale = {1, 1, 1};
    // The original may be kept inactive, so the copy is switched on explicitly.
    copy->SetActive(true);
    return copy;
}

template <class T>
T* PopupComponent(Engine::GameObject* obj, const std::string& name) {
    auto* c = obj->GetComponent<T>();
    if (!c) throw std::runtime_error("the popup \"" + name + "\" carries no " + Engine::Demangle(typeid(T).name()));
    return c;
}

// The overlays are single objects moved onto the top layer and back.
void SetStatusOverlay(const char* name, int32_t status, bool isAds) {
    Engine::GameObject* obj = ClientCore::Instance().GetGameObject(name);
    if (!obj) throw std::runtime_error(std::string("the client core holds no overlay named \"") + name + "\"");
    auto* overlay = obj->GetComponent<StatusOverlay>();
    // Status 1 shows the overlay, 2 and 0 end it in different ways, and other values are ignored.
    // The object itself must exist, but its StatusOverlay component is optional.
    switch (status) {
        case 1:
            // The parent is set before stretching, because the stretch is relative to the parent.
            // Moving it to last sibling puts it in front of what is already on that layer.
            obj->SetParent(Layer(true));
            obj->rect.Stretch();
            obj->SetActive(true);
            obj->SetAsLastSibling();
            if (overlay) overlay->SetStatus(1);
            break;
        case 2:
            // StatusOverlay hides its own object on 2, so nothing else is needed here.
            if (overlay) overlay->SetStatus(2);
            break;
        case 0:
            // The ads overlay finishes through its own LoadAdsDone, whereas the network overlay is
            // simply switched off.
            if (isAds) {
                if (overlay) overlay->LoadAdsDone();
            } else {
                obj->SetActive(false);
            }
            break;
        default:
            break;
    }
}

}  // namespace

// ---- UIHint ----

void UIHint::Awake() {
    // A group assigned beforehand is kept. Alpha 0 keeps the hint invisible while it waits for its
    // turn.
    if (!group) group = gameObject()->GetOrAddComponent<Engine::CanvasGroup>();
    group->alpha = 0;
}

void UIHint::Init(const std::string& str, std::function<void()> moveDone, float delaySeconds) {
    if (showText) showText->SetText(str);
    moveDoneEvent = std::move(moveDone);
    delay = delaySeconds;
    startFlag = true;
}

// Counts the delay down and acts once, on the frame where it drops below zero; the negative value
// then blocks later frames. With a delay of 0.5 and frames of 0.2 it goes 0.3, 0.1, -0.1 and shows
// on the third frame.
void UIHint::Update() {
    if (!startFlag || delay < 0) return;
    delay -= E().time().deltaTime;
    if (delay >= 0) return;
    group->alpha = 1;
    // With a tween, the "Hint" animation is rewound and played from its start. Without one there
    // is nothing to wait for, so the hint finishes at once.
    if (gameObject()->GetComponentInChildren<Engine::Tween>()) {
        Engine::Tween::RewindById(gameObject(), "Hint");
        Engine::Tween::PlayById(gameObject(), "Hint");
    } else {
        MoveDone();
    }
}

// Covers a hint destroyed before MoveDone, for example with its parent, so the pending count still
// goes down. After a normal finish the event is already empty and nothing runs twice.
void UIHint::OnDestroy() {
    auto done = std::move(moveDoneEvent);
    moveDoneEvent = nullptr;
    if (done) done();
}

void UIHint::MoveDone() {
    // The event is emptied before the call, so the later OnDestroy finds nothing to run. The
    // explicit nullptr matters because a moved-from std::function has an unspecified state.
    auto done = std::move(moveDoneEvent);
    moveDoneEvent = nullptr;
    if (done) done();
    E().Destroy(gameObject());
}

// ---- boxes ----

void UIMessageBox::Init(const std::string& str, std::function<void()> todo) {
    if (content) content->SetText(str);
    _todo = std::move(todo);
}

// The action is moved to a local first, so it no longer depends on the box being destroyed.
void UIMessageBox::ClickClose() {
    auto todo = std::move(_todo);
    E().Destroy(gameObject());
    if (todo) todo();
}

void UIMessageBox::ClickReport() {
    GameHelper::ShowBugReportMessageBox("\r\n【bug报错】" + (content ? content->text() : std::string()));
}

// Taking the action by value moves it out of the box before Destroy. Whichever button is pressed,
// only that button's action runs, and an empty one just closes the box.
void UIConfirmMessageBox::Answer(std::function<void()> action) {
    E().Destroy(gameObject());
    if (action) action();
}
void UIConfirmMessageBox::ClickConfirm() { Answer(std::move(_todo)); }
void UIConfirmMessageBox::ClickConfirm2() { Answer(std::move(_todo2)); }
void UIConfirmMessageBox::ClickCancel() { Answer(std::move(_cancelTodo)); }

void InputBox::ClickConfirm() {
    auto todo = std::move(_confirmTodo);
    // The text is copied before Destroy, since the input field goes away with the box.
    const std::string text = inputField ? inputField->text() : std::string();
    E().Destroy(gameObject());
    if (todo) todo(text);
}

void InputBox::ClickCancel() {
    auto todo = std::move(_cancelTodo);
    E().Destroy(gameObject());
    if (todo) todo();
}

// ---- tooltip ----

void TooltipController::AssignTooltip(const std::string& tooltipString, Engine::GameObject* obj) {
    if (TooltipText) TooltipText->SetText(tooltipString);
    // Remembers which object asked for the tip, so that TryHideSelfTip can tell its owner later.
    showTooltipObj = obj;
    _isHovering = true;
}

void TooltipController::UnassignTooltip() {
    if (!_isHovering) return;
    if (TooltipText) TooltipText->SetText("NoTooltip");
    _isHovering = false;
}

void TooltipController::Start() {
    if (TooltipPanel) TooltipPanel->SetActive(true);
}

// Puts the panel's lower corner p away from the mouse, or flips it to the other side on an axis
// where it would pass the screen edge. With mouse (1800, 100), panel (300, 200), screen (1920,
// 1080) and p 10, x flips because 2100 > 1920, giving 1490, while y stays on the near side at 110.
Engine::Vec2 TooltipController::Placement(Engine::Vec2 mouse, Engine::Vec2 panel, Engine::Vec2 screen, float p) {
    const float x = mouse.x + (mouse.x + panel.x > screen.x ? -p - panel.x : p);
    const float y = mouse.y + (mouse.y + panel.y > screen.y ? -panel.y - p : p);
    return {x, y};
}

void TooltipController::Update() {
    // Visibility is matched to the hover state before the early return; otherwise the panel would
    // stay visible after hovering ends.
    if (TooltipPanel && TooltipPanel->activeSelf() != _isHovering) TooltipPanel->SetActive(_isHovering);
    if (!_isHovering || !TooltipPanel) return;
    Engine::Canvas* canvas = Engine::CanvasOf(*gameObject());
    const float scale = canvas ? canvas->scaleFactor : 1.0f;
    const Engine::Vec2 screen = E().backend().Renderer().OutputSize();
    // Size is scaled to the same pixels as the mouse and screen. The result is divided by the
    // scale again below, because anchoredPosition is in canvas units: at scale 2, pixel 1490
    // becomes 745.
    const Engine::Vec2 size = TooltipPanel->size() * scale;
    const Engine::Vec2 at = Placement(E().input().mousePosition, size, screen, PaddingFromMouse);
    // Anchors and pivot all at (0, 0) make anchoredPosition the offset between the parent's corner
    // and the panel's own corner, which is what Placement returns.
    TooltipPanel->rect.anchorMin = TooltipPanel->rect.anchorMax = {0, 0};
    TooltipPanel->rect.pivot = {0, 0};
    TooltipPanel->rect.anchoredPosition = at * (1 / scale);
}

void TooltipElement::OnPointerEnter(Engine::PointerEventData&) { GameHelper::ShowTip(TooltipText, gameObject()); }
void TooltipElement::OnPointerExit(Engine::PointerEventData&) { GameHelper::HideTip(); }
// An element that disappears under the pointer may get no exit event, so it takes its own tip down
// here. This is skipped while quitting.
void TooltipElement::OnDisable() {
    if (!isQuit) GameHelper::TryHideSelfTip(gameObject());
}
void TooltipElement::OnDestroy() {
    if (!isQuit) GameHelper::TryHideSelfTip(gameObject());
}

void StatusOverlay::SetStatus(int32_t s) {
    status = s;
    if (s == 2) gameObject()->SetActive(false);
}

}  // namespace Varnok::Client

namespace Varnok::Client::GameHelper {

int32_t ShowHintCount() { return showHintCnt; }

// The counter already includes this hint when the delay is worked out, so the first waits 0
// seconds, and one shown while two are pending waits (3 - 1) * 0.5 = 1 second.
void ShowHint(const std::string& str) {
    Engine::GameObject* obj = CopyPopup("Hint", false);
    ++showHintCnt;
    PopupComponent<UIHint>(obj, "Hint")->Init(str, [] { --showHintCnt; }, (showHintCnt - 1) * 0.5f);
}

void ShowMessageBox(const std::string& str, Action todo) {
    Engine::GameObject* obj = CopyPopup("MessageBox", true);
    PopupComponent<UIMessageBox>(obj, "MessageBox")->Init(str, std::move(todo));
}

void ShowConfirmMessageBox(const std::string& str, Action confirmTodo, Action cancelTodo) {
    Engine::GameObject* obj = CopyPopup("ConfirmMessageBox", true);
    auto* box = PopupComponent<UIConfirmMessageBox>(obj, "ConfirmMessageBox");
    if (box->content) box->content->SetText(str);
    // The two confirm variants clone the same popup, so the single-confirm form has to hide the
    // extra button.
    if (box->extraBtnRoot) box->extraBtnRoot->SetActive(false);
    box->_todo = std::move(confirmTodo);
    box->_cancelTodo = std::move(cancelTodo);
}

void ShowMultiConfirmMessageBox(const std::string& str, const std::string& confirm1Str, const std::string& confirm2Str,
                                Action confirmTodo1, Action confirmTodo2, Action cancelTodo) {
    Engine::GameObject* obj = CopyPopup("ConfirmMessageBox", true);
    auto* box = PopupComponent<UIConfirmMessageBox>(obj, "ConfirmMessageBox");
    if (box->content) box->content->SetText(str);
    if (box->confirm1Text) box->confirm1Text->SetText(confirm1Str);
    if (box->confirm2Text) box->confirm2Text->SetText(confirm2Str);
    // The second confirm button appears only when it has an action to run.
    if (box->extraBtnRoot) box->extraBtnRoot->SetActive(static_cast<bool>(confirmTodo2));
    box->_todo = std::move(confirmTodo1);
    box->_todo2 = std::move(confirmTodo2);
    box->_cancelTodo = std::move(cancelTodo);
}

void ShowBugReportMessageBox(const std::string& extraStr) {
    Engine::GameObject* obj = CopyPopup("ConfirmInputMessage", true);
    auto* box = PopupComponent<InputBox>(obj, "ConfirmInputMessage");
    if (box->titleText) box->titleText->SetText("请输入问题简要描述");
    // extraStr is captured by value because the box outlives this call. The typed text is logged
    // first, followed by the extra text.
    box->_confirmTodo = [extraStr](const std::string& text) { Base::DebugInfo::Error(text + extraStr); };
    box->_cancelTodo = nullptr;
}

void ShowErrorMessageBox(const std::string& str, Action todo) {
    Engine::GameObject* obj = CopyPopup("ErrorMessageBox", true);
    auto* box = PopupComponent<UIMessageBox>(obj, "ErrorMessageBox");
    box->Init(str, std::move(todo));
    if (box->content) box->content->gameObject()->rect.sizeDelta.x = 1600;
}

void ShowInputText(std::function<void(const std::string&)> inputTodo, int32_t limitCharacter, const std::string& title,
                   const std::string& initStr) {
    // The arguments are passed on as a plain sequence, so their order and types must match what
    // the input panel reads.
    UIManager::Instance().OpenPanel(UIPanelType::InputTextPanel, std::move(inputTodo), limitCharacter, title, initStr);
}

Engine::GameObject* ShowCommonReward(const std::shared_ptr<Base::CommonReward>& reward) {
    Engine::GameObject* obj = CopyPopup("CommonReward", true);
    PopupComponent<CommonRewardMessage>(obj, "CommonReward")->Init(reward, nullptr);
    return obj;
}

// Passing an empty function clears the redirect. CommonRewardRedirect returns a reference to this
// same variable, so a held reference sees later changes.
void RedirectCommonReward(std::function<void(const std::shared_ptr<Base::CommonReward>&)> redirect) {
    commonRewardRedirect = std::move(redirect);
}
const std::function<void(const std::shared_ptr<Base::CommonReward>&)>& CommonRewardRedirect() {
    return commonRewardRedirect;
}

void ShowUseCardResult(int32_t result) {
    static const char* const kTexts[] = {"",         "战斗已结束", "没有这张卡", "不满足释放条件", "目标错误",
                                         "物品不足", "BP不足",     "行动力不足", "角色无法行动"};
    // The code is the index into the table, so 5 shows "物品不足". 0 and codes outside 1 to 8 show
    // nothing, and the check also keeps the lookup within the array.
    if (result >= 1 && result <= 8) ShowHint(kTexts[result]);
}

// All elements share the one tooltip, so a new call replaces the text and the owner of the tip
// already showing.
void ShowTip(const std::string& str, Engine::GameObject* obj) {
    Engine::GameObject* tip = ClientCore::Instance().GetGameObject("Tooltip");
    if (!tip) throw std::runtime_error("the client core holds no \"Tooltip\"");
    tip->SetParent(Layer(true));
    tip->localScale = {1, 1, 1};
    tip->SetActive(true);
    tip->SetAsLastSibling();
    if (auto* controller = tip->GetComponent<TooltipController>()) controller->AssignTooltip(str, obj);
}

void HideTip() {
    // TryInstance is used because elements can call this while the client is shutting down;
    // without a core or tooltip there is nothing to hide.
    ClientCore* core = ClientCore::TryInstance();
    Engine::GameObject* tip = core ? core->GetGameObject("Tooltip") : nullptr;
    if (!tip) return;
    // The tooltip goes back under the core, so it is not left on the UI's top layer while unused.
    tip->SetParent(core->gameObject());
    tip->SetActive(false);
    if (auto* controller = tip->GetComponent<TooltipController>()) controller->UnassignTooltip();
}

void TryHideSelfTip(Engine::GameObject* obj) {
    ClientCore* core = ClientCore::TryInstance();
    Engine::GameObject* tip = core ? core->GetGameObject("Tooltip") : nullptr;
    if (!tip) return;
    auto* controller = tip->GetComponent<TooltipController>();
    // Hides only a tip this object still owns. If A showed a tip and B then replaced it, disabling
    // A leaves B's tip in place.
    if (controller && controller->isHovering() && controller->showTooltipObj == obj) HideTip();
}

// The flag makes status 0 end through LoadAdsDone for ads, while the network overlay is hidden
// directly.
void SetAdsStatus(int32_t status) { SetStatusOverlay("AdsStatus", status, true); }
void SetNetStatus(int32_t status) { SetStatusOverlay("NetStatus", status, false); }
void SetLoadingAdsCode(int32_t code) { loadingCode = code; }
int32_t LoadingAdsCode() { return loadingCode; }

}  // namespace Varnok::Client::GameHelper
