// Item stacks: an item made from its row and how many of it a store holds. Stacks live only in
// memory; stores save them as plain (id, count) records.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "config/BaseConfig.h"

namespace Varnok::Base {

class Item;

// The item ids the rules name.
namespace SpecialItem {
constexpr int32_t Gold = 1;
constexpr int32_t Medicine = 2;
constexpr int32_t SoldierRes = 26;
constexpr int32_t Score = 27;
constexpr int32_t ScienceScore = 28;
constexpr int32_t MagicScore = 29;
constexpr int32_t ADCard = 30;
constexpr int32_t ExpItem = 33;
constexpr int32_t KnightRes = 39;
constexpr int32_t DivinationItem = 41;
constexpr int32_t ShipRes_Gear = 43;
constexpr int32_t ScienceCore = 44;
constexpr int32_t MagicCore = 45;
constexpr int32_t AdvertisementCount = 46;
constexpr int32_t TurnActionPoint = 49;
constexpr int32_t HealPoint = 50;
constexpr int32_t Food = 56;
constexpr int32_t SearchPoint = 57;
constexpr int32_t GuildTaskPoint = 80;
constexpr int32_t ExplorePoint = 81;
constexpr int32_t MagicStone = 83;
constexpr int32_t BatteryRes = 97;
constexpr int32_t OpenSlotItem = 123;
constexpr int32_t CraftItem = 124;
constexpr int32_t DestinyItem = 125;
constexpr int32_t TeacherItem = 126;
}  // namespace SpecialItem

class ItemData {
public:
    std::shared_ptr<Item> item;
    int32_t count = 0;

    // A new item on the row of that id. An id without a row is the caller's error: throws
    // std::invalid_argument, since a stack cannot exist without its row.
    ItemData(int32_t itemId, int32_t n);
    explicit ItemData(const Config::ItemKVP& stack);

    // The row id of the item.
    int32_t ID() const;

    operator Config::ItemKVP() const { return {ID(), count}; }
};

using ItemDataPtr = std::shared_ptr<ItemData>;

// A stack picked in a screen, with how many of it are chosen (none when made from a stack). A copy
// shares the stack.
class SelectItemData {
public:
    ItemDataPtr itemData;
    int32_t selectedCount = 0;

    explicit SelectItemData(ItemDataPtr stack) : itemData(std::move(stack)) {}
};

}  // namespace Varnok::Base
