// One ship technology as a list row: its level's effect, the price of the next level and the
// upgrade button, or the countdown while an upgrade runs.
#pragma once

#include "client/UIList.h"

namespace Varnok::Config {
struct RoomConfig;
}

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class CostResBarRoot;
class CounterDownItem;
class UISelect;

class RoomConfigItem : public UIListItem<const Config::RoomConfig*> {
public:
    enum State : int32_t { Upgradable = 0, AtMaximum = 1, Upgrading = 2 };

    Engine::Text* nameText = nullptr;
    Engine::Text* descText = nullptr;
    UISelect* stateSelect = nullptr;
    CostResBarRoot* costRoot = nullptr;
    Engine::Text* needTimeText = nullptr;  // optional
    CounterDownItem* counterDownItem = nullptr;

    void DrawToDo(const Config::RoomConfig* const& row) override;
    // Pays the next level from the global store and saves, or says why not.
    void OnClickUpgrade();
};

}  // namespace Varnok::Client
