/*
 * Draws one reward of any kind by handing it to the child item made for that kind and hiding the
 * others. The kind is settled first, and may drop to None when the config has no row for the
 * reward; the same value then decides which child is shown. The member and modify rows adapt their
 * data to drawing code shared with other screens, while a card also needs a temporary owner, which
 * this item holds.
 */
#include "client/screens/common/CommonRewardItem.h"

#include <limits>

#include "battle/BattleActor.h"
#include "battle/Card.h"
#include "client/GameHelper.h"
#include "client/Popups.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/screens/battle/HandCardItems.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/CreatureConfig.h"
#include "config/ItemConfig.h"
#include "core/Coordinate.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/BaseItem.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void CommonRewardMemberItem::DrawToDo(const Base::RoleDataPtr& role) {
    // The record is turned into a temporary unit that lives only for this call. The text is the
    // name in the unit's creature row, not one taken from the record. With no role or no row the
    // text is emptied, and with no role the portrait is left as it was.
    const auto unit = role ? Base::Utils::GetAdventurerFromData(*role) : nullptr;
    if (unit) SetUnitPortrait(headIcon, unit.get(), true);
    const Config::CreatureConfig* row = unit ? unit->GetCreatureConfig() : nullptr;
    descText->SetText(row ? row->Name : std::string());
}

void ModifyItem::DrawToDo(const std::shared_ptr<Base::RoleModify>& modify) {
    if (!equipItem) return;
    // A missing modify still reaches the equip item as null, so it gets the chance to redraw; only
    // the tooltip step needs the modify itself.
    equipItem->DrawToDo(modify ? modify->modifyData : nullptr);
    if (modify) equipItem->RefreshModifyTooltipText(*modify);
}

void CommonRewardItem::DrawToDo(const std::shared_ptr<Base::CommonSingleReward>& single) {
    using K = Base::ECommonRewardType;
    // A null reward counts as None, which matches no case below and ends with all five children
    // hidden.
    K kind = single ? single->type : K::None;
    switch (kind) {
        case K::Item:
            // A stack of an item the tables no longer hold has nothing to draw.
            if (!Config::ItemConfigManager::GetConfig(single->item.itemId)) kind = K::None;
            else if (resItem) resItem->DrawToDo(std::make_shared<Base::ItemData>(single->item));
            break;
        case K::Equip:
            if (equipItem) equipItem->DrawToDo(single->equipData);
            break;
        case K::Card: {
            // The card's numbers are worked out for the player's headquarters hero.
            const Config::CardConfig* row = Config::GetConfig<Config::CardConfig>(single->cardId);
            if (!row) {
                kind = K::None;
                break;
            }
            if (cardItem) {
                auto card = std::make_shared<Base::Card>(*row, std::string());
                const auto& player = Base::MainGame::playerData;
                // Rebuilt on each card draw around the headquarters hero, and null when there is
                // no player or no hero. It has to be set on the card before DrawToDo, since an
                // unbound card finds its holder through externalActor.
                cardOwner_ = player && player->HQActor
                                 ? std::make_shared<Base::BattleActor>(Base::Coordinate::Zero, player->HQActor,
                                                                       Base::EBattleTeamType::Attacker)
                                 : nullptr;
                card->externalActor = cardOwner_;
                cardItem->DrawToDo(card);
            }
            break;
        }
        case K::Member:
            if (memberItem) memberItem->DrawToDo(single->roleData);
            break;
        case K::Modify:
            if (modifyItem) modifyItem->DrawToDo(single->roleModify);
            break;
        default: break;
    }
    // Runs for every kind, because a reused item may still show the child of its previous reward.
    // A reward that fell back to None, such as a card id without a config row, switches all of
    // them off here.
    if (cardItem) cardItem->gameObject()->SetActive(kind == K::Card);
    if (resItem) resItem->gameObject()->SetActive(kind == K::Item);
    if (equipItem) equipItem->gameObject()->SetActive(kind == K::Equip);
    if (memberItem) memberItem->gameObject()->SetActive(kind == K::Member);
    if (modifyItem) modifyItem->gameObject()->SetActive(kind == K::Modify);
}

// The actor built for the last card is kept until another card is drawn or the item goes away.
void CommonRewardItem::OnDestroy() { cardOwner_.reset(); }

VARNOK_CLASSES(CommonRewardItem) {
    Engine::Registry::Register<CommonRewardMemberItem>("CommonRewardMemberItem", "BaseUIItem")
        .Field("headIcon", &CommonRewardMemberItem::headIcon).Required()
        .Field("descText", &CommonRewardMemberItem::descText).Required();
    Engine::Registry::Register<ModifyItem>("ModifyItem", "BaseUIItem").Field("equipItem", &ModifyItem::equipItem).Required();
    Engine::Registry::Register<CommonRewardItem>("CommonRewardItem", "BaseUIItem")
        .Field("resItem", &CommonRewardItem::resItem).Required()
        .Field("equipItem", &CommonRewardItem::equipItem).Required()
        .Field("cardItem", &CommonRewardItem::cardItem).Required()
        .Field("memberItem", &CommonRewardItem::memberItem).Required()
        .Field("modifyItem", &CommonRewardItem::modifyItem).Required();
}

}  // namespace Varnok::Client
