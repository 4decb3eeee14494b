// The older map mode's NPC screen: the NPC standing at the map view's centre fades in with its
// portrait and name, and fades out once when the view leaves it; the event buttons, the NPC
// portrait widget and a map actor's speech bubble.
#pragma once

#include <cstdint>
#include <memory>

#include "client/UIList.h"
#include "client/UIPanel.h"

namespace Varnok::Base {
class BattleActor;
}

namespace Varnok::Engine {
class Image;
class Text;
class Tween;
}  // namespace Varnok::Engine

namespace Varnok::Client {

struct EventBtnData {
    int32_t eventID = 0;  // a story event
};

class EventBtnItem : public UIListItem<EventBtnData> {
public:
    Engine::Text* btnName = nullptr;
    void Init() override;
    void DrawToDo(const EventBtnData& data) override;
};

// A unit's whole picture and name.
class NPCItem : public Engine::Component {
public:
    Engine::Image* portrait = nullptr;
    Engine::Text* npcName = nullptr;
    void Init(const Base::BattleActor& unit);
};

// The speech bubble over an actor of the map.
class MapActorDialog : public Engine::Component {
public:
    Engine::GameObject* dialog = nullptr;
    Engine::Text* dialogText = nullptr;
    void ShowDialog(const std::string& text);
};

class NPCInteractPanel : public UIPanel {
public:
    static constexpr const char* kFadeClip = "Hidden";

    NPCItem* left = nullptr;
    NPCItem* right = nullptr;
    Engine::GameObject* dialogRoot = nullptr;
    Engine::Text* dialogText = nullptr;
    Engine::GameObject* actionRoot = nullptr;
    Engine::GameObject* btnRoot = nullptr;
    std::unique_ptr<UIList<EventBtnData, EventBtnItem>> btnLst;
    Engine::Tween* fadeOutAnimation = nullptr;
    int32_t curMapNPC = -1;
    int32_t curEvent = 0;     // kept for the event buttons to come
    int32_t curEventIdx = 0;  // kept for the event buttons to come

    void OnOpen() override;
    // The NPC of the map view's centre cell, or the fade-out once it is gone.
    void redraw();
    void ClickClose() { ClosePanel(); }
};

}  // namespace Varnok::Client
