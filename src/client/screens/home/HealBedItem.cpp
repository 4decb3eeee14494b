/*
 * Draws one slot from two separate inputs, its lock flag and its role, and registers the class
 * with its two required widgets.
 */
#include "client/screens/home/HealBedItem.h"

#include "client/ScreenRegistry.h"
#include "client/Widgets.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "platform/engine/Registry.h"

namespace Varnok::Client {

void HealBedItem::DrawToDo(const HealBedData& bed) {
    stateSelect->SetSelectIdx(bed.isLocked ? 0 : 1);
    // Without a role the card is hidden, so an earlier one does not linger.
    unitInfo->gameObject()->SetActive(bed.role != nullptr);
    if (bed.role) unitInfo->DrawToDo(SimpleUnitInfoData(bed.role));
}

VARNOK_CLASSES(HealBedItem) {
    Engine::Registry::Register<HealBedItem>("HealBedItem", "BaseUIItem")
        .Field("stateSelect", &HealBedItem::stateSelect).Required()
        .Field("unitInfo", &HealBedItem::unitInfo).Required();
}

}  // namespace Varnok::Client
