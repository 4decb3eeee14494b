/*
 * Lets a unit row be dragged as a floating copy. Each row forwards its pointer events to the
 * shared root, which makes the copy on press, moves it with the pointer, reports the release
 * position and then destroys it. One drag runs at a time, guarded by isDraging.
 */
#include "client/screens/common/DragRootComponent.h"

#include "client/ScreenRegistry.h"
#include "client/UIDrag.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/UiExtras.h"

namespace Varnok::Client {

void DragRootComponent::SelectTargetStart(const Engine::PointerEventData& e, Engine::GameObject* row) {
    // A press during a running drag is ignored, so the copy and the row reported at the start stay
    // the same until that drag ends.
    if (isDraging || !row) return;
    isDraging = true;
    if (!draggingItem) {
        draggingItem = Engine::Engine::Get().Clone(row, gameObject());
        draggingItem->SetName("DraggingItem");
        // The copy never catches the pointer: the release and the click belong to the row pressed.
        draggingItem->GetOrAddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
        draggingItem->rect.anchorMin = draggingItem->rect.anchorMax = {0.5f, 0.5f};
        draggingItem->rect.pivot = {0.5f, 0.5f};
        draggingItem->rect.sizeDelta = row->rect.sizeDelta;
        // A copy carries the row's layout, not what was drawn into it at run time.
        auto* shown = row->GetComponent<SimpleUnitInfo>();
        if (auto* copy = draggingItem->GetComponent<SimpleUnitInfo>(); copy && shown) copy->DrawToDo(shown->data);
    }
    PlaceCopy(e.position);
    draggingItem->SetActive(true);
    if (auto start = DragStartEvent) start(row);
}

void DragRootComponent::SelectTargetDrag(const Engine::PointerEventData& e) {
    if (!isDraging) return;
    // If the copy is gone in mid-drag, the drag ends here as if released, so isDraging does not
    // stay set and block the next press.
    if (!draggingItem) {
        SelectTargetEnd(e);
        return;
    }
    PlaceCopy(e.position);
}

void DragRootComponent::SelectTargetEnd(const Engine::PointerEventData& e) {
    if (!isDraging) return;
    // Called while isDraging is still set, so a drag started from inside the listener is refused.
    // A press and release without movement arrives here too.
    if (auto end = DragEndEvent) end(e.position);
    DropCopy();
}

// Ends the drag without telling DragEndEvent, and does no harm when no drag is running.
void DragRootComponent::DropCopy() {
    if (draggingItem) Engine::Engine::Get().Destroy(draggingItem);
    draggingItem = nullptr;
    isDraging = false;
}

void DragRootComponent::PlaceCopy(Engine::Vec2 screenPoint) {
    // The point is converted into this object's space because the copy is its child. If the
    // conversion fails, the copy stays where it was.
    Engine::Vec2 local;
    if (draggingItem && Engine::ScreenPointToLocalPoint(*gameObject(), screenPoint, local))
        draggingItem->rect.anchoredPosition = local;
}

// Wires the row once; later calls return at the first line. The handlers read _panel when an event
// arrives, so it may be set after Init, and without one the events are ignored. Other buttons than
// the left do nothing.
void DragSimpleUnitInfo::Init() {
    if (_drag) return;
    _drag = gameObject()->GetOrAddComponent<UIDrag>();
    _drag->PointerDownEvent = [this](UIDrag*, Engine::PointerEventData& e) {
        if (_panel && e.IsLeft()) _panel->SelectTargetStart(e, gameObject());
    };
    _drag->PointerUpEvent = [this](UIDrag*, Engine::PointerEventData& e) {
        if (_panel && e.IsLeft()) _panel->SelectTargetEnd(e);
    };
    _drag->DragEvent = [this](UIDrag*, Engine::PointerEventData& e) {
        if (_panel && e.IsLeft()) _panel->SelectTargetDrag(e);
    };
}

VARNOK_CLASSES(DragRootComponent) {
    Engine::Registry::Register<DragRootComponent>("DragRootComponent");
    Engine::Registry::Register<DragSimpleUnitInfo>("DragSimpleUnitInfo", "SimpleUnitInfo");
}

}  // namespace Varnok::Client
