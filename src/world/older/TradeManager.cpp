/*
 * Reads both prices from the Value in the item's configuration row, dividing whole numbers for the
 * selling price.
 */
#include "world/older/TradeManager.h"

#include "config/ItemConfig.h"
#include "units/BaseItem.h"

namespace Varnok::Base {

int32_t TradeManager::CalcItemGhostBuyMoney(const Item& item) const { return item.GetConfig()->Value; }

int32_t TradeManager::CalcItemGhostSellMoney(const Item& item) const { return item.GetConfig()->Value / 5; }

}  // namespace Varnok::Base
