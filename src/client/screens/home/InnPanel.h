// The tavern building's screen: how many travellers stay, when the next ones arrive, and the ways
// on to the carts, the card draws and the battle memories.
#pragma once

#include "client/screens/home/HQBuildingPanel.h"

namespace Varnok::Client {

class CounterDownItem;

class InnPanel : public HQBuildingPanel {
public:
    CounterDownItem* tavernCounterDown = nullptr;

    Base::EHQBuildingType BuildingType() const override { return Base::EHQBuildingType::Tavern; }
    void OnOpen() override;
    void AddListeners() override;
    void Refresh() override;
    void RefreshBuildingInfo() { Refresh(); }

    void ClickTavern();
    void ClickDrawCard();
    void ClickFeast();
    void ClickReplay();

    // The travellers staying: tavern records that did not come from the barracks.
    static int32_t TravellerCount();
};

}  // namespace Varnok::Client
