/*
 * Wraps equipment, recruits, item stacks and cards as goods for sale. Each constructor sets the
 * goods type, the one payload that belongs to it and the stock, and works out the price once from
 * config or formulas. GetGoodsName later switches on that type to know which payload to read.
 * ToGoodsDataLst feeds a whole reward bundle through these constructors.
 */
#include "world/GoodsData.h"

#include <stdexcept>

#include "battle/UnitFormulas.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/Formulas.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "platform/base/Format.h"
#include "player/ItemData.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"

namespace Varnok::Base {

GoodsData::GoodsData(EquipPtr equip) : goodsType(EGoodsType::Equipment), equipData(std::move(equip)), stock(1) {
    // Reads the member, not the parameter, which was emptied by the move above.
    const auto* row = equipData ? equipData->GetEquipConfig() : nullptr;
    price = row ? Formulas::CalcEquipmentPrice(*row) : 0;
}

GoodsData::GoodsData(RoleDataPtr role) : goodsType(EGoodsType::Role), roleData(std::move(role)), stock(1) {
    price = roleData ? UnitFormulas::CalcAdventurerPrice(*roleData) : 0;
}

GoodsData::GoodsData(const ItemData& stack, EPriceType type)
    : goodsType(EGoodsType::Item), itemId(stack.ID()), stock(stack.count), priceType(type) {
    const auto* row = Config::ItemConfigManager::GetConfig(itemId);
    if (!row) return;
    // The price is for one unit and is not multiplied by the count: a stack of 5 with Value 10 has
    // price 10 and stock 5.
    price = type == EPriceType::Gold ? row->Value : type == EPriceType::Gem ? row->GemValue : row->ScoreValue;
}

GoodsData::GoodsData(const Config::CardConfig& card, int32_t count)
    : goodsType(EGoodsType::Strategy), strategyId(card.ID), stock(count) {
    // Rank 0 costs 40, rank 1 costs 80 and any other rank 120.
    price = card.rank == 0 ? 40 : card.rank == 1 ? 80 : 120;
}

std::string GoodsData::GetGoodsName() const {
    switch (goodsType) {
    case EGoodsType::Item: {
        const auto* row = Config::ItemConfigManager::GetConfig(itemId);
        // The stock is read at call time, so the name follows it. An item without a row shows its
        // id instead.
        return Common::StrFormat("{0} x {1}", row ? row->Name : std::to_string(itemId), stock);
    }
    case EGoodsType::Strategy: {
        const auto* row = Config::GetConfig<Config::CardConfig>(strategyId);
        return row ? row->Name : std::string();
    }
    case EGoodsType::Equipment: return equipData ? equipData->GetNameStr() : std::string();
    case EGoodsType::Role: {
        const auto* row = roleData ? Config::ProfessionConfigManager::Instance().GetConfig(roleData->profession) : nullptr;
        return row ? row->Name : std::string();
    }
    }
    return {};
}

}  // namespace Varnok::Base

namespace Varnok::Base::Utils {

// Goods come out in a fixed order: items, equipment, cards, then members if wanted. itemPriceType
// touches the items only.
std::vector<GoodsPtr> ToGoodsDataLst(const CommonReward& reward, EPriceType itemPriceType, bool withMembers) {
    std::vector<GoodsPtr> goods;
    for (const auto& stack : reward.items) goods.push_back(std::make_shared<GoodsData>(ItemData(stack), itemPriceType));
    for (const auto& equip : reward.equipDatas) goods.push_back(std::make_shared<GoodsData>(equip));
    for (int32_t cardId : reward.strategyLst) {
        const auto* card = Config::GetConfig<Config::CardConfig>(cardId);
        // One unknown card fails the whole conversion, whereas an unknown item is still listed.
        if (!card) throw std::invalid_argument("goods of card " + std::to_string(cardId) + ": no card row");
        goods.push_back(std::make_shared<GoodsData>(*card, 1));
    }
    if (withMembers)
        for (const auto& member : reward.members) goods.push_back(std::make_shared<GoodsData>(member));
    return goods;
}

}  // namespace Varnok::Base::Utils
