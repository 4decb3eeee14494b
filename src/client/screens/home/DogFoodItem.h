// One entry of the soldier training's fodder list: the unit card (or, for a piece of equipment,
// its icon) with the marks for chosen, locked and from the tavern.
#pragma once

#include <memory>

#include "client/UIList.h"
#include "player/PlayerRecords.h"

namespace Varnok::Client {

class EquipListItem;
class SimpleUnitInfo;

class DogFoodItem : public UIListItem<std::shared_ptr<Base::DogFoodData>> {
public:
    SimpleUnitInfo* unitInfo = nullptr;
    EquipListItem* equipItem = nullptr;
    Engine::GameObject* selectedObj = nullptr;
    Engine::GameObject* lockedObj = nullptr;
    Engine::GameObject* tavernObj = nullptr;
    void DrawToDo(const std::shared_ptr<Base::DogFoodData>& food) override;
    // Draws the item again from its datum (after its choice flipped).
    void Refresh() { DrawToDo(data); }
};

}  // namespace Varnok::Client
