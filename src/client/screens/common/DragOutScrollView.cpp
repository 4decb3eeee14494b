/*
 * Decides for each drag whether it scrolls the list or lifts an entry out of it. OnBeginDrag finds
 * the entry pressed, OnDrag stays undetermined until direction and distance settle the matter, and
 * OnEndDrag tells the listeners and removes the copy. Once a drag counts as scrolling or as
 * lifting, it stays so until it ends.
 */
#include "client/screens/common/DragOutScrollView.h"

#include <cmath>

#include "client/ScreenRegistry.h"
#include "client/Widgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/UiExtras.h"

namespace Varnok::Client {

void DragOutScrollView::Awake() {
    if (!scrollRect) scrollRect = gameObject()->GetComponent<Engine::ScrollRect>();
    // Without a scroll rect the list counts as vertical. The axes hold the two directions across
    // the list, left and right for a vertical one, with the negative side first; OnDrag picks by
    // that order.
    isVertical = !scrollRect || scrollRect->vertical;
    if (isVertical) axisArray = {Engine::Vec2{-1, 0}, Engine::Vec2{1, 0}};
    else axisArray = {Engine::Vec2{0, -1}, Engine::Vec2{0, 1}};
}

void DragOutScrollView::OnBeginDrag(Engine::PointerEventData& e) {
    if (!EnableFlag) return;
    curDragObj = nullptr;
    curDragOutId = -1;
    dragMode = DragMode::None;
    Engine::GameObject* content = scrollRect ? scrollRect->content : nullptr;
    if (!content) return;
    for (const auto& child : content->children()) {
        // Tested at the press position, since the pointer may have left the entry by the time the
        // drag is recognised. The first active child under it wins. One that is not draggable
        // leaves the mode at None, so the end listeners are not called for it.
        if (!child->activeInHierarchy() || !Engine::ContainsScreenPoint(*child, e.pressPosition)) continue;
        auto* item = child->GetComponent<DragOutScrollViewItem>();
        curDragObj = child.get();
        curDragOutId = item ? item->dragOutId : -1;
        dragMode = item && item->draggable ? DragMode::Undetermined : DragMode::None;
        return;
    }
}

void DragOutScrollView::OnDrag(Engine::PointerEventData& e) {
    if (!EnableFlag || dragMode == DragMode::None) return;
    if (dragMode == DragMode::Undetermined) {
        const Engine::Vec2 delta = e.position - e.pressPosition;
        const float cross = isVertical ? delta.x : delta.y;
        // No movement across the list means scrolling. Returning here also keeps the length below
        // above zero for the division.
        if (cross == 0) {
            dragMode = DragMode::ScrollView;
            return;
        }
        const Engine::Vec2 axis = axisArray[cross < 0 ? 0 : 1];
        const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        const float cosine = (delta.x * axis.x + delta.y * axis.y) / length;
        // The cosine is clamped because rounding can push it just past 1, where acos gives no
        // number; the factor turns radians into degrees. With the default thresholds in a vertical
        // list, a move of (30, 10) is about 18 degrees off and 32 long, so it lifts; (10, 30) is
        // about 72 degrees off and scrolls.
        const float angle = std::acos(std::fmax(-1.f, std::fmin(1.f, cosine))) * 57.29578f;
        if (angle > thresholdAngle) {
            dragMode = DragMode::ScrollView;
            return;
        }
        // Still too short to lift, so the mode stays undetermined and the next move is judged
        // afresh from the press position.
        if (length * length < thresholdDistance * thresholdDistance) return;
        dragMode = DragMode::DragOut;
        // Keeps the list from scrolling under the lifted copy; OnEndDrag switches it on again.
        if (scrollRect) scrollRect->SetEnabled(false);
        Engine::GameObject* layer = suspensionLayer ? suspensionLayer : gameObject();
        suspensionObj = Engine::Engine::Get().Clone(curDragObj, layer);
        suspensionObj->SetName(curDragObj->name());
        // The copy never catches the pointer: the drop is judged where the pointer is.
        suspensionObj->GetOrAddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
        suspensionObj->rect.anchorMin = suspensionObj->rect.anchorMax = {0.5f, 0.5f};
        suspensionObj->rect.sizeDelta = curDragObj->rect.sizeDelta;
        // Loops over a copy of the listeners, so one of them may add or remove listeners during
        // the call.
        for (const auto& start : std::vector<StartAction>(dragOutStartEvent))
            if (start) start(suspensionObj, curDragObj);
        suspensionObj->rect.anchoredPosition = {0, 0};
    }
    if (dragMode == DragMode::DragOut) FollowPointer(e.position);
}

void DragOutScrollView::OnEndDrag(Engine::PointerEventData& e) {
    if (!EnableFlag || dragMode == DragMode::None) return;
    if (scrollRect) scrollRect->SetEnabled(true);
    dragMode = DragMode::Undetermined;
    // Listeners run before the copy is destroyed and can still read it. After a drag that did not
    // lift an entry they get a null copy.
    for (const auto& end : std::vector<EndAction>(dragEndEvent))
        if (end) end(suspensionObj, e);
    if (suspensionObj) Engine::Engine::Get().Destroy(suspensionObj);
    suspensionObj = nullptr;
    curDragOutId = -1;
}

void DragOutScrollView::OnDestroy() {
    dragOutStartEvent.clear();
    dragEndEvent.clear();
}

void DragOutScrollView::FollowPointer(Engine::Vec2 screenPoint) {
    Engine::Vec2 local;
    if (suspensionObj && suspensionObj->parent() && Engine::ScreenPointToLocalPoint(*suspensionObj->parent(), screenPoint, local))
        suspensionObj->rect.anchoredPosition = local;
}

VARNOK_CLASSES(DragOutScrollView) {
    Engine::Registry::Register<DragOutScrollView>("DragOutScrollView")
        .Field("scrollRect", &DragOutScrollView::scrollRect)
        .Field("thresholdAngle", &DragOutScrollView::thresholdAngle)
        .Field("thresholdDistance", &DragOutScrollView::thresholdDistance)
        .Field("suspensionLayer", &DragOutScrollView::suspensionLayer);
}

}  // namespace Varnok::Client
