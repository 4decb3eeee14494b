/*
 * Draws one fodder entry by showing either the unit card or the equipment icon and setting three
 * marks from the same datum; a null datum hides all five objects.
 */
#include "client/screens/home/DogFoodItem.h"

#include "client/ScreenRegistry.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "platform/engine/Registry.h"
#include "units/Adventurer.h"

namespace Varnok::Client {

void DogFoodItem::DrawToDo(const std::shared_ptr<Base::DogFoodData>& food) {
    // A set adventurer decides that the entry is a unit, so equip is read only when there is none.
    const bool isUnit = food && food->adventurer;
    unitInfo->gameObject()->SetActive(isUnit);
    equipItem->gameObject()->SetActive(food && !isUnit);
    if (isUnit) {
        unitInfo->data = SimpleUnitInfoData(food->adventurer);
        unitInfo->DrawToDo(unitInfo->data);
    } else if (food) {
        equipItem->data = food->equip;
        equipItem->DrawToDo(food->equip);
    }
    selectedObj->SetActive(food && food->isSelected);
    // isUnit is tested first because equipment has no adventurer to read, so its lock mark stays
    // off.
    lockedObj->SetActive(isUnit && food->adventurer->isLocked);
    tavernObj->SetActive(food && food->isTavern);
}

VARNOK_CLASSES(DogFoodItem) {
    Engine::Registry::Register<DogFoodItem>("DogFoodItem", "BaseUIItem")
        .Field("unitInfo", &DogFoodItem::unitInfo).Required()
        .Field("equipItem", &DogFoodItem::equipItem).Required()
        .Field("selectedObj", &DogFoodItem::selectedObj).Required()
        .Field("lockedObj", &DogFoodItem::lockedObj).Required()
        .Field("tavernObj", &DogFoodItem::tavernObj).Required();
}

}  // namespace Varnok::Client
