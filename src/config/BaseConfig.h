// Base of every configuration row: its key `ID`, its display name and a second name no rule reads.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Reflect.h"

namespace Varnok::Config {

struct BaseConfig {
    virtual ~BaseConfig() = default;

    int32_t ID = 0;
    std::string Name;
    std::string aliasName;

    // Called after a row has been read from its document, and before one is written.
    virtual void RestoreEvent() {}
    virtual void BeforeStoreEvent() {}
    virtual std::string GetDisplayName() const { return Name; }

    void SetID(int32_t id) { ID = id; }
    void SetInfo(int32_t id, std::string name) {
        ID = id;
        Name = std::move(name);
    }
    void InitList() {}

    VARNOK_REFLECT(BaseConfig, Varnok::Reflect::NoBase, ID, Name, aliasName)
};

// An item id and a count: costs, rewards, starting resources.
struct ItemKVP {
    int32_t itemId = 0;
    int32_t count = 0;

    ItemKVP() = default;
    ItemKVP(int32_t id, int32_t n) : itemId(id), count(n) {}

    friend bool operator==(const ItemKVP&, const ItemKVP&) = default;

    VARNOK_REFLECT(ItemKVP, Varnok::Reflect::NoBase, itemId, count)
};

}  // namespace Varnok::Config
