/*
 * Carries a screen through opening and closing, and fills the progress bar widget. UIManager calls
 * InitRedraw once when it makes a screen and ShowPanel at each open; ClosePanel undoes what
 * opening set up, then goes back to UIManager to hide the object. Message listeners are held only
 * between a completed open and the next close.
 */
#include "client/UIPanel.h"

#include <cmath>

#include "client/Resources.h"
#include "client/UIManager.h"
#include "platform/base/Format.h"

namespace Varnok::Client {

void UIPanel::InitRedraw() {
    Engine::GameObject* self = gameObject();
    if (auto* prefabs = self->Find("Prefabs")) prefabs->SetActive(false);
    if (auto* dragRoot = self->Find("DragRoot")) {
        // Cancels the canvas scale, so DragRoot's children work in unscaled units: a factor of 2
        // gives a local scale of 0.5. A factor of zero falls back to 1 to avoid dividing by it.
        Engine::Vec2 s{1, 1};
        if (auto* canvas = Engine::CanvasOf(*self)) s = {canvas->scaleFactor, canvas->scaleFactor};
        dragRoot->localScale = {s.x != 0 ? 1 / s.x : 1, s.y != 0 ? 1 / s.y : 1, 1};
    }
}

void UIPanel::ShowPanel() {
    Engine::GameObject* self = gameObject();
    // A screen shown again while open subscribes afresh, never twice.
    listeners_.Clean(this);
    self->SetActive(true);
    self->SetAsLastSibling();
    OnOpen();
    // A screen that closed itself while opening hears nothing afterwards.
    if (!IsOpen()) return;
    AddListeners();
}

bool UIPanel::IsOpen() const { return gameObject() && gameObject()->activeSelf() && !gameObject()->IsDestroyed(); }

// Arguments that are not a PanelArgs list count as one object, returned whatever the index. An
// index past the end of a list gives an empty value.
std::any UIPanel::GetExtraParamByIndex(std::size_t index) const {
    if (!ExtraParam.has_value()) return {};
    if (const auto* list = std::any_cast<PanelArgs>(&ExtraParam)) return index < list->size() ? (*list)[index] : std::any();
    return ExtraParam;
}

void UIPanel::AddListener(Base::EEvent id, Base::MsgManager::Callback handler, int32_t cnt) {
    listeners_.Add(this, id, std::move(handler), cnt);
}

void UIPanel::PlayBGM(const std::string& bgm) {
    bgmName = bgm;
    AudioManager::Instance().PlayBGM(bgm);
}

// OnClose runs first, while the screen is still active and listening. There is no check for a
// screen that is already closed, so OnClose must bear being run again.
void UIPanel::ClosePanel() {
    OnClose();
    if (!bgmName.empty()) {
        const std::string name = bgmName;
        bgmName.clear();
        AudioManager::Instance().StopBGM(name);
    }
    listeners_.Clean(this);
    UIManager::Instance().ClosePanel(*this);
    // Moved out before it runs, so it fires once and may itself open the screen again or set a new
    // follow-up action.
    auto after = std::move(afterCloseEvent);
    afterCloseEvent = nullptr;
    if (after) after();
}

void UIPanel::ClosePanelWithCheck() {
    if (CanClose()) ClosePanel();
}

void UIPanel::CleanPanel() { UIManager::Instance().ClearPanel(panelName); }

void UIPanel::DisableUnUsedListGameObject(const std::vector<Engine::GameObject*>& listObjs, std::size_t index) {
    for (std::size_t i = index; i < listObjs.size(); ++i) listObjs[i]->SetActive(false);
}

// The copy goes under the same parent and takes the original's name, so a lookup by name under
// that parent can meet either.
Engine::GameObject* UIPanel::CloneObject(Engine::GameObject* obj) {
    Engine::GameObject* copy = Engine::Engine::Get().Clone(obj, obj->parent());
    copy->SetName(obj->name());
    return copy;
}

void UIProcess::Awake() {
    if (curBar) curBar->interactable = false;
}

// The pair of numbers is cut to whole ones while the bar keeps the fraction: 7.9 of 10 reads
// "7/10" with the bar at 0.79. A max of zero shows an empty bar.
void UIProcess::UpdateBar(float cur, float max) {
    curValue = cur;
    maxValue = max;
    if (curText) {
        curText->SetText(onlyCurValue ? Common::ToText(cur)
                                      : Common::ToText(static_cast<int32_t>(std::trunc(cur))) + "/" +
                                            Common::ToText(static_cast<int32_t>(std::trunc(max))));
    }
    if (curBar) curBar->SetValue(max != 0 ? cur / max : 0);
}

void StandInPanel::Awake() {
    UIPanel::Awake();
}

}  // namespace Varnok::Client
