// One entry of a reward in whichever form it has: an item stack, a piece of equipment, a strategy
// card, a member or a role modification. Exactly one sub-view shows: the item view (ResItem), the
// equipment icon, the battle's card item, the member's head and profession, or the modification
// drawn as its piece.
#pragma once

#include <memory>
#include <string>

#include "client/UIList.h"
#include "client/screens/common/ResBars.h"
#include "player/ItemData.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class BattleActor;
class CommonSingleReward;
class RoleModify;
}  // namespace Varnok::Base

namespace Varnok::Client {

class CardItem;
class EquipListItem;
class TooltipElement;

// A new member: the unit's head and its profession's name.
class CommonRewardMemberItem : public UIListItem<Base::RoleDataPtr> {
public:
    Engine::Image* headIcon = nullptr;
    Engine::Text* descText = nullptr;
    void DrawToDo(const Base::RoleDataPtr& role) override;
};

// A role modification, drawn as its piece with the modification's tooltip.
class ModifyItem : public UIListItem<std::shared_ptr<Base::RoleModify>> {
public:
    EquipListItem* equipItem = nullptr;
    void DrawToDo(const std::shared_ptr<Base::RoleModify>& modify) override;
};

class CommonRewardItem : public UIListItem<std::shared_ptr<Base::CommonSingleReward>> {
public:
    ResItem* resItem = nullptr;
    EquipListItem* equipItem = nullptr;
    CardItem* cardItem = nullptr;
    CommonRewardMemberItem* memberItem = nullptr;
    ModifyItem* modifyItem = nullptr;

    void DrawToDo(const std::shared_ptr<Base::CommonSingleReward>& single) override;
    void OnDestroy() override;

private:
    // The headquarters hero the card's numbers are worked out for.
    std::shared_ptr<Base::BattleActor> cardOwner_;
};

}  // namespace Varnok::Client
