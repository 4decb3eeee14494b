// What the endless and rider modes' screens share: the world level, the building the mode fights
// at shown in the cell info (or a line saying there is none), the formation button, and a battle
// that needs both that building and a formation.
#pragma once

#include <memory>

#include "client/ScreenRegistry.h"
#include "client/UIPanel.h"

namespace Varnok::Base {
class CellBuilding;
}

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class CellInfo;

class ModeTargetPanel : public UIPanel {
public:
    Engine::Text* levelText = nullptr;
    Engine::Text* goldText = nullptr;      // optional: a mode without resources shows none
    Engine::Text* strategyText = nullptr;  // optional, written by nothing
    CellInfo* cellInfo = nullptr;
    Engine::GameObject* noTargetObj = nullptr;  // shown in the cell info's place while there is no target

    // The building the mode fights at; none while the mode has drawn no enemy.
    virtual std::shared_ptr<Base::CellBuilding> GetTargetBuilding() const = 0;

    void RefreshLevel();
    void RefreshTargetBuilding();
    // No target: a hint and no battle; an empty formation: "请先编队"; else the battle at the target.
    void ClickBattle();
    void ClickTeam();
    void ClickCamp() {}

    // Binds the shared fields and buttons on a derived screen's description.
    template <class S>
    static ScreenBuilder<S>& Describe(ScreenBuilder<S>& screen) {
        return screen.Field("levelText", &ModeTargetPanel::levelText).Required()
            .Field("goldText", &ModeTargetPanel::goldText)
            .Field("strategyText", &ModeTargetPanel::strategyText)
            .Field("cellInfo", &ModeTargetPanel::cellInfo).Required()
            .Field("noTargetObj", &ModeTargetPanel::noTargetObj).Required()
            .Bind("ClickBattle", &ModeTargetPanel::ClickBattle)
            .Bind("ClickTeam", &ModeTargetPanel::ClickTeam)
            .Bind("ClickCamp", &ModeTargetPanel::ClickCamp);
    }

protected:
    // The two building events: the cell info again, the level too after an attribute change.
    void ListenToBuildings();
};

}  // namespace Varnok::Client
