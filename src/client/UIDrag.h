// A pointer relay: an element's press, release and drag (its start, each move and its end) handed
// with the pointer to whoever set the actions. Lists, the card hand and the home base's town drag
// hang their own handling on it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

class UIDrag : public Engine::Component,
               public Engine::IPointerDownHandler,
               public Engine::IPointerUpHandler,
               public Engine::IBeginDragHandler,
               public Engine::IDragHandler,
               public Engine::IEndDragHandler {
public:
    using Action = std::function<void(UIDrag*, Engine::PointerEventData&)>;
    int32_t id = 0;
    Action DragEvent, PointerDownEvent, PointerUpEvent, BeginDragEvent, EndDragEvent;
    void OnDrag(Engine::PointerEventData& e) override { Relay(DragEvent, e); }
    void OnPointerDown(Engine::PointerEventData& e) override { Relay(PointerDownEvent, e); }
    void OnPointerUp(Engine::PointerEventData& e) override { Relay(PointerUpEvent, e); }
    void OnBeginDrag(Engine::PointerEventData& e) override { Relay(BeginDragEvent, e); }
    void OnEndDrag(Engine::PointerEventData& e) override { Relay(EndDragEvent, e); }

private:
    // From a copy: an action may replace the actions it was called through.
    void Relay(const Action& action, Engine::PointerEventData& e) {
        if (auto todo = action) todo(this, e);
    }
};

}  // namespace Varnok::Client
