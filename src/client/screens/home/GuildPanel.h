// The guild building: the search team's daily advert (gems), the way to its two technologies, to
// the task list and to the building's upgrade.
#pragma once

#include "client/screens/home/HQBuildingPanel.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class CounterDownItem;

class GuildPanel : public HQBuildingPanel {
public:
    Engine::Text* titleText = nullptr;
    CounterDownItem* leftTimeCounter = nullptr;

    Base::EHQBuildingType BuildingType() const override { return Base::EHQBuildingType::Guild; }
    void OnOpen() override;
    // The search's reward comes a step after its video and moves the return time on: the screen
    // follows it while open.
    void Update() override;
    void Refresh() override;
    void ClickSearch();
    void ClickGharry();
    void ClickSoldier();
    void ClickTask();
    void ClickAdventureTeam();

private:
    int64_t shownSearchTime_ = 0;
};

}  // namespace Varnok::Client
