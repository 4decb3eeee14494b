// The rule arithmetic of the game with its fixed tables: health and bar rates, experience curves,
// prices and costs, the gem cost of waiting and a few battle-side conversions. All integer
// arithmetic truncates toward zero.
//
// Rules that start from a unit pass its numbers (rank, level, whether it is hired) to the
// overloads here; the forms over units, records, pieces and battle actors live in
// battle/UnitFormulas.h.
#pragma once

#include <array>
#include <cstdint>

namespace Varnok::Config {
struct CardConfig;
struct CreatureConfig;
struct EquipConfig;
}  // namespace Varnok::Config

namespace Varnok::Base {

class Formulas {
public:
    Formulas() = delete;

    static constexpr std::array<int32_t, 2> maxToolsmanExpTable{2, 6};
    static constexpr std::array<int32_t, 12> maxExpTable{50, 100, 300, 500, 1000, 2000,
                                                         4000, 6000, 10000, 15000, 25000, 50000};
    // The fifth step is 4000 on purpose: killing a level-5 unit pays well.
    static constexpr std::array<int32_t, 10> expTable{50, 100, 150, 300, 4000, 500, 800, 1000, 1200, 1500};
    static constexpr std::array<int32_t, 50> renownLevelNumbers{
        100,   200,   400,   600,   800,   1000,  1300,  1600,  2000,  2500,   3000,   3500,   4000,
        4500,  5000,  5500,  6000,  6500,  7000,  8000,  9000,  10000, 11000,  12000,  13000,  15000,
        17000, 19000, 21000, 24000, 27000, 30000, 33000, 36000, 39000, 42000, 45000, 48000, 51000,
        55000, 60000, 65000, 70000, 75000, 80000, 85000, 90000, 100000, 150000, 200000};
    static constexpr std::array<int32_t, 16> ShipResUpgradeCost{1,  5,  7,  9,  12, 15, 18, 22,
                                                                26, 30, 35, 40, 45, 50, 55, 100};

    // Health and bars.
    // The percent of max that current is, rounded up, at most 100. Throws when max is not above 0.
    static int32_t GetHPRate(int32_t current, int32_t max);
    // rate percent of max, at least 0.
    static int32_t GetCurHP(int32_t max, int32_t rate);
    static int32_t GetHPByPhysique(int32_t physique) { return physique; }
    // The health rate after a march: 10 more, at most 100.
    static int32_t CalcNewHPRateAfterMarch(int32_t hpRate);
    static int32_t CalcDamageReduce(int32_t defense, bool isMagic) { return isMagic ? defense / 2 : defense; }

    // Experience and levels. Levels below 1 throw.
    static int32_t CalcCreatureMaxExp(int32_t level);
    static int32_t CalcToolsmanMaxExp(int32_t level);
    // The experience for killing a unit of that level.
    static int32_t CalcObtainExp(int32_t killedLevel);
    static int32_t GetAbilityByHeroLevel(int32_t level);
    static int32_t CalcRenownLevel(int32_t renown);
    // The experience a piece of equipment gives as training food.
    static int32_t CalcDogFoodExp(const Config::EquipConfig& food);
    // The experience a unit gives as training food to a unit of profession unitProfession.
    static int32_t CalcDogFoodExp(int32_t unitProfession, int32_t foodProfession, int32_t foodRank);

    // Prices and costs.
    static int32_t CalcAdventurerPrice(int32_t rank, bool isPrisoner);
    static int32_t CalcEquipmentPrice(const Config::EquipConfig& equip);
    static int32_t CalcStrategyPrice(const Config::CardConfig& card);
    static int32_t CalcRecyclePrice(int32_t price) { return price / 3; }
    static int32_t CalcHealCost(int32_t rank, bool isHired) { return isHired ? rank * 10 : 30; }
    static int32_t CalcActorMPCost(int32_t rank, bool isHired);
    // The RewardPoolConfig row of the recruiting price.
    static int32_t CalcOldSoldierCostId(int32_t rank);
    static int32_t CalcCraftCostGearForLevel(int32_t level) { return level * 10; }
    // Throws for a level below 0.
    static int32_t CalcShipResItemCost(int32_t level);
    static int32_t CalcTimespanToGem(int32_t seconds);
    static float CalcBaseTravellerHire(int32_t rank);

    // Battle conversions.
    static int32_t CalcCost(int32_t missionLevel, int32_t attack, int32_t defense, int32_t range, int32_t speed);
    // The coin cost of deploying a unit of the row; the row and unit level do not change it.
    static int32_t CalcConfigCostCoin(const Config::CreatureConfig& row, int32_t missionLevel, int32_t unitLevel);
    // The coin worth of a fighter with those current numbers on a mission of that level.
    static int32_t CalcBattleActorToCoin(int32_t attack, int32_t defense, int32_t range, int32_t maxHp,
                                         int32_t missionLevel);
    // The gold a unit costs, in single precision, truncated.
    static int32_t CalcCreatureCostGold(float speed, int32_t attack, int32_t rarity, int32_t level, int32_t physique);
};

}  // namespace Varnok::Base
