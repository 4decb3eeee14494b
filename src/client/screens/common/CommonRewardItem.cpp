#include "client/screens/common/CommonRewardItem.h"

#include "battle/BattleActor.h"
#include "battle/Card.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/screens/battle/HandCardItems.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/CreatureConfig.h"
#include "config/EquipConfig.h"
#include "config/ItemConfig.h"
#include "core/Coordinate.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

void SetView(Engine::GameObject* view, const std::string& label, const Engine::Sprite* sprite) {
    if (!view) return;
    if (auto* name = view->Find("Name"))
        if (auto* text = name->GetComponent<Engine::Text>()) text->SetText(label);
    if (auto* icon = view->Find("Icon"))
        if (auto* image = icon->GetComponent<Engine::Image>(); image && sprite) image->SetSprite(sprite);
}

}  // namespace

std::string CommonRewardItem::GetLabel(const Base::CommonSingleReward& single) {
    using K = Base::ECommonRewardType;
    switch (single.type) {
        case K::Item: {
            const auto* row = Config::ItemConfigManager::GetConfig(single.item.itemId);
            return Common::StrFormat("{0}x{1}", row ? row->Name : Common::ToText(single.item.itemId), single.item.count);
        }
        case K::Equip: return single.equipData ? single.equipData->GetNameStr() : std::string();
        case K::Member: {
            if (!single.roleData) return {};
            const auto unit = Base::Utils::GetAdventurerFromData(*single.roleData);
            const auto* row = unit ? unit->GetCreatureConfig() : nullptr;
            return row ? row->Name : single.roleData->name;
        }
        case K::Modify:
            return single.roleModify && single.roleModify->modifyData ? single.roleModify->modifyData->GetNameStr()
                                                                        : std::string();
        case K::Card: {
            const auto* row = Config::GetConfig<Config::CardConfig>(single.cardId);
            return row ? row->Name : std::string();
        }
        default: return {};
    }
}

void CommonRewardItem::DrawToDo(const std::shared_ptr<Base::CommonSingleReward>& single) {
    using K = Base::ECommonRewardType;
    const K kind = single ? single->type : K::None;
    auto& resources = ResourceManager::Instance();
    bool cardShown = false;
    switch (kind) {
        case K::Item: {
            const auto* row = Config::ItemConfigManager::GetConfig(single->item.itemId);
            SetView(resItem, GetLabel(*single), row ? resources.GetItemSprite(row->Icon) : nullptr);
            break;
        }
        case K::Equip:
            SetView(equipItem, GetLabel(*single), single->equipData && single->equipData->GetEquipConfig()
                                                      ? resources.GetEquipSprite(single->equipData->GetEquipConfig()->Icon)
                                                      : nullptr);
            break;
        case K::Card: {
            // The card's numbers are worked out for the player's headquarters hero.
            const Config::CardConfig* row = Config::GetConfig<Config::CardConfig>(single->cardId);
            if (row && cardItem) {
                auto card = std::make_shared<Base::Card>(*row, std::string());
                const auto& player = Base::MainGame::playerData;
                cardOwner_ = player && player->HQActor
                                 ? std::make_shared<Base::BattleActor>(Base::Coordinate::Zero, player->HQActor,
                                                                       Base::EBattleTeamType::Attacker)
                                 : nullptr;
                card->externalActor = cardOwner_;
                cardItem->DrawToDo(card);
                cardShown = true;
            }
            break;
        }
        case K::Member: {
            const auto unit = single->roleData ? Base::Utils::GetAdventurerFromData(*single->roleData) : nullptr;
            SetView(memberItem, GetLabel(*single), nullptr);
            if (unit && memberItem)
                if (auto* icon = memberItem->Find("Icon")) SetUnitPortrait(icon->GetComponent<Engine::Image>(), unit.get(), true);
            break;
        }
        case K::Modify: SetView(modifyItem, GetLabel(*single), nullptr); break;
        default: break;
    }
    if (cardItem) cardItem->gameObject()->SetActive(cardShown);
    if (resItem) resItem->SetActive(kind == K::Item);
    if (equipItem) equipItem->SetActive(kind == K::Equip);
    if (memberItem) memberItem->SetActive(kind == K::Member);
    if (modifyItem) modifyItem->SetActive(kind == K::Modify);
}

void CommonRewardItem::OnDestroy() { cardOwner_.reset(); }

VARNOK_CLASSES(CommonRewardItem) {
    Engine::Registry::Register<CommonRewardItem>("CommonRewardItem", "BaseUIItem")
        .Field("resItem", &CommonRewardItem::resItem).Required()
        .Field("equipItem", &CommonRewardItem::equipItem).Required()
        .Field("cardItem", &CommonRewardItem::cardItem).Required()
        .Field("memberItem", &CommonRewardItem::memberItem).Required()
        .Field("modifyItem", &CommonRewardItem::modifyItem).Required();
}

}  // namespace Varnok::Client
