/*
 * Checks the item store against small tables held in this file, so each expected count follows
 * from the rows above the tests. Each test changes a store through its add, remove, cost, load or
 * merge calls and compares the stacks in slot order. The fixture's two callbacks record the
 * changes the store reports, which shows what was really gained or taken, not what was asked for.
 * Live stacks and the saved list are separate: SaveItems copies the first into the second, and
 * LoadItems goes the other way.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigManager.h"
#include "config/ItemConfig.h"
#include "config/RewardPoolConfig.h"
#include "units/BaseItem.h"
#include "player/ItemData.h"
#include "player/Warehouse.h"
#include "platform/base/Json.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

using namespace Varnok;
using Base::ItemData;
using Base::ItemType;
using Base::Warehouse;
using Config::ItemKVP;

namespace {

using Docs = std::vector<std::pair<std::string, std::string>>;

// 1 gold (uncapped), 3 capped at 3, 4 a score item, 5 capped by a city attribute, 6 an event item,
// 7 and 8 plain items, 9 never storable.
const char* kItems = R"({"data":[
  {"ID":1,"Name":"金币","Type":1},
  {"ID":3,"Name":"火把","Type":2,"maxCount":3},
  {"ID":4,"Name":"声望","Type":4},
  {"ID":5,"Name":"铁矿","Type":2,"maxCountCityAttr":5},
  {"ID":6,"Name":"藏宝图","Type":8,"worldEventId":12},
  {"ID":7,"Name":"绷带"},
  {"ID":8,"Name":"齿轮"},
  {"ID":9,"Name":"幻影","maxCount":0}
]})";

// 20 costs 2 gold and 1 bandage; 21 asks for bandages twice.
const char* kPools = R"({"data":[
  {"ID":20,"items":[{"itemKvp":{"itemId":1,"count":2}},{"itemKvp":{"itemId":7,"count":1}}]},
  {"ID":21,"items":[{"itemKvp":{"itemId":7,"count":2}},{"itemKvp":{"itemId":7,"count":2}}]}
]})";

// Keeps the order of the stacks, so comparing the ids also checks their slots.
std::vector<int32_t> Ids(const std::vector<Base::ItemDataPtr>& stacks) {
    std::vector<int32_t> ids;
    for (const auto& s : stacks) ids.push_back(s->ID());
    return ids;
}

// Reads the saved list, not the live stacks, so it shows the state of the last SaveItems or load.
std::vector<std::pair<int32_t, int32_t>> Saved(const Warehouse& store) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& s : store.itemDatas) out.emplace_back(s.id, s.count);
    return out;
}

class WarehouseTest : public ::testing::Test {
protected:
    // Both callbacks point into this fixture and only append, so a test clears the lists itself
    // before checking a later step.
    void SetUp() override {
        store.ItemAddEvent = [this](const ItemKVP& kvp) { added.push_back(kvp); };
        store.ItemRemoveEvent = [this](const ItemKVP& kvp) { removed.push_back(kvp); };
    }
    // The source is static and outlives the test, while the lambda set in a test refers to a local
    // variable of it. Left in place, a later test would read a dead variable.
    void TearDown() override { Config::ItemConfig::cityAttrSource = nullptr; }

    Testing::TempDataDir data;
    // Declared before the store, so the item rows exist while the store is alive and are dropped
    // only after it.
    Testing::FixtureTables<Config::ItemConfigManager> items{Docs{{"ItemConfig", kItems}}};
    Warehouse store;
    std::vector<ItemKVP> added, removed;
};

TEST_F(WarehouseTest, AddingCapsAtTheMaximumAndTellsTheRealChange) {
    store.AddItem(ItemData(3, 5));
    EXPECT_EQ(store.GetItemCount(3), 3);
    store.AddItem(ItemData(3, 2));
    EXPECT_EQ(store.GetItemCount(3), 3);
    // Asking for 5 with a cap of 3 reports 3. The next call finds no room and still reports, with
    // a count of 0, so a listener has to accept zero gains.
    EXPECT_EQ(added, (std::vector<ItemKVP>{{3, 3}, {3, 0}}));

    // A cap by city attribute that falls below the held count stops gains but takes nothing away.
    int32_t ironCap = 10;
    // The cap is read through a reference, so lowering ironCap later changes it without setting
    // the source again.
    Config::ItemConfig::cityAttrSource = [&ironCap](Base::ECityAttr) { return ironCap; };
    store.AddItem(ItemData(5, 8));
    ironCap = 5;
    added.clear();
    // Returns true although nothing was added: 8 are held, the cap is now 5, and the gain is cut
    // to 0, not to -3.
    EXPECT_TRUE(store.ItemChange(5, 1));
    EXPECT_EQ(store.GetItemCount(5), 8);
    EXPECT_EQ(added, (std::vector<ItemKVP>{{5, 0}}));
    // A negative count is a caller's error here and throws before the stack changes; losses go
    // through RemoveItem or ItemChange.
    EXPECT_THROW(store.AddItem(ItemData(5, -2)), std::invalid_argument);
    EXPECT_EQ(store.GetItemCount(5), 8);

    // An item that can never be stored keeps an empty stack, which is not handed out.
    store.AddItem(ItemData(9, 4));
    EXPECT_EQ(store.GetItemCount(9), 0);
    EXPECT_EQ(store.GetItemData(9), nullptr);

    // A full uncapped stack stays at the top instead of wrapping round to a debt.
    const int32_t top = std::numeric_limits<int32_t>::max();
    store.AddItem(ItemData(1, top - 10));
    store.AddItem(ItemData(1, 100));
    EXPECT_EQ(store.GetItemCount(1), top);
    // Only 10 places were left below the top, so 10 of the 100 are added and reported.
    EXPECT_EQ(added.back(), (ItemKVP{1, 10}));
}

TEST_F(WarehouseTest, RemovingTakesOnlyWhatIsHeld) {
    Warehouse::ItemCountMap gains;
    gains.Add(7, 2);
    gains.Add(8, 0);  // a zero entry makes no stack
    store.AddItems(gains);
    EXPECT_EQ(Ids(store.GetAllItemLst()), (std::vector<int32_t>{7}));

    // Over-asking, a negative count and a change of 0 are all refused, with no event and no
    // partial removal.
    EXPECT_FALSE(store.RemoveItem(7, 3));
    EXPECT_FALSE(store.RemoveItem(7, -1));
    EXPECT_FALSE(store.ItemChange(7, 0));
    EXPECT_EQ(store.GetItemCount(7), 2);
    EXPECT_TRUE(removed.empty());

    {
        Testing::LogCapture log;
        // Removing 0 of an item that is not held succeeds silently, unlike ItemChange with 0.
        // Asking for 2 fails and logs the id and the count as "8|2".
        EXPECT_TRUE(store.RemoveItem(8, 0));
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_FALSE(store.RemoveItem(8, 2));
        EXPECT_TRUE(log.Contains("没有物品8|2"));
    }

    EXPECT_TRUE(store.ItemChange(7, -1));
    EXPECT_TRUE(store.RemoveItem(ItemData(7, 1)));
    // Removal events carry the change with its sign, so one item taken arrives as -1. A listener
    // must not subtract it again.
    EXPECT_EQ(removed, (std::vector<ItemKVP>{{7, -1}, {7, -1}}));
    EXPECT_EQ(store.GetItemCount(7), 0);
    // Taking the last item removes the stack itself, so callers get null and not a stack of 0.
    EXPECT_EQ(store.GetItemData(7), nullptr);
    EXPECT_TRUE(store.GetAllItemLst().empty());

    // A list removal applies every entry it can and reports whether all succeeded.
    store.AddItem(ItemData(7, 2));
    store.AddItem(ItemData(8, 1));
    // The entry for 7 fails, 5 asked and 2 held, yet the one for 8 is still taken. CostItem is the
    // call that pays all or nothing.
    EXPECT_FALSE(store.RemoveItem(std::vector<ItemKVP>{{7, 5}, {8, 1}}));
    EXPECT_EQ(store.GetItemCount(7), 2);
    EXPECT_EQ(store.GetItemCount(8), 0);
}

TEST_F(WarehouseTest, StacksKeepTheirSlotsAndFreedSlotsAreReusedLastFreedFirst) {
    for (int32_t id : {1, 3, 4}) store.AddItem(ItemData(id, 1));
    store.RemoveItem(3, 1);
    store.AddItem(ItemData(7, 1));
    // Items 1, 3 and 4 filled slots 0, 1 and 2. Removing 3 freed slot 1, and 7 moved into it
    // instead of going to the end.
    EXPECT_EQ(Ids(store.GetAllItemLst()), (std::vector<int32_t>{1, 7, 4}));

    store.RemoveItem(1, 1);
    store.RemoveItem(4, 1);
    store.AddItem(ItemData(8, 1));  // takes the slot of 4, freed last
    store.AddItem(ItemData(5, 1));  // then the slot of 1
    // Slot 0 was freed first and slot 2 last, so 8 takes slot 2 and 5 takes slot 0, which gives 5,
    // 7, 8.
    EXPECT_EQ(Ids(store.GetAllItemLst()), (std::vector<int32_t>{5, 7, 8}));

    store.SaveItems();
    EXPECT_EQ(Saved(store), (std::vector<std::pair<int32_t, int32_t>>{{5, 1}, {7, 1}, {8, 1}}));

    // A growing stack keeps its place.
    store.AddItem(ItemData(7, 4));
    EXPECT_EQ(Ids(store.GetAllItemLst()), (std::vector<int32_t>{5, 7, 8}));
}

TEST_F(WarehouseTest, SavedStacksComeBackInOrderAndUncapped) {
    store.AddItem(ItemData(4, 30));
    store.AddItem(ItemData(3, 2));
    store.AddItem(ItemData(1, 500));
    store.SaveItems();
    std::string text = Json::ToJson(store);
    // The ids stand in the order they were added, not sorted, so the saved list carries the slot
    // order across a load.
    EXPECT_EQ(text, R"({"itemDatas":[{"id":4,"count":30},{"id":3,"count":2},{"id":1,"count":500}]})");

    // The saved form is what was last written: a later change is not saved until SaveItems.
    store.AddItem(ItemData(7, 1));
    EXPECT_EQ(Json::ToJson(store), text);

    Warehouse loaded;
    Json::FromJson(R"({"itemDatas":[{"id":4,"count":30},{"id":3,"count":9},{"id":1,"count":500}]})", loaded);
    loaded.LoadItems();
    EXPECT_EQ(Ids(loaded.GetAllItemLst()), (std::vector<int32_t>{4, 3, 1}));
    EXPECT_EQ(loaded.GetItemCount(3), 9);  // loading never cuts to the maximum
    EXPECT_EQ(loaded.GetItemData(1)->item->GetName(), "金币");

    // A save naming an item twice fails the load and keeps the stacks in hand.
    loaded.itemDatas = {{7, 1}, {8, 2}, {7, 3}};
    // The double id is found before the live stacks are replaced, so a failed load does not leave
    // half of the new list behind.
    EXPECT_THROW(loaded.LoadItems(), std::invalid_argument);
    EXPECT_EQ(Ids(loaded.GetAllItemLst()), (std::vector<int32_t>{4, 3, 1}));

    loaded.Clear();
    EXPECT_TRUE(loaded.itemDatas.empty());
    EXPECT_TRUE(loaded.GetAllItemLst().empty());
}

// Entries with the same id are added up before the comparison. Checked one by one, 2 and 3
// bandages would each pass against the 4 held, though together they need 5.
TEST_F(WarehouseTest, HasAndCostSumAnIdsEntriesAndPayAllOrNothing) {
    store.AddItem(ItemData(7, 4));
    store.AddItem(ItemData(1, 10));
    struct Case {
        std::vector<ItemKVP> list;
        bool has;
    };
    for (const Case& c : {Case{{{7, 2}, {7, 3}}, false},
                          Case{{{7, 2}, {7, 2}}, true},
                          Case{{{7, -4}}, true},
                          Case{{{8, 0}}, true},
                          Case{{}, true},
                          Case{{{7, 1}, {8, 1}}, false},
                          Case{{{1, std::numeric_limits<int32_t>::max()}, {1, 2}}, false}})
        EXPECT_EQ(store.HasItem(c.list), c.has) << c.list.size() << " entries";
    EXPECT_TRUE(store.HasItem(7, 4));
    EXPECT_FALSE(store.HasItem(ItemKVP{7, 5}));

    // A negative entry refuses the whole cost, even when the rest is held.
    EXPECT_FALSE(store.CostItem(std::vector<ItemKVP>{{1, 3}, {7, -1}}));
    EXPECT_FALSE(store.CostItem(std::vector<ItemKVP>{{1, 3}, {7, 5}}));
    EXPECT_TRUE(removed.empty());
    // Pays 3 gold and 1 + 3 = 4 bandages, which leaves 10 - 3 = 7 gold and no bandage.
    EXPECT_TRUE(store.CostItem(std::vector<ItemKVP>{{1, 3}, {7, 1}, {7, 3}}));
    EXPECT_EQ(store.GetItemCount(1), 7);
    EXPECT_EQ(store.GetItemCount(7), 0);
    EXPECT_TRUE(store.CostItem(1, 7));
    EXPECT_FALSE(store.CostItem(ItemKVP{1, 1}));
}

TEST_F(WarehouseTest, RewardPoolCostsArePaidFromTheirItemLists) {
    Testing::FixtureTables<Config::ConfigManager<Config::RewardPoolConfig>> pools(Docs{{"RewardPoolConfig", kPools}});
    store.AddItem(ItemData(1, 3));
    store.AddItem(ItemData(7, 3));
    EXPECT_TRUE(store.HasRewardPoolConfig(20));
    EXPECT_FALSE(store.HasRewardPoolConfig(21));  // its two entries add up to 4 bandages
    EXPECT_FALSE(store.CostRewardPoolConfig(21));
    // Pool 20 takes 2 gold and 1 bandage from 3 of each, leaving 1 and 2. The refused pool 21
    // before it took nothing.
    EXPECT_TRUE(store.CostRewardPoolConfig(20));
    EXPECT_EQ(store.GetItemCount(1), 1);
    EXPECT_EQ(store.GetItemCount(7), 2);
    // An unknown pool id throws instead of returning false, so it cannot be mistaken for a cost
    // that is too high.
    EXPECT_THROW(store.HasRewardPoolConfig(99), std::invalid_argument);
}

TEST_F(WarehouseTest, MergingAnotherStoreMovesItsStacksCapped) {
    Warehouse camp;
    std::vector<ItemKVP> campEvents;
    camp.ItemAddEvent = camp.ItemRemoveEvent = [&campEvents](const ItemKVP& kvp) { campEvents.push_back(kvp); };
    camp.AddItem(ItemData(3, 2));
    camp.AddItem(ItemData(8, 4));
    // Saved before the merge, so the check below can tell the emptied live stacks from the saved
    // list, which stays as it was until the next SaveItems.
    camp.SaveItems();
    campEvents.clear();
    store.AddItem(ItemData(3, 2));
    added.clear();

    // Torches go from 2 to the cap of 3, so the event reports 1. The other torch is lost: the
    // emptied store does not keep it. Only the receiving store raises events.
    store.AddWarhouse(camp);
    EXPECT_EQ(store.GetItemCount(3), 3);
    EXPECT_EQ(store.GetItemCount(8), 4);
    EXPECT_EQ(added, (std::vector<ItemKVP>{{3, 1}, {8, 4}}));
    EXPECT_TRUE(camp.GetAllItemLst().empty());
    EXPECT_EQ(Saved(camp), (std::vector<std::pair<int32_t, int32_t>>{{3, 2}, {8, 4}}));
    EXPECT_TRUE(campEvents.empty());

    // Merging a store into itself leaves it as it was.
    store.AddWarhouse(store);
    // Without a special case, a store merged into itself would double its stacks or empty them.
    EXPECT_EQ(Ids(store.GetAllItemLst()), (std::vector<int32_t>{3, 8}));
    EXPECT_EQ(store.GetItemCount(8), 4);
}

TEST_F(WarehouseTest, ListsPickStacksByTheirRows) {
    for (int32_t id : {6, 4, 3, 5, 1}) store.AddItem(ItemData(id, 1));
    // Adding in the order 6, 4, 3, 5, 1 shows that the filtered lists follow the slots. Rows 3 and
    // 5 have type 2, and 6 is picked by its world event id.
    EXPECT_EQ(Ids(store.GetItemLst(ItemType::Res)), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(Ids(store.GetItemLst(ItemType::Score)), (std::vector<int32_t>{4}));
    EXPECT_EQ(Ids(store.GetWorldEventItemLst()), (std::vector<int32_t>{6}));
    // Lists hand out the live stacks: a gain shows in a list taken before it.
    auto all = store.GetAllItemLst();
    store.AddItem(ItemData(4, 2));
    // Index 1 is item 4, second in slot order, and its count went from 1 to 1 + 2 = 3 after the
    // list was taken.
    EXPECT_EQ(all[1]->count, 3);
}

TEST_F(WarehouseTest, StacksAreMadeOnlyFromExistingRows) {
    auto torch = Base::Utils::GenerateItem(3);
    ASSERT_NE(torch, nullptr);
    EXPECT_EQ(torch->GetName(), "火把");
    // The tables have no row 2. GenerateItem answers with null, while building a stack or changing
    // the store's count throws, so only the first needs a null check.
    EXPECT_EQ(Base::Utils::GenerateItem(2), nullptr);
    EXPECT_THROW(ItemData(2, 1), std::invalid_argument);
    EXPECT_THROW(store.ItemChange(2, 1), std::invalid_argument);

    ItemData stack(ItemKVP{4, 6});
    // The stack converts to an id and count pair without a cast, which lets it be passed where a
    // cost or gain is expected.
    ItemKVP back = stack;
    EXPECT_EQ(back, (ItemKVP{4, 6}));
    Base::SelectItemData picked(std::make_shared<ItemData>(stack));
    // A selection starts at 0 even though the stack holds 6.
    EXPECT_EQ(picked.selectedCount, 0);
}

}  // namespace
