/*
 * Checks the item, equipment, gem, card, recipe and resource tables: storage caps, list queries,
 * random picks and recovery from a failed load. The fixture reseeds the shared random generator
 * before each test, so draws repeat from run to run, and clears the static city attribute source
 * afterwards. Tests load JSON through table fixtures, except the failed-load test, which writes
 * override files and drops the managers itself. Picks are compared as exact lists only where every
 * candidate fits; real draws are judged by their set of ids, their distinctness or their
 * frequency.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/ItemConfig.h"
#include "config/RecipeConfig.h"
#include "config/ResourceConfig.h"
#include "core/Random.h"
#include "platform/base/Paths.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Config;
using Base::EEquipType;
using Base::EModifyType;
using Base::ItemClass;
using Base::ItemType;

namespace {

using Testing::Docs;
using Testing::Ids;

using ItemTable = Testing::FixtureTables<ItemConfigManager>;
using EquipTables = Testing::FixtureTables<EquipConfigManager>;

class ItemTablesTest : public ::testing::Test {
protected:
    void SetUp() override { Base::Utils::RandomTool::Reseed(20240601); }
    // The source is a static member of ItemConfig, so a function set by one test would otherwise
    // still answer in the next.
    void TearDown() override { ItemConfig::cityAttrSource = nullptr; }
    Testing::TempDataDir data;
};

// Types: 2 Res, 3 Exp, 4 Score; classes: 1 Food, 6 Ore.
const char* kItems = R"({"data":[
  {"ID":1,"Name":"金币","Type":1,"maxCount":0},
  {"ID":2,"Name":"木材","Type":2,"ItemClass":5},
  {"ID":3,"Name":"经验书","Type":3,"ItemClass":1},
  {"ID":4,"Name":"荣誉","Type":4,"maxCount":99,"ItemClass":1},
  {"ID":5,"Name":"铁矿","Type":2,"ItemClass":6,"maxCountCityAttr":5},
  {"ID":6,"Name":"粮草","Type":2,"ItemClass":1},
  {"ID":7,"Name":"药剂","ItemClass":1}
]})";

TEST_F(ItemTablesTest, ItemRowsKeepTheirDefaultsAndCaps) {
    ItemTable items(Docs{{"ItemConfig", kItems}});
    const ItemConfig* gold = ItemConfigManager::GetConfig(1);
    const ItemConfig* potion = ItemConfigManager::GetConfig(7);
    const ItemConfig* iron = ItemConfigManager::GetConfig(5);
    ASSERT_TRUE(gold && potion && iron);
    EXPECT_EQ(ItemConfigManager::GetConfig(8), nullptr);

    // The potion row writes neither Type nor maxCount, so both values here are the type's own
    // defaults.
    EXPECT_EQ(potion->Type, ItemType::Item);
    EXPECT_EQ(potion->maxCount, -1);
    EXPECT_EQ(gold->GetMaxCount(), 0);  // written 0: nothing can be stored
    EXPECT_EQ(ItemConfigManager::GetConfig(4)->GetMaxCount(), 99);
    // The stored -1 means no cap and is reported as the largest int32_t, so callers can compare a
    // count with the result without a special case. A written 0 stays a real cap.
    EXPECT_EQ(potion->GetMaxCount(), std::numeric_limits<int32_t>::max());

    // A cap by city attribute asks the player's value of that attribute.
    ItemConfig::cityAttrSource = [](Base::ECityAttr attr) { return attr == Base::ECityAttr::IronWarehouse ? 250 : 0; };
    // The iron row names its attribute by number in maxCountCityAttr, so its cap is the 250
    // returned by the function above. The potion names none and stays uncapped.
    EXPECT_EQ(iron->GetMaxCount(), 250);
    EXPECT_EQ(potion->GetMaxCount(), std::numeric_limits<int32_t>::max());
}

TEST_F(ItemTablesTest, ItemQueriesFollowTableOrder) {
    ItemTable items(Docs{{"ItemConfig", kItems}});
    EXPECT_EQ(Ids(ItemConfigManager::GetConfigLst(ItemType::Res)), (std::vector<int32_t>{2, 5, 6}));
    EXPECT_TRUE(ItemConfigManager::GetConfigLst(ItemType::EventItem).empty());

    // Enough room for all: every id in table order, no draw.
    EXPECT_EQ(ItemConfigManager::GetRandomGoodsByType(ItemType::Res, 3), (std::vector<int32_t>{2, 5, 6}));
    // Ten are asked for but only five items qualify, so all five come back, with no repeats to
    // fill the gap. The gold (type 1) and the potion (default type) are not shop goods.
    EXPECT_EQ(ItemConfigManager::GetShopGoods(10), (std::vector<int32_t>{2, 3, 4, 5, 6}));
    // The class alone decides here: the four items have three different types.
    EXPECT_EQ(ItemConfigManager::GetRandomItemsByClass(ItemClass::Food, 4), (std::vector<int32_t>{3, 4, 6, 7}));
}

TEST_F(ItemTablesTest, RandomItemPicksAreDistinctAndOfTheAskedKind) {
    ItemTable items(Docs{{"ItemConfig", kItems}});
    // The full candidate sets, worked out by hand from kItems; they have to be updated when its
    // rows change.
    const std::set<int32_t> res{2, 5, 6}, shop{2, 3, 4, 5, 6}, food{3, 4, 6, 7};
    std::set<int32_t> seen;
    for (int round = 0; round < 60; ++round) {
        struct Case {
            std::vector<int32_t> ids;
            // A reference is enough, because the sets are declared outside the loop and outlive
            // each Case.
            const std::set<int32_t>& allowed;
            std::size_t size;
        };
        for (const Case& c : {Case{ItemConfigManager::GetRandomGoodsByType(ItemType::Res, 2), res, 2},
                              Case{ItemConfigManager::GetShopGoods(3), shop, 3},
                              Case{ItemConfigManager::GetRandomItemsByClass(ItemClass::Food, 2), food, 2}}) {
            ASSERT_EQ(c.ids.size(), c.size);
            // Building a set drops repeats, so an equal size proves the picks are distinct.
            EXPECT_EQ(std::set<int32_t>(c.ids.begin(), c.ids.end()).size(), c.size);
            for (int32_t id : c.ids) EXPECT_TRUE(c.allowed.count(id)) << id;
        }
        // One item is drawn per round. With five candidates at even odds, the chance that 60
        // rounds miss one of them is below one in 100,000.
        for (int32_t id : ItemConfigManager::GetShopGoods(1)) seen.insert(id);
    }
    EXPECT_EQ(seen, shop);  // every candidate can come up
    EXPECT_TRUE(ItemConfigManager::GetRandomGoodsByType(ItemType::Res, 0).empty());
}

// Points the built-in assets at an empty folder while it lives, so a table has no document.
class NoBuiltInDocuments {
public:
    // The old path is read in the initialiser list, before the body replaces it.
    explicit NoBuiltInDocuments(const std::filesystem::path& empty) : previous_(Common::AssetsPath()) {
        std::filesystem::create_directories(empty);
        Common::SetAssetsPath(empty);
    }
    // Restoring in the destructor also covers a test that a failed ASSERT leaves early.
    ~NoBuiltInDocuments() { Common::SetAssetsPath(previous_); }

private:
    std::filesystem::path previous_;
};

TEST_F(ItemTablesTest, AFailedLoadIsTriedAgainAtTheNextUse) {
    // Has to come before the managers are dropped: a load that could reach the real built-in
    // documents would succeed, and nothing would throw.
    NoBuiltInDocuments none(data.Path() / "no-assets");
    ItemConfigManager::DestroyInstanceForTests();
    EXPECT_THROW(ItemConfigManager::Instance(), ConfigLoadError);
    // The static query loads as well, so it throws again instead of treating the failed load as an
    // empty table and returning nullptr.
    EXPECT_THROW(ItemConfigManager::GetConfig(1), ConfigLoadError);
    Testing::WriteOverrideFile("ItemConfig", kItems);
    EXPECT_EQ(ItemConfigManager::Instance().id2ItemTable.size(), 7u);
    // The file is removed and the loaded manager dropped, so that later tests do not see these
    // seven rows.
    Testing::DeleteOverrideFile("ItemConfig");
    ItemConfigManager::DestroyInstanceForTests();

    // Both documents of the equipment manager load again, not only the one that failed.
    EquipConfigManager::DestroyInstanceForTests();
    Testing::WriteOverrideFile("EquipConfig", R"({"data":[{"ID":1}]})");
    // EquipConfig has a document now but EquipAttrConfig has none, and one missing table fails the
    // whole manager.
    EXPECT_THROW(EquipConfigManager::Instance(), ConfigLoadError);
    // Going through the base singleton reaches the object without starting a load; the manager's
    // own Instance() would throw again here. The flag has to stay false although one of the two
    // documents could be read.
    EXPECT_FALSE(Base::Singleton<EquipConfigManager>::Instance().loaded);
    Testing::WriteOverrideFile("EquipAttrConfig", R"({"data":[{"ID":1},{"ID":2}]})");
    EXPECT_EQ(EquipConfigManager::Instance().id2EquipmentTable.size(), 1u);
    EXPECT_EQ(EquipConfigManager::Instance().id2EquipAttrTable.size(), 2u);
    Testing::DeleteOverrideFile("EquipConfig");
    Testing::DeleteOverrideFile("EquipAttrConfig");
    EquipConfigManager::DestroyInstanceForTests();
}

// Types: 0 Weapon, 1 Armor, 2 Trinket; modify types: 1 Bless, 5 MissionModify.
const char* kEquips = R"({"data":[
  {"ID":1,"Name":"铁剑","Rank":0},
  {"ID":2,"Name":"皮甲","Type":1,"Rank":0,"BaseAttrLst":[{"AttrType":0,"SubType":2,"Value":5,"Top":8,"TopAddPerLevel":0.5}]},
  {"ID":3,"Name":"钢剑","Rank":1},
  {"ID":4,"Name":"锁子甲","Type":1,"Rank":2},
  {"ID":5,"Name":"护符","Type":2,"Rank":1},
  {"ID":10,"Name":"微光祝福","modifyType":1,"Rank":1,"Type":2},
  {"ID":11,"Name":"隐秘祝福","modifyType":1,"Rank":1,"notEquip":true},
  {"ID":12,"Name":"圣光祝福","modifyType":1,"Rank":2},
  {"ID":13,"Name":"初光祝福","modifyType":1,"Rank":0},
  {"ID":20,"Name":"补给","modifyType":5,"Rank":1,"expOverride":7}
]})";

// One gem for each of two rarities, so the share of each gem in the draws shows its weight
// directly.
const char* kGems = R"({"data":[
  {"ID":1,"Name":"碧玉","rare":1,"costLst":[{"itemId":30,"count":5}]},
  {"ID":2,"Name":"红玉","rare":2}
]})";

TEST_F(ItemTablesTest, EquipmentRowsAndGemsLoadTogether) {
    // The manager loads equipment and gems together, so both documents are supplied even where a
    // test looks at only one.
    EquipTables equips(Docs{{"EquipConfig", kEquips}, {"EquipAttrConfig", kGems}});
    const EquipConfig* armour = EquipConfigManager::GetEquipConfig(2);
    const EquipConfig* sword = EquipConfigManager::GetEquipConfig(1);
    ASSERT_TRUE(armour && sword);
    // The sword writes neither expOverride nor modifyType. The default of -1 keeps "not
    // overridden" apart from a written 0.
    EXPECT_EQ(sword->expOverride, -1);
    EXPECT_EQ(sword->modifyType, EModifyType::None);
    ASSERT_EQ(armour->BaseAttrLst.size(), 1u);
    EXPECT_EQ(armour->BaseAttrLst[0].Top, 8);
    EXPECT_FLOAT_EQ(armour->BaseAttrLst[0].TopAddPerLevel, 0.5f);
    EXPECT_EQ(EquipConfigManager::GetEquipConfig(99), nullptr);

    ASSERT_NE(EquipConfigManager::GetAttrConfig(1), nullptr);
    EXPECT_EQ(EquipConfigManager::GetAttrConfig(1)->costLst, (std::vector<ItemKVP>{{30, 5}}));
    EXPECT_EQ(Ids(EquipConfigManager::GetAllGemLst()), (std::vector<int32_t>{1, 2}));
}

TEST_F(ItemTablesTest, EquipmentListsByTypeModifyAndRank) {
    EquipTables equips(Docs{{"EquipConfig", kEquips}, {"EquipAttrConfig", kGems}});
    // A rank of -1 means any rank: the two armours have ranks 0 and 2.
    EXPECT_EQ(Ids(EquipConfigManager::GetEquipLstByType(EEquipType::Armor, -1)), (std::vector<int32_t>{2, 4}));
    // Modifications have a type too (Weapon unless written).
    EXPECT_EQ(Ids(EquipConfigManager::GetEquipLstByType(EEquipType::Weapon, 1)), (std::vector<int32_t>{3, 11, 20}));
    // Blessing 10 is written with type 2, so it is listed beside the real trinket 5. A caller that
    // wants only wearable pieces has to look at modifyType as well.
    EXPECT_EQ(Ids(EquipConfigManager::GetEquipLstByType(EEquipType::Trinket, 1)), (std::vector<int32_t>{5, 10}));
    EXPECT_EQ(Ids(EquipConfigManager::GetModifyByType(EModifyType::Bless, -1)), (std::vector<int32_t>{10, 11, 12, 13}));
    EXPECT_EQ(Ids(EquipConfigManager::GetModifyByType(EModifyType::Bless, 2)), (std::vector<int32_t>{12}));

    // Shop blessings: both ends included, never one marked notEquip, never another modify type.
    EXPECT_EQ(Ids(EquipConfigManager::GetEquipGoods(1, 1)), (std::vector<int32_t>{10}));
    // Ranks 0 to 2 take in 10, 12 and 13, in table order and not sorted by rank. Number 11 has a
    // fitting rank but is marked notEquip.
    EXPECT_EQ(Ids(EquipConfigManager::GetEquipGoods(0, 2)), (std::vector<int32_t>{10, 12, 13}));
    // A range without blessings gives an empty list, whereas the random draws tested below throw
    // when they have no candidate.
    EXPECT_TRUE(EquipConfigManager::GetEquipGoods(3, 5).empty());
}

TEST_F(ItemTablesTest, RandomEquipmentComesFromTheCandidatesAndFailsWithoutAny) {
    EquipTables equips(Docs{{"EquipConfig", kEquips}, {"EquipAttrConfig", kGems}});
    std::set<int32_t> rankTwo, armour;
    for (int i = 0; i < 60; ++i) {
        // With only a rank given, all types and modifications take part: armour 4 and blessing 12
        // are the two rows of rank 2.
        rankTwo.insert(EquipConfigManager::GetRandomEquipConfig(2)->ID);
        armour.insert(EquipConfigManager::GetRandomEquipConfig(EEquipType::Armor, -1)->ID);
    }
    EXPECT_EQ(rankTwo, (std::set<int32_t>{4, 12}));
    EXPECT_EQ(armour, (std::set<int32_t>{2, 4}));
    // A draw without candidates throws instead of returning nullptr, which is why the loop above
    // can use the result directly. Armour exists in ranks 0 and 2 only, so asking for rank 1 fails
    // as well.
    EXPECT_THROW(EquipConfigManager::GetRandomEquipConfig(7), std::out_of_range);
    EXPECT_THROW(EquipConfigManager::GetRandomEquipConfig(EEquipType::Armor, 1), std::out_of_range);
}

TEST_F(ItemTablesTest, GemsOfTheAskedRarityWeighTwice) {
    EquipTables equips(Docs{{"EquipConfig", kEquips}, {"EquipAttrConfig", kGems}});
    std::map<int32_t, int> drawn;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) drawn[EquipConfigManager::GetRandomEquipAttr(2)->ID]++;
    // Gem 2 has the asked rarity and weighs 2 against 1 for gem 1, so its expected share is 2 / 3.
    // Over 3000 draws the standard deviation is about 0.009, so the tolerance of 0.04 is more than
    // four times that.
    EXPECT_NEAR(drawn[2] / double(draws), 2.0 / 3.0, 0.04);
    // The rarity is a preference, not a filter: the other gem can still be drawn.
    EXPECT_GT(drawn[1], 0);

    // A rarity no gem has: every gem once.
    drawn.clear();
    for (int i = 0; i < draws; ++i) drawn[EquipConfigManager::GetRandomEquipAttr(5)->ID]++;
    // With no gem favoured, both weigh the same and each should take about half of the draws.
    EXPECT_NEAR(drawn[1] / double(draws), 0.5, 0.04);
}

TEST_F(ItemTablesTest, NoGemsFailsTheGemDraw) {
    // An empty gem table loads normally; only the draw from it fails.
    EquipTables equips(Docs{{"EquipConfig", kEquips}, {"EquipAttrConfig", R"({"data":[]})"}});
    EXPECT_TRUE(EquipConfigManager::GetAllGemLst().empty());
    EXPECT_THROW(EquipConfigManager::GetRandomEquipAttr(1), std::out_of_range);
}

TEST_F(ItemTablesTest, RecycleCardNameIsTheCardsDisplayName) {
    Testing::FixtureTables<ConfigManager<CardConfig>> cards(Docs{{"CardConfig", R"({"data":[{"ID":9,"Name":"回收"}]})"}});
    EquipConfig equip;
    equip.recycleCardId = 9;
    // Compared with GetDisplayName() rather than a fixed text, so the test holds however the card
    // forms its display name.
    EXPECT_EQ(equip.GetRecycleCardName(), GetConfig<CardConfig>(9)->GetDisplayName());
    equip.recycleCardId = 10;
    // A card id without a row gives an empty name here, not an exception.
    EXPECT_EQ(equip.GetRecycleCardName(), "");
}

TEST_F(ItemTablesTest, NormalRecipesAndResourcePlacesByRarity) {
    // Recipe 2 has the asked rank but is special, and recipe 3 has another rank, which leaves 1
    // and 4.
    Testing::FixtureTables<ConfigManager<RecipeConfig>> recipes(Docs{{"RecipeConfig", R"({"data":[
        {"ID":1,"Rank":1},{"ID":2,"Rank":1,"IsSpecial":true},{"ID":3,"Rank":2},{"ID":4,"Rank":1,"ItemIds":[2],"ItemNums":[3]}]})"}});
    EXPECT_EQ(Ids(RecipeConfigManager::GetNormalRecipeList(1)), (std::vector<int32_t>{1, 4}));
    EXPECT_TRUE(RecipeConfigManager::GetNormalRecipeList(3).empty());

    Testing::FixtureTables<ConfigManager<ResourceConfig>> places(Docs{{"ResourceConfig", R"({"data":[
        {"ID":1,"Rare":2,"PlaceType":1},{"ID":2,"Rare":0},{"ID":3,"Rare":3},{"ID":4,"Rare":2,"ItemReward":[5,6],"ItemRate":[1,3]}]})"}});
    // The argument is the highest rarity to include: rows of rarity 0 and 2 are grouped and the
    // one of rarity 3 is left out.
    auto byRare = ResourceConfigManager::GetAllConfigDic(2);
    // Rarity 1 has no rows and gets no entry, so a caller cannot count on a group for each rarity
    // up to the limit.
    ASSERT_EQ(byRare.size(), 2u);
    EXPECT_EQ(Ids(byRare[0]), (std::vector<int32_t>{2}));
    EXPECT_EQ(Ids(byRare[2]), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(byRare[2][1]->ItemRate, (std::vector<int32_t>{1, 3}));
}

}  // namespace
