/*
 * Fixes the unit price of an offer when it is built and totals the cost only when asked. The
 * constructors read the price from the config row or formula of the goods' kind, and GetFixedPrice
 * later combines it with stock and, for gold, with the current player's adjustment. CommonReward
 * sorts goods into one list per kind and can turn those lists back into offers, which are then
 * priced afresh.
 */
#include "player/GoodsData.h"

#include "battle/UnitFormulas.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "units/BaseItem.h"
#include "units/EquipData.h"
#include "player/PlayerData.h"
#include "platform/base/Format.h"

namespace Varnok::Base {

GoodsData::GoodsData(EquipPtr equip) : goodsType(EGoodsType::Equipment), equipData(std::move(equip)), stock(1) {
    // The member is read here, since the parameter has already been moved from. A null piece or
    // one without a row still makes an offer, at price 0.
    const auto* row = equipData ? equipData->GetEquipConfig() : nullptr;
    price = row ? Formulas::CalcEquipmentPrice(*row) : 0;
}

GoodsData::GoodsData(RoleDataPtr role) : goodsType(EGoodsType::Role), roleData(std::move(role)), stock(1) {
    price = roleData ? UnitFormulas::CalcAdventurerPrice(*roleData) : 0;
}

GoodsData::GoodsData(const ItemData& stack, EPriceType type)
    : goodsType(EGoodsType::Item), itemId(stack.ID()), stock(stack.count), priceType(type) {
    const auto* row = stack.item ? stack.item->GetConfig() : nullptr;
    // Without a row the price keeps its default of 0.
    if (!row) return;
    switch (type) {
        case EPriceType::Gold: price = row->Value; break;
        case EPriceType::Gem: price = row->GemValue; break;
        case EPriceType::Score: price = row->ScoreValue; break;
    }
}

GoodsData::GoodsData(const Config::CardConfig& card, int32_t count)
    : goodsType(EGoodsType::Strategy), strategyId(card.ID), stock(count) {
    // Ranks other than 0 and 1 all cost 120, so rank 3 costs the same as rank 2.
    price = card.rank == 0 ? 40 : card.rank == 1 ? 80 : 120;
}

int64_t GoodsData::GetFixedPrice() const {
    // Widened before multiplying: 100000 x 30000 is 3000000000, more than 32 bits hold.
    if (isGem || priceType != EPriceType::Gold) return static_cast<int64_t>(price) * stock;
    if (isGodCheat) return price;
    // The player adjusts the price of one piece, and stock multiplies the result. This path needs
    // a current player, or CurrentPlayer throws.
    return static_cast<int64_t>(CurrentPlayer().GetFixedPrice(price)) * stock;
}

std::string GoodsData::GetGoodsName() const {
    switch (goodsType) {
        case EGoodsType::Item: {
            const auto* row = Config::ItemConfigManager::GetConfig(itemId);
            return Common::StrFormat("{0} x {1}", row ? row->GetDisplayName() : std::string(), stock);
        }
        case EGoodsType::Strategy: {
            const auto* row = Config::ConfigManager<Config::CardConfig>::Instance().GetConfig(strategyId);
            return row ? row->GetDisplayName() : std::string();
        }
        case EGoodsType::Equipment: return equipData ? equipData->GetNameStr() : std::string();
        case EGoodsType::Role: {
            const auto* row =
                roleData ? Config::ProfessionConfigManager::Instance().GetConfig(roleData->profession) : nullptr;
            return row ? row->GetDisplayName() : std::string();
        }
    }
    return {};
}

}  // namespace Varnok::Base

namespace Varnok::Base {

// The count comes from the caller, not from the goods' stock. Three of strategy 7 append 7, 7, 7,
// while equipment and roles are added once, as shared pointers, whatever the count.
void CommonReward::AddGoods(const GoodsData& goods, int32_t count) {
    switch (goods.goodsType) {
        case EGoodsType::Item: items.push_back({goods.itemId, count}); break;
        case EGoodsType::Strategy:
            for (int32_t i = 0; i < count; ++i) strategyLst.push_back(goods.strategyId);
            break;
        case EGoodsType::Equipment:
            if (goods.equipData) equipDatas.push_back(goods.equipData);
            break;
        case EGoodsType::Role:
            if (goods.roleData) members.push_back(goods.roleData);
            break;
    }
}

std::vector<GoodsPtr> CommonReward::ToGoodsDataLst() const {
    std::vector<GoodsPtr> out;
    // Items come back priced in gold even if they were offered for gems or score. An id without a
    // row throws here, while a card without one is skipped below.
    for (const auto& s : items) out.push_back(std::make_shared<GoodsData>(ItemData(s), EPriceType::Gold));
    for (const auto& e : equipDatas) out.push_back(std::make_shared<GoodsData>(e));
    for (int32_t card : strategyLst)
        if (const auto* row = Config::ConfigManager<Config::CardConfig>::Instance().GetConfig(card))
            out.push_back(std::make_shared<GoodsData>(*row, 1));
    for (const auto& m : members) out.push_back(std::make_shared<GoodsData>(m));
    return out;
}

}  // namespace Varnok::Base
