// An item store: counted stacks keyed by item id. The player has two (the run's store and the
// global one) and buildings of the campaign world have their own. The store saves its stacks as a
// plain list and rebuilds the live stacks from it after loading.
//
// Stacks are walked in the order of the slots they occupy: insertion order, except that a stack
// added after removals takes the slot freed last. Saved lists and every list query keep that
// order, so screens and saves see the stacks where the player left them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "defs/SlotDictionary.h"
#include "config/BaseConfig.h"
#include "player/ItemData.h"
#include "defs/ItemEnums.h"
#include "units/SerializableRoleData.h"
#include "platform/base/Reflect.h"

namespace Varnok::Base {

class Warehouse {
public:
    using ItemMap = SlotDictionary<int32_t, ItemDataPtr>;
    using ItemCountMap = SlotDictionary<int32_t, int32_t>;
    using ItemCallback = std::function<void(const Config::ItemKVP&)>;

    std::vector<SerializableItemData> itemDatas;  // the saved form, as SaveItems last wrote it
    ItemMap CarriedItems;                         // the live stacks
    ItemCallback ItemRemoveEvent;                 // (id, change < 0) after every removal
    ItemCallback ItemAddEvent;                    // (id, change) after every addition, change 0 included

    Warehouse() = default;
    // Two stores never share stacks.
    Warehouse(const Warehouse&) = delete;
    Warehouse& operator=(const Warehouse&) = delete;
    Warehouse(Warehouse&&) = default;
    Warehouse& operator=(Warehouse&&) = default;

    // The live stacks from the saved list, counts as saved (no cap). A repeated id fails the load
    // with std::invalid_argument and leaves the live stacks as they were.
    void LoadItems();
    void SaveItems();

    // Adds up to the item's maximum count; the change told to ItemAddEvent is what the count
    // really moved (0 when the maximum has fallen below the held count: adding never lowers a
    // count). A negative count throws std::invalid_argument. Always true.
    bool AddItem(const ItemData& stack);
    // AddItem of every entry with a count other than 0, in map order.
    void AddItems(const ItemCountMap& items);
    // Moves every stack of the other store here (each capped) and empties the other's live stacks;
    // its saved list stays and it tells no one.
    void AddWarhouse(Warehouse& other);

    // False, with nothing changed, when the count is negative or more than is held; removing 0
    // always succeeds. A stack that reaches 0 leaves the store.
    bool RemoveItem(const ItemData& stack);
    bool RemoveItem(int32_t itemId, int32_t count);
    // Every entry in order; true only when all succeeded (the others are still applied).
    bool RemoveItem(const std::vector<Config::ItemKVP>& list);
    // Adds a positive change, removes a negative one; a change of 0 is false.
    bool ItemChange(int32_t itemId, int32_t change);
    // Empties the live stacks and the saved list, telling no one.
    void Clear();

    int32_t GetItemCount(int32_t itemId) const;
    // The live stack while its count is above 0, else nothing.
    ItemDataPtr GetItemData(int32_t itemId) const;
    std::vector<ItemDataPtr> GetItemLst(ItemType itemType) const;
    // The stacks of items that start a world event.
    std::vector<ItemDataPtr> GetWorldEventItemLst() const;
    std::vector<ItemDataPtr> GetAllItemLst() const;

    // Whether the store holds the summed positive counts of each id; entries of 0 or less ask
    // for nothing.
    bool HasItem(const std::vector<Config::ItemKVP>& list) const;
    bool HasItem(int32_t itemId, int32_t count) const;
    bool HasItem(const Config::ItemKVP& stack) const;
    // Pays the whole list or nothing; a list with a negative count is refused.
    bool CostItem(const std::vector<Config::ItemKVP>& list);
    bool CostItem(int32_t itemId, int32_t count);
    bool CostItem(const Config::ItemKVP& stack);
    // The cost list of a reward-pool row; a missing row throws std::invalid_argument.
    bool HasRewardPoolConfig(int32_t id) const;
    bool CostRewardPoolConfig(int32_t id);

    VARNOK_REFLECT(Warehouse, Varnok::Reflect::NoBase, itemDatas)
};

}  // namespace Varnok::Base
