// One entry of a reward in whichever form it has: an item stack, a piece of equipment, a strategy
// card, a member or a role modification. Exactly one sub-view shows. The card view is the battle's
// card item; the others show an icon and a name with its count until their own views (ResItem,
// EquipListItem, CommonRewardMemberItem, ModifyItem) are built over the same objects.
#pragma once

#include <memory>
#include <string>

#include "client/UIList.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class BattleActor;
class CommonSingleReward;
}  // namespace Varnok::Base

namespace Varnok::Client {

class CardItem;

class CommonRewardItem : public UIListItem<std::shared_ptr<Base::CommonSingleReward>> {
public:
    // Each sub-view but the card has an "Icon" image and a "Name" text.
    Engine::GameObject* resItem = nullptr;    // ResItem
    Engine::GameObject* equipItem = nullptr;  // EquipListItem
    CardItem* cardItem = nullptr;
    Engine::GameObject* memberItem = nullptr;  // CommonRewardMemberItem
    Engine::GameObject* modifyItem = nullptr;  // ModifyItem

    void DrawToDo(const std::shared_ptr<Base::CommonSingleReward>& single) override;
    void OnDestroy() override;

    // The name and count an entry shows in its labelled view.
    static std::string GetLabel(const Base::CommonSingleReward& single);

private:
    // The headquarters hero the card's numbers are worked out for.
    std::shared_ptr<Base::BattleActor> cardOwner_;
};

}  // namespace Varnok::Client
