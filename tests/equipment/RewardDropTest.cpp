#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "config/CardConfig.h"
#include "config/CommonRewardConfig.h"
#include "config/RewardPoolConfig.h"
#include "config/TalentSkillPoolConfig.h"
#include "equipment/EquipmentFixtures.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "units/RewardDrop.h"
#include "units/SerializableRoleData.h"

using namespace Varnok;
using namespace Varnok::Base;
using Config::ItemKVP;
using Testing::PeekShared;

namespace {

// Reward definitions:
// 10 fixed items only; 11 one item pool whose one entry needs no draw; 12 and 13 fixed items to
// merge; 14 temporary armour at rank offset 2 and a blessing by id; 15 strategy cards of ranks 0
// and 1 plus a sure and an impossible extra; 16 everything at once; 17 a category of weight 0
// beside one of weight 1; 18 a pool that does not exist; 19 an equipment category without
// equipment; 50, 205, 206, 209 the growth and talent modifies of generated units.
const char* kRewardDoc = R"({"data":[
  {"ID":10,"fixedItemReward":[{"itemId":1,"count":5},{"itemId":27,"count":2}]},
  {"ID":11,"itemRewardLst":[300]},
  {"ID":12,"fixedItemReward":[{"itemId":1,"count":3}]},
  {"ID":13,"fixedItemReward":[{"itemId":1,"count":4},{"itemId":61,"count":1}]},
  {"ID":14,"equipmentPoolLst":[{"modifyType":2,"startRare":3,"endRare":4,"rankOffset":2},
                               {"modifyType":1,"startRare":9,"endRare":9,"equipmentIdLst":[3],"overrideRate":3}]},
  {"ID":15,"strategyPoolLst":[{"startRank":0,"endRank":2,"limitIdLst":[{"id":409,"rate":1},{"id":408,"rate":0}]}]},
  {"ID":16,"isAll":true,"fixedItemReward":[{"itemId":1,"count":1}],"itemRewardLst":[301],
   "equipmentPoolLst":[{"modifyType":1,"startRare":9,"endRare":9,"equipmentIdLst":[3]}],
   "strategyPoolLst":[{"startRank":0,"endRank":2,"limitIdLst":[{"id":409,"rate":1}]}],
   "memberRewardLst":[{"guildId":10,"rate":0,"scoreRate":1,"life":5}]},
  {"ID":17,"itemRewardLst":[300],"itemRateOverride":0,
   "strategyPoolLst":[{"startRank":0,"endRank":1}]},
  {"ID":18,"itemRewardLst":[999]},
  {"ID":19,"equipmentPoolLst":[{"modifyType":7,"startRare":0,"endRare":5}]},
  {"ID":50,"equipmentPoolLst":[{"modifyType":4,"startRare":9,"endRare":9,"equipmentIdLst":[320]}]},
  {"ID":205,"equipmentPoolLst":[{"modifyType":4,"startRare":9,"endRare":9,"equipmentIdLst":[321]}]},
  {"ID":206,"equipmentPoolLst":[{"modifyType":4,"startRare":9,"endRare":9,"equipmentIdLst":[322]}]},
  {"ID":209,"equipmentPoolLst":[{"modifyType":4,"startRare":9,"endRare":9,"equipmentIdLst":[323]}]}]})";

// Pool 300 gives two of item 60, no draw needed; pool 301 tests each entry: sure, never, sure only
// at score 10, and a sure one with a drawn count; pool 302 picks one of two by weight.
const char* kPoolDoc = R"({"data":[
  {"ID":300,"onlyOneItem":true,"items":[{"itemKvp":{"itemId":60,"count":2},"rate":0.2}]},
  {"ID":301,"items":[{"itemKvp":{"itemId":62,"count":1},"rate":1},
                     {"itemKvp":{"itemId":63,"count":1},"rate":0},
                     {"itemKvp":{"itemId":64,"count":1},"rate":0,"scoreRate":0.1},
                     {"itemKvp":{"itemId":65,"count":2,"countTop":5},"rate":1}]},
  {"ID":302,"onlyOneItem":true,"items":[{"itemKvp":{"itemId":66,"count":1},"rate":0,"scoreRate":1},
                                        {"itemKvp":{"itemId":67,"count":1},"rate":1}]}]})";

// Strategy cards 400 (rank 0), 401 (rank 1), 402 (rank 2), 409 (rank 5); 403 is no strategy card.
const char* kCardDoc = R"({"data":[
  {"ID":400,"strategyFlag":true,"rank":0},{"ID":401,"strategyFlag":true,"rank":1},
  {"ID":402,"strategyFlag":true,"rank":2},{"ID":403,"rank":0},{"ID":409,"strategyFlag":true,"rank":5}]})";

class RewardDropTest : public ::testing::Test {
protected:
    void SetUp() override { Utils::RandomTool::Reseed(21); }

    Testing::TempDataDir data;
    Testing::EquipTables equips{{"EquipConfig", Testing::kEquipDoc}, {"EquipAttrConfig", Testing::kGemDoc}};
    Testing::ProfessionTables professions{{"ProfessionConfig", Testing::kProfessionDoc}};
    Testing::FixtureTables<Config::ConfigManager<Config::CommonRewardConfig>> rewards{{"CommonRewardConfig", kRewardDoc}};
    Testing::FixtureTables<Config::ConfigManager<Config::RewardPoolConfig>> pools{{"RewardPoolConfig", kPoolDoc}};
    Testing::FixtureTables<Config::ConfigManager<Config::CardConfig>> cards{{"CardConfig", kCardDoc}};
    Testing::FixtureTables<Config::ConfigManager<Config::TalentSkillPoolConfig>> talents{
        {"TalentSkillPoolConfig", R"({"data":[{"ID":1,"poolLst":[{"rate":1,"skillIdLst":[500]}]}]})"}};
};

TEST_F(RewardDropTest, FixedItemsAndSingleChoicesNeedNoDraw) {
    int32_t before = PeekShared();
    EXPECT_EQ(Utils::GetRewardDrop(10, 0)->items, (std::vector<ItemKVP>{{1, 5}, {27, 2}}));
    // One category and one pool entry: always that entry, nothing drawn.
    std::shared_ptr<CommonReward> pool = Utils::GetRewardDrop(11, 0);
    EXPECT_EQ(pool->items, (std::vector<ItemKVP>{{60, 2}}));
    EXPECT_EQ(PeekShared(), before);

    // Definitions merge in order; their fixed stacks add up by id.
    EXPECT_EQ(Utils::GetRewardDrop(std::vector<int32_t>{12, 13}, 0)->items, (std::vector<ItemKVP>{{1, 7}, {61, 1}}));
    EXPECT_TRUE(Utils::GetRewardDrop(std::vector<int32_t>{}, 0)->IsEmpty());

    // Merged drops append each drop's stacks.
    EXPECT_EQ(Utils::GetMergedRewardDrop(12, 3)->items, (std::vector<ItemKVP>{{1, 3}, {1, 3}, {1, 3}}));
}

TEST_F(RewardDropTest, PoolEntriesDropByChanceRaisedByScore) {
    std::map<int32_t, int> hits;
    std::set<int32_t> counts;
    for (int i = 0; i < 300; ++i) {
        CommonReward bundle;
        Utils::GenerateRewardPoolDrop(bundle, 0, 301);
        for (const ItemKVP& stack : bundle.items) {
            hits[stack.itemId]++;
            if (stack.itemId == 65) counts.insert(stack.count);
        }
    }
    EXPECT_EQ(hits[62], 300);
    EXPECT_EQ(hits[63], 0);  // a chance of 0 never drops
    EXPECT_EQ(hits[64], 0);
    EXPECT_EQ(hits[65], 300);
    EXPECT_EQ(counts, (std::set<int32_t>{2, 3, 4}));

    CommonReward scored;
    Utils::GenerateRewardPoolDrop(scored, 10, 301);  // 0 + 0.1 x 10: sure
    EXPECT_EQ(scored.items.at(1).itemId, 64);

    // One of two by weight: at score 0 the first weighs nothing, at score 1 both weigh the same.
    std::map<int32_t, int> picked0, picked1;
    for (int i = 0; i < 300; ++i) {
        CommonReward a, b;
        Utils::GenerateRewardPoolDrop(a, 0, 302);
        Utils::GenerateRewardPoolDrop(b, 1, 302);
        picked0[a.items.at(0).itemId]++;
        picked1[b.items.at(0).itemId]++;
    }
    EXPECT_EQ(picked0[67], 300);
    EXPECT_GT(picked1[66], 100);
    EXPECT_GT(picked1[67], 100);

    CommonReward nothing;
    EXPECT_THROW(Utils::GenerateRewardPoolDrop(nothing, 0, 999), std::invalid_argument);
}

TEST_F(RewardDropTest, EquipmentDropsAreLevelOnePiecesRankedByTheirOffset) {
    std::map<int32_t, std::set<int32_t>> ranksById;
    for (int i = 0; i < 300; ++i) {
        std::shared_ptr<CommonReward> drop = Utils::GetRewardDrop(14, 0);
        ASSERT_EQ(drop->equipDatas.size(), 1u);
        const EquipData& piece = *drop->equipDatas[0];
        EXPECT_EQ(piece.level, 1);
        ranksById[piece.equipId].insert(piece.equipRank);
    }
    // Rank offset 2 asks the temporary armour to roll from the table of -3.
    EXPECT_EQ(ranksById[2], (std::set<int32_t>{2, 3}));
    EXPECT_EQ(ranksById[3], (std::set<int32_t>{0}));
    EXPECT_EQ(ranksById.size(), 2u);

    EXPECT_THROW(Utils::GetRewardDrop(19, 0), std::invalid_argument);
}

TEST_F(RewardDropTest, StrategyDropsComeFromTheRankRangeAndTheListedExtras) {
    std::set<int32_t> drawn;
    for (int i = 0; i < 300; ++i) {
        std::shared_ptr<CommonReward> drop = Utils::GetRewardDrop(15, 0);
        ASSERT_EQ(drop->strategyLst.size(), 1u);
        drawn.insert(drop->strategyLst[0]);
    }
    EXPECT_EQ(drawn, (std::set<int32_t>{400, 401, 409}));

    // A category of weight 0 beside one of weight 1 is not taken.
    for (int i = 0; i < 100; ++i) {
        std::shared_ptr<CommonReward> drop = Utils::GetRewardDrop(17, 0);
        EXPECT_TRUE(drop->items.empty());
        EXPECT_EQ(drop->strategyLst, std::vector<int32_t>{400});
    }
}

TEST_F(RewardDropTest, FullDropGivesEveryCategory) {
    std::shared_ptr<CommonReward> drop = Utils::GetRewardDrop(16, 50);
    ASSERT_GE(drop->items.size(), 3u);
    EXPECT_EQ(drop->items[0], ItemKVP(1, 1));
    EXPECT_EQ(drop->items[1], ItemKVP(62, 1));
    EXPECT_EQ(drop->items[2].itemId, 64);  // pool chances take the drop's score
    ASSERT_EQ(drop->equipDatas.size(), 1u);
    EXPECT_EQ(drop->equipDatas[0]->equipId, 3);
    EXPECT_EQ(drop->strategyLst, (std::vector<int32_t>{400, 401, 409}));
    EXPECT_TRUE(drop->members.empty());  // member chances are taken at score 0

    CommonReward scored;
    Utils::GenerateRewardMember(scored, *Config::GetConfig<Config::CommonRewardConfig>(16), 5);
    EXPECT_EQ(scored.members.size(), 1u);

    EXPECT_THROW(Utils::GetRewardDrop(18, 0), std::invalid_argument);
    EXPECT_THROW(Utils::GetRewardDrop(77, 0), std::invalid_argument);
}

TEST_F(RewardDropTest, MembersAreGeneratedHiredAtTheLevelTheirLifeGives) {
    Config::MemberRewardPoolItem category;
    category.guildId = 10;
    category.rate = 1;

    struct Case {
        int32_t life, score, level;
    };
    for (const Case& c : std::vector<Case>{{0, 7, 1}, {-2, 7, 1}, {5, 3, 4}}) {
        SCOPED_TRACE(c.life);
        category.life = c.life;
        CommonReward bundle;
        Utils::GenerateOneMember(bundle, category, c.score);
        ASSERT_EQ(bundle.members.size(), 1u);
        const SerializableRoleData& member = *bundle.members[0];
        EXPECT_EQ(member.level, c.level);
        EXPECT_EQ(member.ToolsmanLife, c.life);
        EXPECT_TRUE(member.isHire);
        EXPECT_EQ(member.rare, 1);
        EXPECT_TRUE(member.profession == 2000 || member.profession == 2015);
    }

    // Life 99: a drawn power of 1 to 3 sets the level and the breaks.
    category.life = 99;
    std::set<int32_t> levels;
    for (int i = 0; i < 100; ++i) {
        CommonReward bundle;
        Utils::GenerateOneMember(bundle, category, 0);
        const SerializableRoleData& member = *bundle.members.at(0);
        EXPECT_EQ(member.level, 3 * member.soldierBreakCount + 1);
        EXPECT_EQ(member.professionLevel, member.soldierBreakCount);
        levels.insert(member.level);
    }
    EXPECT_EQ(levels, (std::set<int32_t>{4, 7, 10}));

    Config::MemberRewardPoolItem nobody;  // guild 0 and no listed profession
    CommonReward empty;
    Utils::GenerateOneMember(empty, nobody, 0);
    EXPECT_TRUE(empty.members.empty());
}

TEST(DropRateTest, RatesCountInTenThousandths) {
    Utils::RandomTool::Reseed(4);
    struct Case {
        int32_t rate;
        int low, high;  // hits out of 20000
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {1, 0, 12}, {5000, 9700, 10300}, {10000, 20000, 20000},
                                          {20000, 20000, 20000}}) {
        SCOPED_TRACE(c.rate);
        int hits = 0;
        for (int i = 0; i < 20000; ++i) hits += Utils::DropRateHit(c.rate);
        EXPECT_GE(hits, c.low);
        EXPECT_LE(hits, c.high);
    }
}

}  // namespace
