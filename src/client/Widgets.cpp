/*
 * Connects layout objects to the screens that drive them. Several components collect children or
 * hook up buttons when they wake or are set up, then turn clicks and toggles into the callbacks a
 * screen has set; a callback left unset is skipped. The state switcher and the tab group work with
 * positions in the order their objects were collected, so reordering a layout changes what an
 * index means.
 */
#include "client/Widgets.h"

#include "client/UIPanel.h"
#include "platform/engine/Registry.h"

#include <algorithm>
#include <cmath>

#include "core/DebugInfo.h"
#include "core/Random.h"

namespace Varnok::Client {

void UISelect::Init() {
    // The child list is taken once; children added later are not switched unless isInit is cleared
    // first.
    if (isInit) return;
    isInit = true;
    objs.clear();
    for (const auto& child : gameObject()->children()) objs.push_back(child.get());
}

void UISelect::SetSelectIdx(int32_t index) {
    // A screen may select before this component has woken, so the child list is made sure of here.
    Init();
    mSelectIdx = index;
    for (std::size_t i = 0; i < objs.size(); ++i) {
        const auto at = static_cast<int32_t>(i);
        // With three children, index 1 shows the second alone, or the first two with isMulti; -1
        // hides them all.
        objs[i]->SetActive(isMulti ? at <= index : at == index);
    }
}

void UITabRoot::Awake() {
    group_ = gameObject()->GetOrAddComponent<Engine::ToggleGroup>();
    toggles.clear();
    gameObject()->GetComponentsInChildren<Engine::Toggle>(toggles, true);
    for (Engine::Toggle* t : toggles) {
        t->SetGroup(group_);
        // Set without notifying, so clearing the tabs at wake-up reports no index.
        t->SetIsOnWithoutNotify(false);
        t->onValueChanged.bindings.clear();
        t->onValueChanged.RemoveAllListeners();
        t->onValueChanged.AddListener([this](bool on) { Reported(on); });
    }
}

void UITabRoot::Reported(bool on) {
    // A toggle going off reports too; that half of a tab change is dropped, so a switch yields one
    // index.
    if (!on || !indexChangedEvent) return;
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]->isOn()) {
            indexChangedEvent(static_cast<int32_t>(i));
            return;
        }
}

void UITabRoot::SetActiveIndex(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= toggles.size()) return;
    toggles[static_cast<std::size_t>(index)]->SetIsOn(true);
}

void ColorGroup::Awake() {
    graphics.clear();
    gameObject()->GetComponentsInChildren<Engine::Graphic>(graphics, true);
}

void ColorGroup::SetColor(Engine::Color color) {
    for (auto* g : graphics) g->color = color;
}

void SelectChangableType::Init(std::vector<std::string> labels, std::vector<int32_t> idList, int32_t selectedId) {
    // Searched before idList is moved away below. Ids {10, 20, 30} with 20 selected give 1; an
    // unknown id gives 0 and a repeated one its last place.
    selectedIdx = 0;
    for (std::size_t i = 0; i < idList.size(); ++i)
        if (idList[i] == selectedId) selectedIdx = static_cast<int32_t>(i);
    contents = std::move(labels);
    ids = std::move(idList);
    if (left) left->GetOrAddComponent<Engine::Button>()->onClick.AddListener([this] { ClickLeft(); });
    if (right) right->GetOrAddComponent<Engine::Button>()->onClick.AddListener([this] { ClickRight(); });
    Redraw();
}

void SelectChangableType::ClickLeft() {
    if (selectedIdx <= 0) return;
    --selectedIdx;
    // The callback gets the position, not the id; selectedID() already answers for the new choice.
    if (idChangeEvent) idChangeEvent(selectedIdx);
    Redraw();
}

void SelectChangableType::ClickRight() {
    // The size is cast to signed first, so an empty list gives a bound of -1 and the click is
    // ignored, where an unsigned size would wrap to a huge bound.
    if (selectedIdx >= static_cast<int32_t>(contents.size()) - 1) return;
    ++selectedIdx;
    if (idChangeEvent) idChangeEvent(selectedIdx);
    Redraw();
}

void SelectChangableType::Redraw() {
    if (contentTxt && selectedIdx >= 0 && static_cast<std::size_t>(selectedIdx) < contents.size())
        contentTxt->SetText(contents[static_cast<std::size_t>(selectedIdx)]);
}

void UICloseMask::Awake() {
    if (!mask) return;
    if (!mask->GetComponent<Engine::Graphic>()) mask->AddComponent<Engine::EmptyGraphic>();
    mask->GetOrAddComponent<Engine::Button>()->onClick.AddListener([this] { HiddenSelf(); });
}

void ClickHelper::OnPointerClick(Engine::PointerEventData& data) {
    if (clickEvent) clickEvent(data.position);
    if (!passClick) return;
    auto& engine = Engine::Engine::Get();
    for (Engine::GameObject* hit : Engine::RaycastAll(engine, engine.input().mousePosition)) {
        if (!hit) {
            Base::DebugInfo::Log("拦截者:");
            return;
        }
        Base::DebugInfo::Log("select 拦截者: " + hit->name() + "__ 对象:" + hit->name());
        if (hit == gameObject()) continue;
        if (Engine::GameObject* handler = Engine::HandlerAbove<Engine::IPointerClickHandler>(hit)) {
            // A hit on a child can lead back up to this same object; passing it the click would
            // call this method again without end.
            if (handler == gameObject()) continue;
            Engine::PointerEventData pass = data;
            Engine::ExecuteHandlers<Engine::IPointerClickHandler>(handler, "passed click",
                                                                  [&](Engine::IPointerClickHandler& h) { h.OnPointerClick(pass); });
            Base::DebugInfo::Log("Execute:" + handler->name());
            return;
        }
    }
}

void UIRandomMove::Awake() {
    initPos = startPos = gameObject()->rect.anchoredPosition;
    targetPos = {};
}

void UIRandomMove::Update() {
    randomTime += Engine::Engine::Get().time().deltaTime;
    const float p = std::min(randomTime / 5, 1.0f);
    gameObject()->rect.anchoredPosition = startPos + (targetPos - startPos) * p;
    if (randomTime >= 5) {
        using Base::Utils::RandomTool;
        auto& shown = RandomTool::Shown();
        const float x = 100 * static_cast<float>(shown.NextUnit()) - 50;
        const float y = 100 * static_cast<float>(shown.NextUnit()) - 50;
        // Measured from the first place rather than the current one, so the wandering stays within
        // 50 units of it on each axis.
        targetPos = initPos + Engine::Vec2{x, y};
        startPos = gameObject()->rect.anchoredPosition;
        randomTime = 0;
    }
}

Engine::Vec2 ContentImmediate::GetPreferredSize() {
    Engine::RebuildLayout(*gameObject());
    return Engine::PreferredSize(*gameObject());
}

void ContentSizeFitterExtends::CallBack(Engine::ContentSizeFitter* fitter, std::function<void(Engine::Vec2)> change) {
    if (!fitter) return;
    auto* notifier = fitter->gameObject()->GetOrAddComponent<Engine::SizeChangeNotifier>();
    notifier->sizeChanged.RemoveAllListeners();
    notifier->sizeChanged.AddListener(std::move(change));
}

float VerticalFovForHorizontal(float horizontalDegrees, float aspect) {
    // Works on half angles: 90 degrees across at aspect 16/9 gives tan 45 = 1, divided by 1.78 is
    // 0.5625, and twice its arctangent is about 58.7 degrees.
    return 2 * std::atan(std::tan(horizontalDegrees * 0.017453292f / 2) / aspect) * 57.29578f;
}

void DialogFrame::CloseDialog() {
    if (auto* panel = gameObject()->GetComponent<UIPanel>()) panel->ClosePanelWithCheck();
    else Engine::Registry::SendMessage(*gameObject(), "ClickClose");
}

}  // namespace Varnok::Client
