/*
 * Answers an item's name, type and value straight from its config row, so the object keeps no copy
 * of them; GenerateItem looks the row up first and creates nothing for an unknown id.
 */
#include "units/BaseItem.h"

#include "config/ItemConfig.h"

namespace Varnok::Base {

Item::Item(const Config::ItemConfig* row) : BaseItem(row) {}

// The constructor takes only an ItemConfig, so the stored base pointer is cast down without a
// check.
const Config::ItemConfig* Item::GetConfig() const { return static_cast<const Config::ItemConfig*>(config_); }

std::string Item::GetName() const { return GetConfig()->Name; }

int32_t Item::GetItemType() const { return static_cast<int32_t>(GetConfig()->Type); }

int32_t Item::GetItemValue() const { return GetConfig()->Value; }

std::shared_ptr<Item> Utils::GenerateItem(int32_t itemID) {
    const Config::ItemConfig* row = Config::ItemConfigManager::GetConfig(itemID);
    return row ? std::make_shared<Item>(row) : nullptr;
}

}  // namespace Varnok::Base
