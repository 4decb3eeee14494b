// Items as live objects: the base of anything held as an item, and the plain item made from an
// item row that item stacks hold.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/InstanceObject.h"

namespace Varnok::Config {
struct ItemConfig;
}

namespace Varnok::Base {

class BaseItem : public InstanceObject {
public:
    using InstanceObject::InstanceObject;

    bool NewlyFlag = false;

    virtual std::string GetName() const = 0;
    virtual int32_t GetItemType() const = 0;
    virtual int32_t GetItemValue() const = 0;
};

class Item : public BaseItem {
public:
    explicit Item(const Config::ItemConfig* row);

    const Config::ItemConfig* GetConfig() const;
    std::string GetName() const override;
    int32_t GetItemType() const override;
    int32_t GetItemValue() const override;
};

namespace Utils {

// A new item on the item row of that id; nothing when the id has no row.
std::shared_ptr<Item> GenerateItem(int32_t itemID);

}  // namespace Utils

}  // namespace Varnok::Base
