/*
 * Pins down the number rules of the game: health rates, experience, renown, prices, upkeep and the
 * coin value of fighters. The formulas are static functions of their arguments, so the tests need
 * no tables and fill in config rows by hand where one is asked for. Many cases sit on both sides
 * of a threshold or beyond the end of a curve, because integer division and clamping decide the
 * result there. A change to a formula's rounding or limits should show up here first.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "config/CardConfig.h"
#include "config/CreatureConfig.h"
#include "config/EquipConfig.h"
#include "config/Formulas.h"

using namespace Varnok;
using Base::Formulas;

namespace {

// One argument and its expected result, for the formulas that take a single integer.
struct IntCase {
    int32_t in;
    int32_t out;
};

TEST(FormulasTest, HealthRatesRoundUpAndStopAtFull) {
    // 1 of 3 is 33.3 percent and rounds up to 34, so a wounded unit with little health left does
    // not show 0. Health above the maximum stays at 100, and a maximum of 0 throws.
    EXPECT_EQ(Formulas::GetHPRate(1, 3), 34);
    EXPECT_EQ(Formulas::GetHPRate(3, 3), 100);
    EXPECT_EQ(Formulas::GetHPRate(5, 3), 100);
    EXPECT_EQ(Formulas::GetHPRate(7, 100), 7);  // an exact share is not rounded up
    EXPECT_EQ(Formulas::GetHPRate(0, 40), 0);
    EXPECT_THROW(Formulas::GetHPRate(1, 0), std::invalid_argument);

    // The way back rounds down: 250 * 33 / 100 = 82.5 gives 82. A negative rate counts as no
    // health.
    EXPECT_EQ(Formulas::GetCurHP(250, 33), 82);
    EXPECT_EQ(Formulas::GetCurHP(100, -5), 0);
    EXPECT_EQ(Formulas::GetCurHP(80, 100), 80);

    // A march adds 10 points and stops at 100, so 95 does not become 105.
    EXPECT_EQ(Formulas::CalcNewHPRateAfterMarch(95), 100);
    EXPECT_EQ(Formulas::CalcNewHPRateAfterMarch(40), 50);
    // With the flag set the value is halved and cut: 15 becomes 7.
    EXPECT_EQ(Formulas::CalcDamageReduce(15, true), 7);
    EXPECT_EQ(Formulas::CalcDamageReduce(15, false), 15);
}

TEST(FormulasTest, ExperienceCurves) {
    // Levels past the end of the curve keep its last value, so 12 and 30 need the same amount.
    // Level 0 lies before its start and throws.
    for (IntCase c : {IntCase{1, 50}, IntCase{3, 300}, IntCase{12, 50000}, IntCase{30, 50000}})
        EXPECT_EQ(Formulas::CalcCreatureMaxExp(c.in), c.out) << c.in;
    for (IntCase c : {IntCase{1, 2}, IntCase{2, 6}, IntCase{9, 6}}) EXPECT_EQ(Formulas::CalcToolsmanMaxExp(c.in), c.out);
    EXPECT_THROW(Formulas::CalcCreatureMaxExp(0), std::out_of_range);
    EXPECT_THROW(Formulas::CalcToolsmanMaxExp(0), std::out_of_range);

    // The results do not rise with the argument: 5 pays 4000 but 10 only 1500. Values below 1 pay
    // like 1, and 11 pays like 10.
    for (IntCase c : {IntCase{5, 4000}, IntCase{0, 50}, IntCase{-3, 50}, IntCase{1, 50}, IntCase{10, 1500},
                      IntCase{11, 1500}, IntCase{6, 500}})
        EXPECT_EQ(Formulas::CalcObtainExp(c.in), c.out) << c.in;

    // The result goes up on reaching 2, 5 and 10, and stays at 4 from there.
    for (IntCase c : {IntCase{0, 1}, IntCase{1, 1}, IntCase{2, 2}, IntCase{4, 2}, IntCase{5, 3}, IntCase{9, 3},
                      IntCase{10, 4}, IntCase{40, 4}})
        EXPECT_EQ(Formulas::GetAbilityByHeroLevel(c.in), c.out) << c.in;
}

TEST(FormulasTest, RenownLevelCountsAStepToTheLowerLevel) {
    // An upper bound still belongs to the level below it: 200 is level 1 and 201 is level 2, just
    // as 200000 is 49 and 200001 is 50. The start differs, as 100 already reaches level 1.
    for (IntCase c : {IntCase{99, 0}, IntCase{100, 1}, IntCase{200, 1}, IntCase{201, 2}, IntCase{400, 2},
                      IntCase{150001, 49}, IntCase{200000, 49}, IntCase{200001, 50}, IntCase{-5, 0}})
        EXPECT_EQ(Formulas::CalcRenownLevel(c.in), c.out) << c.in;
}

TEST(FormulasTest, TrainingFoodExperience) {
    Config::EquipConfig gear;
    gear.Rank = 2;
    EXPECT_EQ(Formulas::CalcDogFoodExp(gear), 9);
    gear.expOverride = 0;  // an override of 0 is kept, only -1 means "by rank"
    EXPECT_EQ(Formulas::CalcDogFoodExp(gear), 0);

    EXPECT_EQ(Formulas::CalcDogFoodExp(2000, 2000, 3), 30);  // same profession first
    // Equal professions are tested before the special ones: 3132 pays 30 to itself but 300 to
    // profession 2000.
    EXPECT_EQ(Formulas::CalcDogFoodExp(3132, 3132, 0), 30);
    EXPECT_EQ(Formulas::CalcDogFoodExp(2000, 3132, 0), 300);
    EXPECT_EQ(Formulas::CalcDogFoodExp(2000, 3145, 1), 1000);
    EXPECT_EQ(Formulas::CalcDogFoodExp(2000, 3101, -1), 10);
    EXPECT_EQ(Formulas::CalcDogFoodExp(2000, 2015, 1), 10);
    EXPECT_EQ(Formulas::CalcDogFoodExp(2000, 2004, 0), 5);
}

TEST(FormulasTest, PricesByRank) {
    struct Case {
        int32_t rank;
        int32_t unit;
        int32_t equip;
        int32_t strategy;
    };
    // Ranks outside the listed range get a default price and are not moved to the nearest rank: -1
    // costs 150 for a unit, while rank 0 costs 100.
    for (const Case& c : {Case{-1, 150, 500, 120}, Case{0, 100, 50, 40}, Case{1, 150, 100, 80}, Case{2, 200, 150, 120},
                          Case{3, 300, 300, 120}, Case{4, 500, 400, 120}, Case{5, 500, 500, 120},
                          Case{9, 500, 500, 120}}) {
        EXPECT_EQ(Formulas::CalcAdventurerPrice(c.rank, false), c.unit) << c.rank;
        Config::EquipConfig equip;
        equip.Rank = c.rank;
        EXPECT_EQ(Formulas::CalcEquipmentPrice(equip), c.equip) << c.rank;
        Config::CardConfig card;
        card.rank = c.rank;
        EXPECT_EQ(Formulas::CalcStrategyPrice(card), c.strategy) << c.rank;
    }
    // The division cuts: 200 / 3 gives 66.
    EXPECT_EQ(Formulas::CalcAdventurerPrice(2, true), 66);  // a prisoner sells at a third
    EXPECT_EQ(Formulas::CalcRecyclePrice(100), 33);
}

TEST(FormulasTest, UpkeepAndRecruitCosts) {
    EXPECT_EQ(Formulas::CalcHealCost(3, true), 30);
    EXPECT_EQ(Formulas::CalcHealCost(0, true), 0);
    EXPECT_EQ(Formulas::CalcHealCost(3, false), 30);

    EXPECT_EQ(Formulas::CalcActorMPCost(-1, true), 2);
    EXPECT_EQ(Formulas::CalcActorMPCost(3, false), 2);
    // With the flag set the cost is the distance of the rank from zero plus 1, so -1 costs 2, 0
    // costs 1 and 3 costs 4.
    EXPECT_EQ(Formulas::CalcActorMPCost(0, true), 1);
    EXPECT_EQ(Formulas::CalcActorMPCost(3, true), 4);

    // The id is 13 plus the distance from zero, so -2 and 2 share 15.
    for (IntCase c : {IntCase{-1, 14}, IntCase{0, 13}, IntCase{1, 14}, IntCase{2, 15}, IntCase{-2, 15}})
        EXPECT_EQ(Formulas::CalcOldSoldierCostId(c.in), c.out) << c.in;

    EXPECT_FLOAT_EQ(Formulas::CalcBaseTravellerHire(0), 0.7f);
    EXPECT_FLOAT_EQ(Formulas::CalcBaseTravellerHire(1), 0.4f);
    // Only 0 and 1 have a rate of their own; -1 falls to the same 0.1 as 3 does.
    EXPECT_FLOAT_EQ(Formulas::CalcBaseTravellerHire(-1), 0.1f);
    EXPECT_FLOAT_EQ(Formulas::CalcBaseTravellerHire(3), 0.1f);

    EXPECT_EQ(Formulas::CalcCraftCostGearForLevel(4), 40);
    // From 15 on the cost stays at 100, while a negative argument throws instead of being clamped.
    for (IntCase c : {IntCase{0, 1}, IntCase{1, 5}, IntCase{14, 55}, IntCase{15, 100}, IntCase{40, 100}})
        EXPECT_EQ(Formulas::CalcShipResItemCost(c.in), c.out) << c.in;
    EXPECT_THROW(Formulas::CalcShipResItemCost(-1), std::out_of_range);
}

TEST(FormulasTest, WaitingTimeInGems) {
    // Up to 180 seconds cost one gem. Beyond that it is one gem for every 18 seconds, rounded
    // down, so the price jumps at once: 181 / 18 gives 10.
    for (IntCase c : {IntCase{0, 1}, IntCase{180, 1}, IntCase{181, 10}, IntCase{1800, 100}, IntCase{3600, 200},
                      IntCase{86400, 4800}})
        EXPECT_EQ(Formulas::CalcTimespanToGem(c.in), c.out) << c.in;
}

TEST(FormulasTest, BattleCoinCosts) {
    // d = max(3 - 40 + 100, 1) * 100 = 6300; a = 80 - 27 = 53; q = 40 * 200 / 6300 = 1.
    EXPECT_EQ(Formulas::CalcCost(1, 80, 40, 2, 200), 53 * (1 + 2 - 1) + 5);
    // q = 0 counts as 1; a below 1 counts as 1.
    EXPECT_EQ(Formulas::CalcCost(1, 10, 0, 3, 100), 1 * (1 + 3 - 1) + 10);
    // d floors at 100: q = 500 * 100 / 100 = 500.
    EXPECT_EQ(Formulas::CalcCost(0, 26, 500, 1, 100), 1 * 500);

    Config::CreatureConfig row;
    for (int32_t level : {-12, -1, 0, 1, 5, 30}) EXPECT_EQ(Formulas::CalcConfigCostCoin(row, level, 7), 1) << level;
    EXPECT_EQ(Formulas::CalcConfigCostCoin(row, -14, 1), 3);
}

TEST(FormulasTest, BattleActorCoinAndCreatureGold) {
    // a = 60 - 35 = 25 pays 5 per step; d = 95 turns 500 health into 5.
    EXPECT_EQ(Formulas::CalcBattleActorToCoin(60, 20, 2, 500, 5), 35);
    // A weak attack still pays 1 per step.
    EXPECT_EQ(Formulas::CalcBattleActorToCoin(30, 20, 2, 500, 5), 11);
    // A defense above the mission's reach divides by 1, not by zero or a negative.
    EXPECT_EQ(Formulas::CalcBattleActorToCoin(60, 200, 1, 40, 5), 200);

    EXPECT_EQ(Formulas::CalcCreatureCostGold(100.0f, 10, 0, 3, 1), 80);
    EXPECT_EQ(Formulas::CalcCreatureCostGold(50.0f, 10, 3, 2, 0), 475);
    // A first argument of 0 gives 0, although the other four are not zero.
    EXPECT_EQ(Formulas::CalcCreatureCostGold(0.0f, 10, 3, 2, 7), 0);
}

}  // namespace
