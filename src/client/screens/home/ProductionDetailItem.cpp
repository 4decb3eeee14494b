/*
 * Draws a production row by handing the record to its item view and the next update time to its
 * countdown, and registers that row and the mission role row by name.
 */
#include "client/screens/home/ProductionDetailItem.h"

#include "client/ScreenRegistry.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/home/BuildingBtn.h"
#include "platform/engine/Registry.h"

namespace Varnok::Client {

void ProductionDetailItem::DrawToDo(const Base::ProductionData& p) {
    if (dataItem) dataItem->Init(p);
    if (leftTimeCD) leftTimeCD->Init(p.GetNextUpdateTime());
}

VARNOK_CLASSES(ProductionDetailItem) {
    Engine::Registry::Register<ProductionDetailItem>("ProductionDetailItem", "BaseUIItem")
        .Field("dataItem", &ProductionDetailItem::dataItem).Required()
        .Field("leftTimeCD", &ProductionDetailItem::leftTimeCD).Required();
    // Unlike the two fields above, this one is not marked Required, so code that uses it must
    // allow for null.
    Engine::Registry::Register<MissionRoleItem>("MissionRoleItem", "RoleListItem")
        .Field("selected", &MissionRoleItem::selected);
}

}  // namespace Varnok::Client
