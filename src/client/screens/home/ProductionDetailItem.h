// A production in a list (its item and stock, and the time to its next cycle), and a mission's role item.
#pragma once

#include "client/UIList.h"
#include "client/screens/home/RoleListPanel.h"
#include "player/PlayerRecords.h"

namespace Varnok::Client {

class CounterDownItem;
class ProductionDataItem;

class ProductionDetailItem : public UIListItem<Base::ProductionData> {
public:
    ProductionDataItem* dataItem = nullptr;
    CounterDownItem* leftTimeCD = nullptr;
    void DrawToDo(const Base::ProductionData& p) override;
};

// A role of a mission list; its "selected" mark is left to whichever list shows it.
class MissionRoleItem : public RoleListItem {
public:
    Engine::GameObject* selected = nullptr;
};

}  // namespace Varnok::Client
