// The battle screen, for now a small version: it names the building fought at and its button
// returns from the battle.
#pragma once

#include "client/UIPanel.h"

namespace Varnok::Client {

class CellBattleUIPanel : public UIPanel {
public:
    Engine::Text* info = nullptr;
    void OnOpen() override;
    void ClickBack();
};

}  // namespace Varnok::Client
