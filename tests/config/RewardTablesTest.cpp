/*
 * Checks how reward rows and reward pools are read, merged, weighted and drawn from. Tests about
 * parsing load JSON through the table fixtures and look rows up with GetConfig, while tests about
 * row arithmetic fill config objects by hand and need no table. Two conventions run through the
 * expected values: a rate override of -1 means unset, and rank and count ranges leave out their
 * upper end. The random tool is reseeded before each test, so the drawn counts repeat from run to
 * run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/CommonRewardConfig.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/RewardPoolConfig.h"
#include "core/Random.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Config;
using Base::EModifyType;

namespace {

using Testing::Docs;

using RewardTable = Testing::FixtureTables<ConfigManager<CommonRewardConfig>>;
using PoolTable = Testing::FixtureTables<ConfigManager<RewardPoolConfig>>;

// GoogleTest builds a new fixture object for each test, so the seed and the data directory are set
// up afresh. The directory is a member while the tables are locals of the test bodies, so it
// outlives them.
class RewardTablesTest : public ::testing::Test {
protected:
    void SetUp() override { Base::Utils::RandomTool::Reseed(7); }
    Testing::TempDataDir data;
};

TEST_F(RewardTablesTest, RewardRowsReadTheirCategoriesAndRateDefaults) {
    RewardTable rewards(Docs{{"CommonRewardConfig", R"({"data":[
      {"ID":50,"Name":"成长","isAll":true,"fixedItemReward":[{"itemId":1,"count":20}],"itemRewardLst":[300,301],
       "memberRewardLst":[{"guildId":10,"startRank":0,"endRank":2,"rate":0.5,"scoreRate":0.01,"limitIdLst":[2015],"life":99}],
       "equipmentPoolLst":[{"modifyType":4,"startRare":0,"endRare":3,"equipmentIdLst":[320],"rankOffset":1}],
       "strategyPoolLst":[{"startRank":0,"endRank":2,"limitIdLst":[{"id":400,"rate":0.3}]}],
       "equipmentRateOverride":0.25},
      {"ID":51}]})"}});
    const CommonRewardConfig* growth = GetConfig<CommonRewardConfig>(50);
    const CommonRewardConfig* empty = GetConfig<CommonRewardConfig>(51);
    // Both pointers are needed below, so a missing row ends the test before either is
    // dereferenced.
    ASSERT_TRUE(growth && empty);

    EXPECT_TRUE(growth->isAll);
    EXPECT_EQ(growth->fixedItemReward, (std::vector<ItemKVP>{{1, 20}}));
    ASSERT_EQ(growth->memberRewardLst.size(), 1u);
    const MemberRewardPoolItem& member = growth->memberRewardLst[0];
    EXPECT_EQ(member.endRank, 2);
    EXPECT_FLOAT_EQ(member.scoreRate, 0.01f);
    EXPECT_EQ(member.limitIdLst, (std::vector<int32_t>{2015}));
    EXPECT_EQ(member.life, 99);
    ASSERT_EQ(growth->equipmentPoolLst.size(), 1u);
    EXPECT_EQ(growth->equipmentPoolLst[0].modifyType, EModifyType::Growth);
    EXPECT_EQ(growth->equipmentPoolLst[0].rankOffset, 1);
    ASSERT_EQ(growth->strategyPoolLst.size(), 1u);
    // Strategy limits pair an id with its own rate, unlike the plain id list of a member entry.
    EXPECT_FLOAT_EQ(growth->strategyPoolLst[0].limitIdLst[0].rate, 0.3f);

    // An omitted override (-1) counts as weight 1; a written one is taken as it stands.
    EXPECT_FLOAT_EQ(empty->itemRateOverride, -1.0f);
    // Neither row writes these three overrides, so the full row and the empty one both give 1.
    for (const CommonRewardConfig* row : {growth, empty}) {
        EXPECT_FLOAT_EQ(row->GetItemTypeRate(), 1.0f);
        EXPECT_FLOAT_EQ(row->GetMemberTypeRate(), 1.0f);
        EXPECT_FLOAT_EQ(row->GetStrategyTypeRate(), 1.0f);
    }
    EXPECT_FLOAT_EQ(growth->GetEquipmentTypeRate(), 0.25f);
    EXPECT_FLOAT_EQ(empty->GetEquipmentTypeRate(), 1.0f);

    // The names follow a fixed order and are joined by single spaces, with none at the end. The
    // first row fills all four lists; the second fills none and gives an empty string.
    EXPECT_EQ(growth->GetRewardType(), "物资 人员 装备 计策");
    EXPECT_EQ(empty->GetRewardType(), "");
}

TEST_F(RewardTablesTest, RewardTypeNamesOnlyNonEmptyCategories) {
    CommonRewardConfig fixedOnly;
    fixedOnly.fixedItemReward = {{1, 5}};  // fixed items are not an item category
    EXPECT_EQ(fixedOnly.GetRewardType(), "");

    CommonRewardConfig gearAndCards;
    // Default entries are enough, since the name depends on a list being non-empty and not on what
    // it holds. Two strategy entries still name their category once.
    gearAndCards.equipmentPoolLst.resize(1);
    gearAndCards.strategyPoolLst.resize(2);
    EXPECT_EQ(gearAndCards.GetRewardType(), "装备 计策");
}

TEST_F(RewardTablesTest, MergeRateKeepsTheSmallerSetRate) {
    // A rate of -1 is unset and gives way to the other side; with both unset the result stays -1.
    // When both are set the smaller wins, so 0.8 and 0.5 give 0.5. Zero counts as set: 0 against
    // 0.4 stays 0, so a test for "not positive" in place of "negative" would break the last case.
    struct Case {
        float current, other, merged;
    };
    for (const Case& c : {Case{-1, 0.5f, 0.5f}, Case{0.8f, 0.5f, 0.5f}, Case{0.3f, -1, 0.3f}, Case{-1, -1, -1},
                          Case{0.2f, 0.9f, 0.2f}, Case{0, 0.4f, 0}})
        EXPECT_FLOAT_EQ(CommonRewardConfig::MergeRate(c.current, c.other), c.merged) << c.current << " " << c.other;
}

TEST_F(RewardTablesTest, MergeConfigAppendsCategoriesAndTakesTheOthersIsAll) {
    CommonRewardConfig base;
    base.isAll = true;
    base.fixedItemReward = {{1, 10}};
    base.itemRewardLst = {300};
    base.memberRewardLst.push_back(MemberRewardPoolItem{});
    base.memberRewardLst[0].guildId = 10;
    base.itemRateOverride = 0.8f;
    // The four overrides cover the different pairings: item is set on both sides, member and
    // strategy only in the other row, and equipment on neither.
    base.memberRateOverride = -1;

    CommonRewardConfig other;
    other.fixedItemReward = {{2, 1}, {1, 3}};
    other.itemRewardLst = {301, 300};
    other.memberRewardLst.push_back(MemberRewardPoolItem{});
    other.memberRewardLst[0].guildId = 3;
    other.equipmentPoolLst.push_back(EquipmentPoolItem{});
    other.strategyPoolLst.push_back(StrategyPoolItem{});
    other.itemRateOverride = 0.5f;
    other.memberRateOverride = 0.6f;
    other.strategyRateOverride = 0.1f;

    base.MergeConfig(other);
    EXPECT_FALSE(base.isAll);  // taken from the other row, even when false
    EXPECT_EQ(base.fixedItemReward, (std::vector<ItemKVP>{{1, 10}, {2, 1}, {1, 3}}));  // appended, not merged by id
    EXPECT_EQ(base.itemRewardLst, (std::vector<int32_t>{300, 301, 300}));
    ASSERT_EQ(base.memberRewardLst.size(), 2u);
    EXPECT_EQ(base.memberRewardLst[1].guildId, 3);
    EXPECT_EQ(base.equipmentPoolLst.size(), 1u);
    EXPECT_EQ(base.strategyPoolLst.size(), 1u);
    // The overrides follow the MergeRate rule: 0.8 with 0.5 gives 0.5, unset with 0.6 gives 0.6,
    // and two unset rates leave equipment at -1.
    EXPECT_FLOAT_EQ(base.itemRateOverride, 0.5f);
    EXPECT_FLOAT_EQ(base.memberRateOverride, 0.6f);
    EXPECT_FLOAT_EQ(base.equipmentRateOverride, -1.0f);
    EXPECT_FLOAT_EQ(base.strategyRateOverride, 0.1f);

    // The other row is left as it was.
    EXPECT_EQ(other.itemRewardLst, (std::vector<int32_t>{301, 300}));
}

TEST_F(RewardTablesTest, EquipmentCategoryListsItsIdsThenMatchingRows) {
    // Growth is modify type 4, held by 320 at rank 0, 321 and 323 at rank 1 and 322 at rank 2. Row
    // 310 has another type, and 323 stands last so that table order can be told from rank order.
    Testing::FixtureTables<EquipConfigManager> equips(Docs{
        {"EquipConfig", R"({"data":[
          {"ID":320,"modifyType":4,"Rank":0},{"ID":321,"modifyType":4,"Rank":1},{"ID":322,"modifyType":4,"Rank":2},
          {"ID":310,"modifyType":1,"Rank":1},{"ID":323,"modifyType":4,"Rank":1}]})"},
        {"EquipAttrConfig", R"({"data":[]})"}});

    EquipmentPoolItem pool;
    pool.modifyType = EModifyType::Growth;
    // 93 has no row in the table and is still returned below, so listed ids are passed on without
    // being looked up.
    pool.equipmentIdLst = {93, 321};
    pool.startRare = 1;
    pool.endRare = 1;  // an empty rank range: only the listed ids
    EXPECT_EQ(pool.GetAllEquipmentLst(), (std::vector<int32_t>{93, 321}));

    pool.endRare = 3;  // ranks 1 and 2 of the modify type, in table order, after the listed ids
    // The range 1 to 3 matches 321, 322 and 323. The listed 321 then appears twice, because the
    // two parts are joined without removing duplicates.
    EXPECT_EQ(pool.GetAllEquipmentLst(), (std::vector<int32_t>{93, 321, 321, 322, 323}));

    pool.equipmentIdLst.clear();
    // endRare is still 3 from above, so the range is now 0 to 3, and 310 at rank 1 is the one row
    // of this type.
    pool.modifyType = EModifyType::Bless;
    pool.startRare = 0;
    EXPECT_EQ(pool.GetAllEquipmentLst(), (std::vector<int32_t>{310}));

    EXPECT_FLOAT_EQ(pool.GetRate(), 1.0f);  // overrideRate 0 weighs 1
    pool.overrideRate = 2.5f;
    EXPECT_FLOAT_EQ(pool.GetRate(), 2.5f);
}

TEST_F(RewardTablesTest, PoolWeightsGrowWithScoreAndCostsReadListedCounts) {
    PoolTable pools(Docs{{"RewardPoolConfig", R"({"data":[
      {"ID":35,"Name":"宝石商店","onlyOneItem":true,"items":[
        {"itemKvp":{"itemId":30,"count":2,"countTop":5},"rate":1,"scoreRate":0.1},
        {"itemKvp":{"itemId":1,"count":100},"rate":3}]},
      {"ID":36,"items":[{"rate":1}]},
      {"ID":37}]})"}});
    const RewardPoolConfig* shop = GetConfig<RewardPoolConfig>(35);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->onlyOneItem);

    auto [indices, weights] = shop->GetRoundTableIndex(10);
    // The indices are positions in the pool's items, not item ids: the entries at 0 and 1 hold
    // items 30 and 1.
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 1}));
    ASSERT_EQ(weights.size(), 2u);
    // With a scoreRate of 0.1, the first entry weighs 1 at score 0 and 2 at score 10. The second
    // has no scoreRate and keeps its rate of 3 whatever the score.
    EXPECT_FLOAT_EQ(weights[0], 2.0f);
    EXPECT_FLOAT_EQ(weights[1], 3.0f);
    EXPECT_FLOAT_EQ(shop->GetRoundTableIndex(0).second[0], 1.0f);

    // Costs take the listed count, never a drawn one.
    EXPECT_EQ(shop->GetItemKvpLst(), (std::vector<ItemKVP>{{30, 2}, {1, 100}}));

    // An entry without a drop record starts from an empty one.
    const RewardPoolConfig* bare = GetConfig<RewardPoolConfig>(36);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->items[0].itemKvp.itemId, 0);
    EXPECT_EQ(bare->items[0].itemKvp.countTop, 0);
    EXPECT_FALSE(GetConfig<RewardPoolConfig>(37)->onlyOneItem);
    // Row 37 has no items at all, which gives an empty result and no exception.
    EXPECT_TRUE(GetConfig<RewardPoolConfig>(37)->GetRoundTableIndex(5).first.empty());
}

TEST_F(RewardTablesTest, DropCountIsDrawnBelowItsTop) {
    // The third value is the top. At 0 there is no range to draw from, so the count is always the
    // listed 4.
    ItemDropData fixed{30, 4, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fixed.GenerateRandomDrop(), ItemKVP(30, 4));

    ItemDropData ranged{30, 2, 5, 0};
    std::set<int32_t> counts;
    // The range 2 to 5 can give 2, 3 or 4. The set drops repeats, and 200 draws are plenty to meet
    // all three, so the check below catches a value left out as well as one too high.
    for (int i = 0; i < 200; ++i) {
        ItemKVP drop = ranged.GenerateRandomDrop();
        EXPECT_EQ(drop.itemId, 30);
        counts.insert(drop.count);
    }
    EXPECT_EQ(counts, (std::set<int32_t>{2, 3, 4}));
}

}  // namespace
