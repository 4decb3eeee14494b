// The shop building: the gem shop's restock countdown and the ways to the gem shop, the hero
// unlock and the item exchange.
#pragma once

#include "client/screens/home/HQBuildingPanel.h"

namespace Varnok::Client {

class CounterDownItem;

class HQShopPanel : public HQBuildingPanel {
public:
    CounterDownItem* leftTimeCounter = nullptr;
    Engine::Text* contentText = nullptr;

    Base::EHQBuildingType BuildingType() const override { return Base::EHQBuildingType::Shop; }
    void Refresh() override;
    void AddListeners() override;
    void HandleOnCounterDownEnd() { Refresh(); }

    void ClickGemTrade();
    void ClickBuyHero();
    void ClickExchange();
};

}  // namespace Varnok::Client
