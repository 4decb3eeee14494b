/*
 * Checks the unit formulas, from current HP and experience to prices, upkeep and gold, against
 * numbers worked out from test tables. Each case builds a unit by profession id with Plain, or a
 * piece of equipment with Piece, changes the rates, flags or level that the formula reads, and
 * compares the result. Within a case a setter stays in force for the checks after it, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "battle/UnitFormulas.h"
#include "units/SerializableRoleData.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

class UnitFormulasTest : public Testing::UnitTablesTest {};

// Profession 2000 at level 1 with no own values: attack 10, physique (so maximum HP) 20, BP 8.
TEST_F(UnitFormulasTest, HealthAndBalanceFollowTheKeptRates) {
    auto unit = Plain(2000);
    unit->SetHPRate(33);
    unit->SetBPRate(50);
    // The rate is a percentage of the maximum and the result is truncated: 20 x 33 / 100 = 6.6
    // gives 6.
    EXPECT_EQ(UnitFormulas::GetCurHP(*unit), 6);
    EXPECT_EQ(UnitFormulas::GetCurBP(*unit), 4);
    unit->SetHPRate(-5);
    EXPECT_EQ(UnitFormulas::GetCurHP(*unit), 0);

    // A march adds 10 points to the rate and stops at 100: 95 would become 105, 40 becomes 50.
    unit->SetHPRate(95);
    EXPECT_EQ(UnitFormulas::CalcNewHPRateAfterMarch(*unit), 100);
    unit->SetHPRate(40);
    EXPECT_EQ(UnitFormulas::CalcNewHPRateAfterMarch(*unit), 50);
    // The number forms stay reachable through the same class.
    EXPECT_EQ(UnitFormulas::GetCurHP(250, 33), 82);
}

TEST_F(UnitFormulasTest, ToolsmenLevelOnTheirOwnCurve) {
    EXPECT_EQ(UnitFormulas::CalcCreatureMaxExp(*Plain(2000, 3)), 300);
    EXPECT_EQ(UnitFormulas::CalcCreatureMaxExp(*Plain(2501, 2)), 6);  // guild of the toolsmen
    // The flag alone puts profession 2000 on the toolsman curve, where level 1 needs 2.
    auto flagged = Plain(2000, 1);
    flagged->SetToolsman(true);
    EXPECT_EQ(UnitFormulas::CalcCreatureMaxExp(*flagged), 2);

    auto killer = Plain(2000, 1);
    for (auto [level, exp] : {std::pair{5, 4000}, std::pair{0, 50}, std::pair{11, 1500}}) {
        auto killed = Plain(2001, 1);
        // The level is written straight to the field, so 0 can be tried too. The gain does not
        // simply rise with the level: 5 pays 4000 but 11 pays 1500.
        killed->Level = level;
        EXPECT_EQ(UnitFormulas::CalcObtainExp(*killer, *killed), exp) << level;
    }
}

TEST_F(UnitFormulasTest, PricesFollowTheProfessionRankAndPrisonersSellForAThird) {
    EXPECT_EQ(UnitFormulas::CalcAdventurerPrice(*Plain(2000)), 100);
    EXPECT_EQ(UnitFormulas::CalcAdventurerPrice(*Plain(2001)), 150);
    auto prisoner = Plain(3201);
    // A third is truncated as well: 66 fits 200 / 3. The role data built from the unit must carry
    // the actor type, or the second form would give the full price.
    prisoner->SetActorType(EActorType::Prisoner);
    EXPECT_EQ(UnitFormulas::CalcAdventurerPrice(*prisoner), 66);
    EXPECT_EQ(UnitFormulas::CalcAdventurerPrice(SerializableRoleData(*prisoner)), 66);
    EXPECT_EQ(UnitFormulas::CalcAdventurerPrice(SerializableRoleData(*Plain(2300))), 300);

    EXPECT_FLOAT_EQ(UnitFormulas::CalcBaseTravellerHire(SerializableRoleData(*Plain(2000))), 0.7f);
    EXPECT_FLOAT_EQ(UnitFormulas::CalcBaseTravellerHire(SerializableRoleData(*Plain(2001))), 0.4f);
    SerializableRoleData unknown;
    unknown.profession = 9999;
    EXPECT_FLOAT_EQ(UnitFormulas::CalcBaseTravellerHire(unknown), 0.1f);
}

TEST_F(UnitFormulasTest, UpkeepCostsDependOnHiring) {
    auto archer = Plain(2001);  // rank 1
    EXPECT_EQ(UnitFormulas::CalcHealCost(*archer), 30);
    EXPECT_EQ(UnitFormulas::CalcActorMPCost(*archer), 2);
    archer->SetHireFlag(true);
    EXPECT_EQ(UnitFormulas::CalcHealCost(*archer), 10);
    EXPECT_EQ(UnitFormulas::CalcActorMPCost(*archer), 2);
    auto gunner = Plain(2300);  // rank 3
    gunner->SetHireFlag(true);
    EXPECT_EQ(UnitFormulas::CalcActorMPCost(*gunner), 4);
    EXPECT_EQ(UnitFormulas::CalcOldSoldierCostId(*Plain(2000)), 13);
    EXPECT_EQ(UnitFormulas::CalcOldSoldierCostId(*archer), 14);
    EXPECT_EQ(UnitFormulas::CalcOldSoldierCostId(*gunner), 15);
}

TEST_F(UnitFormulasTest, TrainingFoodUnits) {
    auto unit = Plain(2000);
    EXPECT_EQ(UnitFormulas::CalcDogFoodExp(*unit, *Plain(2000)), 30);
    EXPECT_EQ(UnitFormulas::CalcDogFoodExp(*unit, *Plain(2001)), 10);  // rank 1
    EXPECT_EQ(UnitFormulas::CalcDogFoodExp(*unit, *Plain(2300)), 20);  // rank 3
}

TEST_F(UnitFormulasTest, EquipmentLeadershipAndGold) {
    EXPECT_EQ(UnitFormulas::CalcCraftCostGear(*Piece(10, 3)), 30);
    EXPECT_EQ(UnitFormulas::CalcEquipRecycle(*Piece(10, 3)), 500);

    auto unit = Plain(2000);
    EXPECT_EQ(UnitFormulas::CalcLeadShipNeed(*unit), 1);
    // Null entries are skipped, so two units of 1 each give 2.
    EXPECT_EQ(UnitFormulas::CalcLeadShipNeed({unit, nullptr, Plain(2001)}), 2);
    EXPECT_EQ(UnitFormulas::CalcLeadShipNeed(std::vector<std::shared_ptr<Adventurer>>{}), 0);

    // 5 x 10 + 50 x 2 x 2 x 1 + 30 x 20 = 850.
    unit->Rare = 2;
    unit->speed = 150;
    // The speed acts as a percentage on the 850: 850 x 150 / 100 = 1275.
    EXPECT_EQ(UnitFormulas::CalcCreatureCostGold(*unit), 1275);
    unit->speed = 33;  // 280.5 truncated
    EXPECT_EQ(UnitFormulas::CalcCreatureCostGold(*unit), 280);
}

}  // namespace
