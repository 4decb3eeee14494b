// Dragging unit rows between the lists of a screen: a DragSimpleUnitInfo row hands its press, moves
// and release to the screen's DragRootComponent, which shows a copy of the row under the pointer
// while the drag lasts and tells the screen where the drag began and where it ended. What a drop
// means is the screen's to decide.
#pragma once

#include <cstdint>
#include <functional>

#include "client/screens/common/SimpleUnitInfo.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

class UIDrag;

// Which list a dragged row belongs to.
enum class EDragUnitType : int32_t { None = 0, PlayerEmbattle = 1, PlayerUnembattle = 2, Toolsman = 3 };

class DragRootComponent : public Engine::Component {
public:
    Engine::GameObject* draggingItem = nullptr;  // the copy under the pointer, or none
    bool isDraging = false;
    std::function<void(Engine::GameObject*)> DragStartEvent;
    std::function<void(Engine::Vec2)> DragEndEvent;

    // A press while a drag runs starts nothing: one row at a time.
    void SelectTargetStart(const Engine::PointerEventData& e, Engine::GameObject* row);
    void SelectTargetDrag(const Engine::PointerEventData& e);
    void SelectTargetEnd(const Engine::PointerEventData& e);
    // The copy goes without telling anyone (the screen closes).
    void DropCopy();

private:
    void PlaceCopy(Engine::Vec2 screenPoint);
};

class DragSimpleUnitInfo : public SimpleUnitInfo {
public:
    UIDrag* _drag = nullptr;
    DragRootComponent* _panel = nullptr;
    EDragUnitType DragUnitType = EDragUnitType::None;

    void RegisterUIDrag(DragRootComponent* root) { _panel = root; }
    // Once per row object: its pointer relay, routed to the drag root.
    void Init() override;
};

}  // namespace Varnok::Client
