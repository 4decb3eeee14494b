/*
 * Builds a stack only when its item id has a row, which is why ID reads the item and its row
 * without checking either.
 */
#include "player/ItemData.h"

#include <stdexcept>
#include <string>

#include "config/ItemConfig.h"
#include "units/BaseItem.h"

namespace Varnok::Base {

ItemData::ItemData(int32_t itemId, int32_t n) : item(Utils::GenerateItem(itemId)), count(n) {
    if (!item) throw std::invalid_argument("item stack: no item row " + std::to_string(itemId));
}

// Delegates, so a saved record passes the same row check.
ItemData::ItemData(const Config::ItemKVP& stack) : ItemData(stack.itemId, stack.count) {}

int32_t ItemData::ID() const { return item->GetConfig()->ID; }

}  // namespace Varnok::Base
