/*
 * Computes the game's rates, experience, prices and battle conversions from plain numbers and the
 * fixed tables in the class. The functions keep no state and can be called in any order. Levels
 * that index a table are clamped to its last entry, while levels too low either throw or share the
 * first entry, depending on the function. Most price rules are switches whose default covers every
 * rank not listed.
 */
#include "config/Formulas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "config/CardConfig.h"
#include "config/CreatureConfig.h"
#include "config/EquipConfig.h"

namespace Varnok::Base {

namespace {
void RequireAtLeast(int32_t value, int32_t least, const char* what) {
    if (value < least)
        throw std::out_of_range(std::string(what) + ": " + std::to_string(value) + " is below " +
                                std::to_string(least));
}

constexpr int32_t kExpFodderSmall = 3132;
constexpr int32_t kExpFodderBig = 3145;
}  // namespace

int32_t Formulas::GetHPRate(int32_t current, int32_t max) {
    if (max <= 0) throw std::invalid_argument("GetHPRate: max must be above 0");
    // Rounding up keeps a barely living unit above 0: 1 of 300 is 0.33 percent and gives 1.
    float rate = static_cast<float>(current) * 100.0f / static_cast<float>(max);
    return std::min(100, static_cast<int32_t>(std::ceil(rate)));
}

int32_t Formulas::GetCurHP(int32_t max, int32_t rate) { return std::max(0, max * rate / 100); }

int32_t Formulas::CalcNewHPRateAfterMarch(int32_t hpRate) { return std::min(100, hpRate + 10); }

int32_t Formulas::CalcCreatureMaxExp(int32_t level) {
    RequireAtLeast(level, 1, "CalcCreatureMaxExp");
    // Level 1 reads the first entry, 50; level 12 and everything above it read the last, 50000.
    return maxExpTable[static_cast<std::size_t>(std::min(level, 12) - 1)];
}

int32_t Formulas::CalcToolsmanMaxExp(int32_t level) {
    RequireAtLeast(level, 1, "CalcToolsmanMaxExp");
    return maxToolsmanExpTable[static_cast<std::size_t>(std::min(level, 2) - 1)];
}

int32_t Formulas::CalcObtainExp(int32_t killedLevel) {
    if (killedLevel > 10) return expTable.back();
    // Levels of 0 and below do not throw here but count as level 1 and give 50.
    return expTable[static_cast<std::size_t>(std::max(0, killedLevel - 1))];
}

int32_t Formulas::GetAbilityByHeroLevel(int32_t level) {
    if (level >= 10) return 4;
    if (level >= 5) return 3;
    if (level >= 2) return 2;
    return 1;
}

// Below 100 the level is 0. Renown 100 and 200 both give 1, 201 gives 2, exactly 200000 still
// gives 49, and only more than that gives 50.
int32_t Formulas::CalcRenownLevel(int32_t renown) {
    if (renown < renownLevelNumbers.front()) return 0;
    if (renown > renownLevelNumbers.back()) return 50;
    // A renown equal to a step counts to the lower one.
    for (std::size_t i = 0; i + 1 < renownLevelNumbers.size(); ++i)
        if (renownLevelNumbers[i] <= renown && renown <= renownLevelNumbers[i + 1]) return static_cast<int32_t>(i) + 1;
    return 50;
}

int32_t Formulas::CalcDogFoodExp(const Config::EquipConfig& food) {
    // Only -1 means no override, so an expOverride of 0 really gives no experience. By rank, rank
    // 2 gives 9.
    return food.expOverride != -1 ? food.expOverride : food.Rank * 3 + 3;
}

int32_t Formulas::CalcDogFoodExp(int32_t unitProfession, int32_t foodProfession, int32_t foodRank) {
    // The order decides: a matching profession gives 30 even when the food is one of the two
    // special professions below.
    if (unitProfession == foodProfession) return 30;
    if (foodProfession == kExpFodderSmall) return 300;
    if (foodProfession == kExpFodderBig) return 1000;
    // Caught before the formula, which would give 0 for rank -1.
    if (foodRank == -1) return 10;
    return foodRank * 5 + 5;
}

int32_t Formulas::CalcAdventurerPrice(int32_t rank, bool isPrisoner) {
    int32_t price;
    switch (rank) {
        case -1: price = 150; break;
        case 0: price = 100; break;
        case 1: price = 150; break;
        case 2: price = 200; break;
        case 3: price = 300; break;
        default: price = 500; break;
    }
    // The division truncates, so a prisoner of rank 0 costs 33.
    return isPrisoner ? price / 3 : price;
}

int32_t Formulas::CalcEquipmentPrice(const Config::EquipConfig& equip) {
    switch (equip.Rank) {
        case 0: return 50;
        case 1: return 100;
        case 2: return 150;
        case 3: return 300;
        case 4: return 400;
        default: return 500;
    }
}

int32_t Formulas::CalcStrategyPrice(const Config::CardConfig& card) {
    switch (card.rank) {
        case 0: return 40;
        case 1: return 80;
        default: return 120;
    }
}

int32_t Formulas::CalcActorMPCost(int32_t rank, bool isHired) {
    // Rank -1 is handled first because rank + 1 would make it free; a hired unit of rank 3 costs
    // 4.
    if (rank == -1 || !isHired) return 2;
    return rank + 1;
}

int32_t Formulas::CalcOldSoldierCostId(int32_t rank) {
    switch (rank) {
        case 0: return 13;
        case -1:
        case 1: return 14;
        default: return 15;
    }
}

int32_t Formulas::CalcShipResItemCost(int32_t level) {
    RequireAtLeast(level, 0, "CalcShipResItemCost");
    return ShipResUpgradeCost[static_cast<std::size_t>(std::min(15, level))];
}

int32_t Formulas::CalcTimespanToGem(int32_t seconds) {
    if (seconds <= 180) return 1;
    // The product is taken in 64 bits because seconds * 100 leaves the 32-bit range above 21474836
    // seconds. 1800 seconds cost 100, and 181 seconds already cost 10.
    return static_cast<int32_t>(static_cast<int64_t>(seconds) * 100 / 1800);
}

float Formulas::CalcBaseTravellerHire(int32_t rank) {
    switch (rank) {
        case 0: return 0.7f;
        case 1: return 0.4f;
        default: return 0.1f;
    }
}

int32_t Formulas::CalcCost(int32_t missionLevel, int32_t attack, int32_t defense, int32_t range, int32_t speed) {
    // The lower bound of 1 keeps the divisor positive when defense outgrows the mission level. For
    // mission level 10, attack 100, defense 100, range 2 and speed 100: d is 3000, a is 55, q is
    // 3, and the result is 55 * 4 + 5 = 225.
    int32_t d = std::max(3 * missionLevel - defense + 100, 1) * 100;
    int32_t a = attack - (2 * missionLevel + 25);
    int32_t q = defense * speed / d;
    if (q == 0) q = 1;
    return std::max(a, 1) * (q + range - 1) + 5 * range - 5;
}

int32_t Formulas::CalcConfigCostCoin(const Config::CreatureConfig&, int32_t missionLevel, int32_t) {
    return CalcCost(missionLevel, 0, 0, 1, 100);
}

int32_t Formulas::CalcBattleActorToCoin(int32_t attack, int32_t defense, int32_t range, int32_t maxHp,
                                        int32_t missionLevel) {
    // For attack 100, defense 50, range 2, maxHp 240 and mission level 10: a is 55, d is 80, and
    // the result is 11 * (1 + 3) + 5 = 49.
    int32_t a = attack - (2 * missionLevel + 25);
    int32_t d = std::max(3 * missionLevel - defense + 100, 1);
    return (a > 0 ? a / 5 : 1) * (range - 1 + maxHp / d) + 5 * (range - 1);
}

int32_t Formulas::CalcCreatureCostGold(float speed, int32_t attack, int32_t rarity, int32_t level, int32_t physique) {
    float worth = static_cast<float>(5 * attack + 50 * rarity * rarity * level + 30 * physique);
    // Truncation happens once, after scaling by speed: at speed 50 a worth of 775 gives 387.
    return static_cast<int32_t>(speed / 100.0f * worth);
}

}  // namespace Varnok::Base
