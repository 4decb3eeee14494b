// The common frame of the home-base building screens with a screen of their own (inn, guild,
// hospital, headquarters, shop): opened with no arguments by the building's click, they show the
// building's description, their upgrade button opens the level-up screen of the building's main
// technology, and they redraw whenever a technology changes while they are open.
#pragma once

#include "client/ScreenRegistry.h"
#include "client/UIPanel.h"
#include "defs/HomeEnums.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class HQBuildingPanel : public UIPanel {
public:
    Engine::Text* buildingDescText = nullptr;  // optional: a layout without it shows no description

    // The building this screen belongs to.
    virtual Base::EHQBuildingType BuildingType() const = 0;
    // Draws the whole screen; runs on opening and on every technology change.
    virtual void Refresh();
    void ClickUpgrade();
    void ClickClose() { ClosePanel(); }

    void OnOpen() override;
    void AddListeners() override;

    // Binds the frame's fields and buttons on a derived screen's description.
    template <class S>
    static ScreenBuilder<S>& Describe(ScreenBuilder<S>& screen) {
        return screen.Field("buildingDescText", &HQBuildingPanel::buildingDescText)
            .Bind("ClickUpgrade", &HQBuildingPanel::ClickUpgrade)
            .Bind("ClickClose", &HQBuildingPanel::ClickClose);
    }
};

}  // namespace Varnok::Client
