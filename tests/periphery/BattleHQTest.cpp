// The lane battle's headquarters: health, battle coins and the monsters it sends down the lanes.
#include <gtest/gtest.h>

#include <set>

#include "battle/BattleHQ.h"
#include "units/Monster.h"
#include "config/MonsterConfig.h"
#include "core/Random.h"
#include "support/ConfigFixture.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

// Tests a headquarters on its own against a table of two monsters: the arithmetic of health and
// coins, then the entries that army and boss waves append to its product list. Each entry pairs a
// creature with a lane index. Every test starts from a level 3 attacker, and some call Init again
// or hand in another list.
class BattleHQTest : public ::testing::Test {
protected:
    // Declared before the headquarters, so the table is there first and is destroyed last.
    Testing::FixtureTables<Config::MonsterConfigManager> monsters{Testing::Docs{{"MonsterConfig", R"({"data":[
        {"ID":1,"Name":"哥布林","Abilitys":[0,2,0,0,0,0,0,0],"Grows":[0,1,0,0,0,0,0,0]},
        {"ID":2,"Name":"石像鬼","Abilitys":[0,5,0,0,0,0,0,0],"Grows":[0,2,0,0,0,0,0,0]}]})"}}};

    BattleHQ hq;
    void SetUp() override { hq.Init(EBattleTeamType::Attacker, 3); }
};

TEST_F(BattleHQTest, NewAndInitialisedHeadquarters) {
    BattleHQ fresh;
    EXPECT_FALSE(fresh.startFlag);
    EXPECT_TRUE(fresh.productionFlag);
    EXPECT_EQ(fresh.pastTime, 1000.0f);
    EXPECT_EQ(fresh.productTime, 1000.0f);

    EXPECT_EQ(hq.teamType, EBattleTeamType::Attacker);
    EXPECT_EQ(hq.Level, 3);
    EXPECT_EQ(hq.Hp, 1300);
    EXPECT_EQ(hq.MaxHp, 1300);
    EXPECT_EQ(hq.targetPathIndex, -1);
    EXPECT_EQ(hq.battleCoin, 0);
    ASSERT_NE(hq.producted, nullptr);
    EXPECT_TRUE(hq.producted->empty());

    // 1300 - 1000 - 500 gives -200, while the maximum stays at 1300.
    hq.UnderAttack(1000);
    hq.UnderAttack(500);
    EXPECT_EQ(hq.Hp, -200) << "health has no lower bound";
    EXPECT_EQ(hq.MaxHp, 1300);
}

TEST_F(BattleHQTest, CoinsPerWaveScaleWithTheLevel) {
    hq.Init(EBattleTeamType::Defender, 2);
    Testing::LogCapture log;
    // A wave with no gold, or with a negative amount, falls back to 20000 at level 2. A named
    // amount is multiplied by the level: 150 * 2 adds 300, from 40000 to 40300.
    MissionWaveData wave;  // no production gold named
    hq.ProductCoin(wave);
    EXPECT_EQ(hq.battleCoin, 20000);
    EXPECT_TRUE(log.Contains("生产能量20000"));
    wave.productionGold = -5;
    hq.ProductCoin(wave);
    EXPECT_EQ(hq.battleCoin, 40000);
    wave.productionGold = 150;
    hq.ProductCoin(wave);
    EXPECT_EQ(hq.battleCoin, 40300);
}

TEST_F(BattleHQTest, ArmiesTakeEveryLaneWithOneUnitPerSoldier) {
    // Two soldiers of row 2 at level 4 on three lanes make 2 * 3 = 6 entries.
    hq.ProductionArmys({2, 2}, 4, 3);
    ASSERT_EQ(hq.producted->size(), 6u);
    std::set<Creature*> units;
    for (std::size_t i = 0; i < 6; ++i) {
        const ProductData& p = *(*hq.producted)[i];
        EXPECT_EQ(p.pathIdx, static_cast<int32_t>(i % 3));
        // Entries are grouped by soldier. Index 4 is lane 1 of the second soldier and must share
        // its creature with index 3, the first of its group.
        EXPECT_EQ(p.creature, (*hq.producted)[i - i % 3]->creature) << "one unit on all three lanes";
        auto* monster = dynamic_cast<Monster*>(p.creature.get());
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->MonsterID, 2);
        EXPECT_EQ(monster->Level, 4);
        EXPECT_EQ(monster->Name, "石像鬼");
        units.insert(p.creature.get());
    }
    EXPECT_EQ(units.size(), 2u);
}

TEST_F(BattleHQTest, BossesShareOneDrawnLaneAndRiseByTheirCount) {
    // Seeding twice with the same value replays the draw, so the expected lane is known
    // beforehand. This holds as long as the lane is the first number drawn by the call.
    Utils::RandomTool::Reseed(7);
    const int32_t expectedPath = Utils::RandomTool::GetRandom(0, 4);
    Utils::RandomTool::Reseed(7);
    Testing::LogCapture log;
    // Row 99 is not in the table: that boss is left out, the others still come.
    hq.ProductionBoss({{1, 2}, {99, 1}, {2, 0}}, 5, 4);
    ASSERT_EQ(hq.producted->size(), 2u);
    EXPECT_TRUE(log.Contains("99"));
    const auto& a = *(*hq.producted)[0];
    const auto& b = *(*hq.producted)[1];
    EXPECT_EQ(a.pathIdx, expectedPath);
    EXPECT_EQ(b.pathIdx, expectedPath);
    // The count raises the level instead of adding units: 5 + 2 = 7 here, and 5 + 0 = 5 for the
    // other boss.
    EXPECT_EQ(a.creature->Level, 7);
    EXPECT_EQ(b.creature->Level, 5);
    EXPECT_EQ(dynamic_cast<Monster&>(*b.creature).MonsterID, 2);

    // An unknown row adds no soldiers, so the two bosses remain alone.
    hq.ProductionArmys({99, 3}, 1, 2);
    EXPECT_EQ(hq.producted->size(), 2u);
}

TEST_F(BattleHQTest, ALeftProductListIsTakenOverShared) {
    auto left = std::make_shared<ProductList>();
    hq.SetLeftProductList(left);
    hq.ProductionArmys({1, 1}, 1, 2);
    EXPECT_EQ(left->size(), 2u);
    // Null starts a new empty list; the earlier one keeps its 2 entries and gets no more.
    hq.SetLeftProductList(nullptr);
    ASSERT_NE(hq.producted, nullptr);
    hq.ProductionArmys({1, 1}, 1, 1);
    EXPECT_EQ(hq.producted->size(), 1u);
    EXPECT_EQ(left->size(), 2u);
}

}  // namespace
