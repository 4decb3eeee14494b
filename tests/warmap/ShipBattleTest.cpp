// The ship-versus-ship battle: reloads, shots, sinking and its end, bounded when nobody can win.
#include <gtest/gtest.h>

#include "core/DebugInfo.h"
#include "support/TestSupport.h"
#include "world/older/ShipBattleField.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

// An Update adds the reload argument to the ship's reloadValue: 100 lets it fire in that same
// Update, 50 fills it half.
ShipBattleActorPtr Ship(EBattleTeamType team, int32_t attack, int32_t hp, int32_t reload, int32_t defense = 0) {
    auto data = std::make_shared<ShipBattleData>(attack, hp, reload);
    data->Defense = defense;
    return std::make_shared<ShipBattleActor>(data, team, team == EBattleTeamType::Attacker ? "白鸥号" : "黑鲨号");
}

TEST(ShipBattleTest, ReloadFireAndSink) {
    auto a = Ship(EBattleTeamType::Attacker, 30, 100, 100);
    auto d = Ship(EBattleTeamType::Defender, 10, 50, 50, 5);
    ShipBattleField field;
    std::vector<bool> ends;
    field.battleEndEvent.push_back([&](bool won) { ends.push_back(won); });
    field.Init({a}, {d});
    Testing::LogCapture log;
    field.Update();  // the attacker fires at once (25 through the defence), the defender loads half
    EXPECT_EQ(d->battleData->HP, 25);
    EXPECT_EQ(a->reloadValue, 0);
    EXPECT_EQ(d->reloadValue, 50);
    EXPECT_TRUE(log.Contains("[TeamAttacker]白鸥号攻擊[TeamDefender]黑鲨号 HP剩餘25/50"));
    // The attacker is full again, and its second 25 brings the defender to 0 before the defender's
    // second 50 can turn into a shot.
    field.Update();  // sunk before it can shoot back
    EXPECT_TRUE(field.defenders.empty());
    EXPECT_EQ(a->battleData->HP, 100);
    EXPECT_EQ(ends, (std::vector<bool>{true}));
    field.Update();  // nothing once ended
    EXPECT_EQ(ends.size(), 1u);
}

TEST(ShipBattleTest, NoDamageThroughDefenceAndEmptySides) {
    auto a = Ship(EBattleTeamType::Attacker, 5, 100, 100);
    auto d = Ship(EBattleTeamType::Defender, 0, 100, 0, 10);
    EXPECT_FALSE(d->ReduceHP(5));
    EXPECT_EQ(d->battleData->HP, 100);

    struct Case {
        std::vector<ShipBattleActorPtr> attackers, defenders;
        bool won;
    };
    // An empty defending side is a win, but with both sides empty the attacker does not win.
    for (const Case& c : {Case{{a}, {}, true}, Case{{}, {d}, false}, Case{{}, {}, false}}) {
        ShipBattleField field;
        // Starts as the opposite of the expected value, so a battle that never raises its end
        // event fails the check.
        bool result = !c.won;
        field.battleEndEvent.push_back([&](bool won) { result = won; });
        field.Init(c.attackers, c.defenders);
        field.Update();
        EXPECT_TRUE(field.battleEndFlag);
        EXPECT_EQ(result, c.won);
    }
}

TEST(ShipBattleTest, TwoSidesThatCannotHurtEachOtherEndInADraw) {
    ShipBattleField field;
    int endings = 0;
    field.battleEndEvent.push_back([&](bool won) {
        ++endings;
        EXPECT_FALSE(won);
    });
    // Attack 5 cannot get through defence 10, so no HP is lost and the step limit ends the battle.
    // The event then says false, as for a defeat, and isDraw tells the two apart.
    field.Init({Ship(EBattleTeamType::Attacker, 5, 100, 100, 10)}, {Ship(EBattleTeamType::Defender, 5, 100, 100, 10)});
    // The flag is static, so it is put back after the loop for the tests that follow.
    Base::DebugInfo::DebugFlag = false;
    while (!field.battleEndFlag) field.Update();
    Base::DebugInfo::DebugFlag = true;
    EXPECT_EQ(field.step, ShipBattleField::MaxStep);
    EXPECT_TRUE(field.isDraw);
    EXPECT_EQ(endings, 1);
}

}  // namespace
