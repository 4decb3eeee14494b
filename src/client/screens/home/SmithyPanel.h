// The home base's smithy: the town materials the player holds and the way to its four services
// (recycling, level-up, craft, gems).
#pragma once

#include "client/UIPanel.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class CounterDownItem;

class SmithyPanel : public UIPanel {
public:
    Engine::Text* titleText = nullptr;
    Engine::Text* contentText = nullptr;
    CounterDownItem* leftTimeCounter = nullptr;

    void Awake() override;
    void OnOpen() override { Refresh(); }
    void AddListeners() override;
    void Refresh();

    void ClickRecycle();
    void ClickUpgrade();
    void ClickCraft();
    void ClickGem();
};

}  // namespace Varnok::Client
