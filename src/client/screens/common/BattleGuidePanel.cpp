#include "client/screens/common/BattleGuidePanel.h"

#include <algorithm>

#include "client/ScreenRegistry.h"
#include "client/screens/common/GuideBase.h"
#include "core/DebugInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/UiExtras.h"

namespace Varnok::Client {

void BattleGuidePanel::OnOpen() {
    shownTarget_ = args.target;
    mask->SetTarget(args.target);
    text->SetText(args.hint);
    hintRoot->SetActive(!args.hint.empty());
    if (args.hint.empty()) return;
    Engine::Engine::Get().LayoutNow();
    PlaceHint();
}

// Above the target by half its height and the gap, or below it where there is no room above; the
// box stands on that point (or hangs from it), so it never covers the target; kept inside the
// screen sideways.
void BattleGuidePanel::PlaceHint() {
    const Engine::Rect screen = gameObject()->worldRect();
    const Engine::Rect hole = mask->Hole();
    const Engine::Vec2 size = hintRoot->size();
    Engine::Vec2 at = shownTarget_ ? Engine::Vec2{hole.x + hole.w * 0.5f, hole.y + hole.h * 0.5f}
                                   : Engine::Vec2{screen.x + screen.w * 0.5f, screen.y + screen.h * 0.5f};
    float offset = shownTarget_ ? hole.h * 0.5f + kHintGap : 0;
    if (at.y + offset > screen.yMax()) offset = -offset;
    at.y += offset;
    const float half = std::min(size.x * 0.5f, screen.w * 0.5f);
    at.x = std::clamp(at.x, screen.x + half, screen.xMax() - half);
    hintRoot->rect.anchorMin = hintRoot->rect.anchorMax = {0, 0};
    hintRoot->rect.pivot = {0.5f, offset > 0 ? 0.0f : offset < 0 ? 1.0f : 0.5f};
    hintRoot->rect.anchoredPosition = {at.x - screen.x, at.y - screen.y};
}

void BattleGuidePanel::Update() {
    if (!shownTarget_) return;
    // An element that went away (its row redrawn, its unit gone) can no longer be clicked.
    if (!mask->target() || !mask->target()->activeInHierarchy()) {
        Base::DebugInfo::Log("The guide's element went away; the story goes on");
        Continue();
        return;
    }
    if (hintRoot->activeSelf()) PlaceHint();
}

void BattleGuidePanel::ClickTargetEvent() {
    if (IsOpen() && shownTarget_) Continue();
}

void BattleGuidePanel::ClickMask() {
    if (IsOpen() && !shownTarget_) Continue();
}

void BattleGuidePanel::Continue() {
    shownTarget_ = nullptr;
    mask->SetTarget(nullptr);
    ClosePanel();
    GuideBase::EndGuide();
}

VARNOK_SCREEN(BattleGuidePanel) {
    screen.Arg("target", &BattleGuidePanel::Args::target)
        .Arg("hint", &BattleGuidePanel::Args::hint)
        .Field("text", &BattleGuidePanel::text).Required()
        .Field("hintRoot", &BattleGuidePanel::hintRoot).Required()
        .Field("mask", &BattleGuidePanel::mask).Required()
        .Bind("ClickTargetEvent", &BattleGuidePanel::ClickTargetEvent)
        .Bind("ClickMask", &BattleGuidePanel::ClickMask)
        // Over a new game nothing is there to point at: the hint alone, a click anywhere goes on.
        .Preview([] { return PanelArgs{static_cast<Engine::GameObject*>(nullptr), std::string("点击继续")}; });
}

}  // namespace Varnok::Client
