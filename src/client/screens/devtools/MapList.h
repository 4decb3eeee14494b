// The map files of the editors: lists "Map/*.txt" of the persistent data folder and makes new,
// empty square maps. The mission editor shows it to pick a mission's map, the map editor to pick
// the map it shows.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/UIList.h"

namespace Varnok::Client {

// One text (a map's name, an event type) that can be clicked.
class TextBtnItem : public UIListItem<std::string> {
public:
    Engine::Text* mapNameText = nullptr;
    std::string mapName;
    void DrawToDo(const std::string& text) override;
};

class MapList : public Engine::Component {
public:
    UIListRoot* scrollRoot = nullptr;
    Engine::InputField* nameInput = nullptr;
    Engine::InputField* sceneNameInput = nullptr;
    Engine::InputField* sizeInput = nullptr;
    std::unique_ptr<UIList<std::string, TextBtnItem>> list;

    // Far above any map the older modes play on; a larger side would only exhaust memory.
    static constexpr int32_t kMaxSize = 255;

    void Awake() override;
    // Lists the map files; a click on a name hands it to the action.
    void Init(std::function<void(const std::string&)> action);
    void NewMap();
};

}  // namespace Varnok::Client
