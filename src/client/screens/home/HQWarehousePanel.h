// The home store: every stack the player keeps across expeditions, with the picked item's
// description. Nothing is used from here.
#pragma once

#include <vector>

#include "client/screens/common/WarehousePanel.h"

namespace Varnok::Client {

class HQWarehousePanel : public WarehousePanel {
public:
    void AddListeners() override;
    std::vector<Base::ItemDataPtr> GetSourceLst() const override;
    bool CanUse(const Base::ItemDataPtr&) const override { return false; }
    void ClickUse() override {}
    void ClickClose() { ClosePanel(); }
};

}  // namespace Varnok::Client
