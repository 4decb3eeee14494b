// A scrolling list that is also a source of drags: a drag along the list scrolls it, a drag that
// leaves it sideways lifts a floating copy of the entry under the pointer, which follows the
// pointer until it is dropped. The owning screen hears of each drag-out's start and of every
// drag's end and decides what the drop does.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

class DragOutScrollView : public Engine::Component,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    enum class DragMode : int32_t { None = 0, Undetermined = 1, ScrollView = 2, DragOut = 3 };
    using StartAction = std::function<void(Engine::GameObject* copy, Engine::GameObject* entry)>;
    using EndAction = std::function<void(Engine::GameObject* copy, Engine::PointerEventData& e)>;

    Engine::ScrollRect* scrollRect = nullptr;
    float thresholdAngle = 30;      // degrees off the cross direction that still lift the entry
    float thresholdDistance = 20;   // screen units before a sideways drag lifts it
    Engine::GameObject* suspensionLayer = nullptr;
    DragMode dragMode = DragMode::None;
    std::array<Engine::Vec2, 2> axisArray{};
    bool isVertical = true;
    Engine::GameObject* suspensionObj = nullptr;
    Engine::GameObject* curDragObj = nullptr;
    int32_t curDragOutId = -1;
    std::vector<StartAction> dragOutStartEvent;
    std::vector<EndAction> dragEndEvent;
    bool EnableFlag = true;

    void Awake() override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;
    void OnDestroy() override;

private:
    void FollowPointer(Engine::Vec2 screenPoint);
};

}  // namespace Varnok::Client
