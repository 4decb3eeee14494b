// One entry of a shop: an item stack, a strategy card, a piece of equipment or a role, with its
// price and stock. Buildings of a stage run sell these.
//
// The player data's shop rules own this record; until they land it lives here, with the same
// members in the same order, so building goods saved now still read afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "defs/WorldEnums.h"
#include "platform/base/Reflect.h"
#include "units/SerializableRoleData.h"
#include "units/UnitRecords.h"

namespace Varnok::Config {
struct CardConfig;
}

namespace Varnok::Base {

class ItemData;

enum class EGoodsType : int32_t {
    Item = 0,
    Strategy = 1,
    Equipment = 2,
    Role = 3,
};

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
    bool isGodCheat = false;  // paid in wishing stones (item 41) instead of gold

    GoodsData() = default;
    // Equipment, stock 1, at the piece's price.
    explicit GoodsData(EquipPtr equip);
    // A role, stock 1, at the record's price.
    explicit GoodsData(RoleDataPtr role);
    // The stack's item and count, priced from the item row in that currency.
    GoodsData(const ItemData& stack, EPriceType type);
    // A strategy card: 40 for rank 0, 80 for rank 1, 120 above.
    GoodsData(const Config::CardConfig& card, int32_t count);

    EPriceType GetPriceType() const { return isGem ? EPriceType::Gem : priceType; }
    // "name x stock", the card's name, the piece's name or the role's profession.
    std::string GetGoodsName() const;

    VARNOK_REFLECT(GoodsData, Varnok::Reflect::NoBase, goodsType, itemId, strategyId, equipData, roleData, price,
                   stock, priceType, isGem, isGodCheat)
};
using GoodsPtr = std::shared_ptr<GoodsData>;

}  // namespace Varnok::Base

namespace Varnok::Base {
class CommonReward;
namespace Utils {
// Goods of a reward bundle: each stack an item priced in that currency, then each piece of
// equipment, each strategy card with stock 1, and each member record when withMembers.
std::vector<GoodsPtr> ToGoodsDataLst(const CommonReward& reward, EPriceType itemPriceType, bool withMembers);
}  // namespace Utils
}  // namespace Varnok::Base
