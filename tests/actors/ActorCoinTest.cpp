// The coin worth of a fighter, read from its current attack and defense.
#include "ActorFixture.h"
#include "battle/UnitFormulas.h"

namespace Varnok::Testing {
namespace {

class ActorCoinTest : public ActorTest {};

TEST_F(ActorCoinTest, AFightersCoinWorthReadsItsCurrentNumbers) {
    auto actor = field.Place(2000, Coordinate{1, 0});
    actor->baseAttack = 60;
    actor->baseDefense = 20;
    actor->AttackRange = 2;
    actor->MaxHp = 500;
    // a = 60 - 35 pays 5 per step; d = 95 turns 500 health into 5.
    EXPECT_EQ(Base::UnitFormulas::CalcBattleActorToCoin(*actor, 5), 35);
    actor->baseAttack = 30;
    EXPECT_EQ(Base::UnitFormulas::CalcBattleActorToCoin(*actor, 5), 11);
}

}  // namespace
}  // namespace Varnok::Testing
