// The ship's store as the landed party sees it: the ship's items that start a world event, then
// what the party carries of its supplies and city items. An item that starts an event is used
// here: one is taken from the store it was listed from, and only then does the event open.
#pragma once

#include <vector>

#include "client/screens/common/WarehousePanel.h"

namespace Varnok::Client {

class ShipWarehousePanel : public WarehousePanel {
public:
    void AddListeners() override;
    std::vector<Base::ItemDataPtr> GetSourceLst() const override;
    // Items whose row starts a world event.
    bool CanUse(const Base::ItemDataPtr& item) const override;
    // Opens nothing when the stack is no longer in its store or its event no longer exists, and
    // then takes nothing either. Nothing is saved: the event's screen carries the action on.
    void ClickUse() override;
};

}  // namespace Varnok::Client
