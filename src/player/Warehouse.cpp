/*
 * Keeps counted item stacks, one per item id, and reports changes to them as signed amounts. Gains
 * go through AddItem, which applies the item's maximum, and single removals through the
 * id-and-count RemoveItem; these two raise the events, while loading, clearing and emptying a
 * merged store bypass them. Costs take two passes: HasItem sums the list per id and checks it,
 * then RemoveItem takes the entries one by one. The saved list is a separate copy of the live
 * stacks, so SaveItems has to run before it is written out and LoadItems after it is read.
 */
#include "player/Warehouse.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "config/ConfigManager.h"
#include "config/ItemConfig.h"
#include "config/RewardPoolConfig.h"
#include "core/DebugInfo.h"
#include "units/BaseItem.h"

namespace Varnok::Base {

namespace {

// Needs a stack whose item and config row both exist, since neither pointer is tested.
const Config::ItemConfig& RowOf(const ItemData& stack) { return *stack.item->GetConfig(); }

// Counts are summed and raised in 64 bits: a store near the top of the 32-bit range must neither
// wrap to a negative count nor pass a cost check it cannot pay.
int32_t CappedSum(int32_t held, int32_t added, int32_t maximum) {
    int64_t sum = static_cast<int64_t>(held) + added;
    // With 2000000000 held and as many added, the sum is 4000000000, beyond 32 bits; clamped to a
    // maximum of 999 it fits the cast again.
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), maximum));
}

const Config::RewardPoolConfig& CostPool(int32_t id) {
    const auto* pool = Config::GetConfig<Config::RewardPoolConfig>(id);
    // Throws instead of giving an empty list, which HasItem and CostItem would accept as a price
    // already met.
    if (!pool) throw std::invalid_argument("item store: no reward pool " + std::to_string(id));
    return *pool;
}

}  // namespace

void Warehouse::LoadItems() {
    // Filled aside and moved in only at the end, so a throw halfway cannot leave a partly loaded
    // store.
    ItemMap loaded;
    for (const SerializableItemData& saved : itemDatas) {
        if (loaded.Contains(saved.id))
            throw std::invalid_argument("item store: item " + std::to_string(saved.id) + " saved twice");
        loaded.Add(saved.id, std::make_shared<ItemData>(saved.id, saved.count));
    }
    CarriedItems = std::move(loaded);
}

void Warehouse::SaveItems() {
    // Without this, stacks removed since the last save would stay in the list beside the current
    // ones.
    itemDatas.clear();
    for (const auto& [id, stack] : CarriedItems) itemDatas.emplace_back(stack->ID(), stack->count);
}

bool Warehouse::AddItem(const ItemData& stack) {
    const int32_t id = stack.ID();
    if (stack.count < 0)
        throw std::invalid_argument("item store: cannot add a negative count (" + std::to_string(stack.count) +
                                    ") of item " + std::to_string(id));
    const int32_t maximum = RowOf(stack).GetMaxCount();
    int32_t change;
    if (ItemDataPtr* held = CarriedItems.Find(id)) {
        // With 95 held, 10 added and a maximum of 99, the count becomes 99 and the change is 4. If
        // the maximum is 50, CappedSum gives 50, the larger 95 stays and the change is 0.
        const int32_t old = (*held)->count;
        // A cap that has fallen below the held count stops the gain; it never takes items away.
        (*held)->count = std::max(old, CappedSum(old, stack.count, maximum));
        change = (*held)->count - old;
    } else {
        // A new ItemData is made, so the store does not share the caller's stack object.
        auto added = std::make_shared<ItemData>(id, std::min(stack.count, maximum));
        change = added->count;
        CarriedItems.Add(id, std::move(added));
    }
    // Raised after the count has moved, so a listener that asks the store sees the new amount.
    if (ItemAddEvent) ItemAddEvent(Config::ItemKVP(id, change));
    return true;
}

void Warehouse::AddItems(const ItemCountMap& items) {
    for (const auto& [id, count] : items)
        if (count != 0) AddItem(ItemData(id, count));
}

void Warehouse::AddWarhouse(Warehouse& other) {
    // A store merged into itself would be emptied by the last step.
    if (&other == this) return;
    ItemCountMap moved;
    for (const auto& [id, stack] : other.CarriedItems) moved.Add(stack->ID(), stack->count);
    // Whatever exceeds the maximum is lost, since the other store is emptied regardless: 90 here
    // plus 20 there with a maximum of 99 leaves 99.
    AddItems(moved);
    other.CarriedItems.Clear();
}

bool Warehouse::RemoveItem(const ItemData& stack) { return RemoveItem(stack.ID(), stack.count); }

bool Warehouse::RemoveItem(int32_t itemId, int32_t count) {
    // Tested before the lookup, so that removing nothing of an item not held succeeds without
    // logging an error.
    if (count == 0) return true;
    ItemDataPtr* held = CarriedItems.Find(itemId);
    if (!held) {
        DebugInfo::Error("没有物品" + std::to_string(itemId) + "|" + std::to_string(count));
        return false;
    }
    const int32_t old = (*held)->count;
    if (count > old || count < 0) return false;
    const int32_t left = std::max(0, old - count);
    if (left <= 0)
        CarriedItems.Remove(itemId);
    else
        (*held)->count = left;
    // Built from old and left, not from held, whose entry may just have been removed. Taking 2 of
    // 5 reports -2; taking all 5 drops the stack and reports -5.
    if (ItemRemoveEvent) ItemRemoveEvent(Config::ItemKVP(itemId, left - old));
    return true;
}

bool Warehouse::RemoveItem(const std::vector<Config::ItemKVP>& list) {
    bool all = true;
    for (const Config::ItemKVP& entry : list)
        if (!RemoveItem(entry.itemId, entry.count)) all = false;
    return all;
}

bool Warehouse::ItemChange(int32_t itemId, int32_t change) {
    if (change > 0) return AddItem(ItemData(itemId, change));
    if (change < 0) return RemoveItem(itemId, -change);
    return false;
}

void Warehouse::Clear() {
    itemDatas.clear();
    CarriedItems.Clear();
}

int32_t Warehouse::GetItemCount(int32_t itemId) const {
    const ItemDataPtr* held = CarriedItems.Find(itemId);
    return held ? (*held)->count : 0;
}

ItemDataPtr Warehouse::GetItemData(int32_t itemId) const {
    const ItemDataPtr* held = CarriedItems.Find(itemId);
    // A stack with count 0 can exist, from a saved 0 or from AddItem with a count of 0. It is
    // hidden here, but the list queries still return it.
    return held && (*held)->count > 0 ? *held : nullptr;
}

std::vector<ItemDataPtr> Warehouse::GetItemLst(ItemType itemType) const {
    std::vector<ItemDataPtr> out;
    for (const auto& [id, stack] : CarriedItems)
        if (RowOf(*stack).Type == itemType) out.push_back(stack);
    return out;
}

std::vector<ItemDataPtr> Warehouse::GetWorldEventItemLst() const {
    std::vector<ItemDataPtr> out;
    for (const auto& [id, stack] : CarriedItems)
        if (RowOf(*stack).worldEventId != 0) out.push_back(stack);
    return out;
}

std::vector<ItemDataPtr> Warehouse::GetAllItemLst() const { return CarriedItems.Values(); }

bool Warehouse::HasItem(const std::vector<Config::ItemKVP>& list) const {
    // Summed per id first, because entries may repeat: 3 and 4 of one item need 7, and checking
    // each alone would pass with only 5 held. The 64-bit sums keep large repeated counts from
    // overflowing.
    SlotDictionary<int32_t, int64_t> needed;
    for (const Config::ItemKVP& entry : list)
        if (entry.count > 0) needed.Set(entry.itemId, needed.Get(entry.itemId) + entry.count);
    for (const auto& [id, count] : needed)
        if (!CarriedItems.Contains(id) || GetItemCount(id) < count) return false;
    return true;
}

bool Warehouse::HasItem(int32_t itemId, int32_t count) const { return HasItem(Config::ItemKVP(itemId, count)); }

bool Warehouse::HasItem(const Config::ItemKVP& stack) const { return HasItem(std::vector<Config::ItemKVP>{stack}); }

bool Warehouse::CostItem(const std::vector<Config::ItemKVP>& list) {
    // HasItem ignores negative counts and RemoveItem refuses them only when it reaches them, after
    // earlier entries have been taken. Refusing them up front keeps the payment all or nothing.
    for (const Config::ItemKVP& entry : list)
        if (entry.count < 0) return false;
    if (!HasItem(list)) return false;
    return RemoveItem(list);
}

bool Warehouse::CostItem(int32_t itemId, int32_t count) { return CostItem(Config::ItemKVP(itemId, count)); }

bool Warehouse::CostItem(const Config::ItemKVP& stack) { return CostItem(std::vector<Config::ItemKVP>{stack}); }

// The pool's item list serves as a price here; nothing is drawn from it.
bool Warehouse::HasRewardPoolConfig(int32_t id) const { return HasItem(CostPool(id).GetItemKvpLst()); }

bool Warehouse::CostRewardPoolConfig(int32_t id) { return CostItem(CostPool(id).GetItemKvpLst()); }

}  // namespace Varnok::Base
