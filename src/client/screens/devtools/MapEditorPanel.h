// The map editor's screen in the scene "MapEditor": the map files of "Map/" through the map list,
// the creation of new square maps, and what the map picked holds (its scene name, size and cells
// by kind). Only a developer's game shows or creates anything.
#pragma once

#include <string>

#include "client/UIPanel.h"

namespace Varnok::Client {

class MapList;

class MapEditorPanel : public UIPanel {
public:
    MapList* mapList = nullptr;
    Engine::Text* mapInfoText = nullptr;
    Engine::GameObject* devOnlyNote = nullptr;
    std::string curMapName;

    void Start() override;
    void ShowMap(const std::string& name);
    void RefreshList();
    void Return();
};

}  // namespace Varnok::Client
