// Prices of the trade screen: what one unit of an item costs from a trader and what a trader pays
// for it.
#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace Varnok::Base {

class Item;

class TradeManager : public Singleton<TradeManager> {
public:
    void Init() override {}

    // The item row's value.
    int32_t CalcItemGhostBuyMoney(const Item& item) const;
    // A fifth of the row's value, rounded down (value 14 sells for 2, value 4 for nothing).
    int32_t CalcItemGhostSellMoney(const Item& item) const;
};

}  // namespace Varnok::Base
