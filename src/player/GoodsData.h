// A shop entry: an item stack, a strategy card, a piece of equipment or a role, for a price in
// gold, gems or score. The gem shop, the camp's goods and the carts hold them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "units/UnitRecords.h"
#include "player/ItemData.h"
#include "player/PlayerEnums.h"
#include "units/SerializableRoleData.h"
#include "platform/base/Reflect.h"
#include "defs/WorldEnums.h"

namespace Varnok::Config {
struct CardConfig;
}

namespace Varnok::Base {

class GoodsData {
public:
    EGoodsType goodsType = EGoodsType::Item;
    int32_t itemId = 0;
    int32_t strategyId = 0;
    EquipPtr equipData;
    RoleDataPtr roleData;
    int32_t price = 0;
    int32_t stock = 0;
    EPriceType priceType = EPriceType::Gold;
    bool isGem = false;
    bool isGodCheat = false;  // paid in wishing stones (item 41) of the run store; price not adjusted

    // The reader's form.
    GoodsData() = default;
    // One piece at its equipment price.
    explicit GoodsData(EquipPtr equip);
    // One role at its price.
    explicit GoodsData(RoleDataPtr role);
    // The stack's item and count, priced from the item row in that currency.
    GoodsData(const ItemData& stack, EPriceType type);
    // A strategy card: 40, 80 or 120 by the card's rank.
    GoodsData(const Config::CardConfig& card, int32_t count);

    EPriceType GetPriceType() const { return isGem ? EPriceType::Gem : priceType; }
    // What the whole offer costs; gold prices follow the party's trade skills.
    int64_t GetFixedPrice() const;
    std::string GetGoodsName() const;

    VARNOK_REFLECT(GoodsData, Varnok::Reflect::NoBase, goodsType, itemId, strategyId, equipData, roleData, price,
                   stock, priceType, isGem, isGodCheat)
};
using GoodsPtr = std::shared_ptr<GoodsData>;

}  // namespace Varnok::Base
