// The war between teams: hits on a team, the duel, the roulette, attack strength, the battle's
// phases and the rounds of a war, with the draws scripted where a case needs them.
#include <gtest/gtest.h>

#include <deque>
#include <numeric>

#include "config/LeaderConfig.h"
#include "config/WarUnitConfig.h"
#include "core/MsgManager.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"
#include "warmap/ScriptedDraws.h"
#include "world/older/WarDraws.h"
#include "world/older/WarManager.h"
#include "world/older/WorldMapUtils.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

// Units: 1 Sword (hp 10 a soldier, attack 2), 2 Bow, 3 Magic, 4 harmless; leaders: 1 and 2.
const Testing::Docs kWarDocs = {
    {"WarUnitConfig", R"({"data":[
      {"ID":1,"warUnitType":0,"leaderShipPerUnit":1,"guildId":10,"attrLst":[{"attack":2,"hp":10,"energyAdd":1,"energyAttackAdd":1}]},
      {"ID":2,"warUnitType":1,"leaderShipPerUnit":1,"guildId":11,"attrLst":[{"attack":2,"hp":10,"energyAdd":1,"energyAttackAdd":1}]},
      {"ID":3,"warUnitType":2,"leaderShipPerUnit":1,"guildId":11,"attrLst":[{"attack":2,"hp":10,"energyAdd":1,"energyAttackAdd":1}]},
      {"ID":4,"warUnitType":0,"leaderShipPerUnit":1,"guildId":12,"attrLst":[{"attack":0,"hp":10}]}
    ]})"}};
// Both leaders are alike: with leadership 3 and units that take 1 each, a team has 3 soldiers.
// Unit 1 then gives 3 x 10 = 30 HP and a power of 2 x 3 + 5 = 11, the numbers most cases below
// build on.
const Testing::Docs kLeaderDocs = {{"LeaderConfig", R"({"data":[
      {"ID":1,"baseAttack":5,"baseHP":50,"baseLeaderShip":3,"baseMorale":100},
      {"ID":2,"baseAttack":5,"baseHP":50,"baseLeaderShip":3,"baseMorale":100}
    ]})"}};

using Testing::ScriptedDraws;

// Puts fixed tables in place for each test, so the expected numbers do not depend on the shipped
// data. Members are built in the order written and torn down in reverse, so the data directory
// outlasts the tables.
class WarTest : public ::testing::Test {
protected:
    Testing::TempDataDir data;
    Testing::FixtureTables<Config::WarUnitConfigManager> units{kWarDocs};
    Testing::FixtureTables<Config::LeaderConfigManager> leaders{kLeaderDocs};

    static WarTeamPtr Team(int32_t unit, EBattleTeamType side, int32_t morale = 100) {
        auto leader = Utils::GetLeaderData(1, unit, 1);
        leader->soldierData->morale = morale;
        return std::make_shared<WarTeam>(leader, side, 0);
    }
    // Builds a battle ready for its first action. The order counts: InitEnv works from both cards
    // to settle the duel winner and the rates, and GeneratePhase needs that winner to put it first
    // in the attack orders. isLargeWin is pinned to true so that the larger card value wins the
    // duel.
    static std::shared_ptr<WarBattleInfo> Battle(WarTeamPtr a, WarTeamPtr d, WarOperation ac, WarOperation dc) {
        auto battle = std::make_shared<WarBattleInfo>(std::move(d));
        battle->attacker = std::move(a);
        battle->isLargeWin = true;
        battle->env.attackerCard = ac;
        battle->env.defenderCard = dc;
        battle->InitEnv();
        battle->GeneratePhase();
        return battle;
    }
};

// Counts events while it lives. The listeners hold its this pointer and the destructor removes
// them by it, so a Counter must not be copied or moved. Ask just for ids given to the constructor:
// seen[id] for another id makes a new entry of 0, which looks like an event that never came.
struct Counter {
    std::map<EEvent, int> seen;
    Counter(std::initializer_list<EEvent> ids) {
        for (EEvent id : ids) {
            seen[id] = 0;
            MsgManager::Instance().AddListener(this, id, [this, id](const MsgParam&) { ++seen[id]; }, -1, false);
        }
    }
    ~Counter() {
        for (auto& [id, n] : seen) MsgManager::Instance().RemoveListener(this, id);
    }
};

TEST_F(WarTest, BattleDataFromTheLeaderAndHitsOnTheTeam) {
    auto team = Team(1, EBattleTeamType::Defender);
    EXPECT_EQ(team->warBattleData.hp, 30);  // 3 soldiers of 10
    EXPECT_EQ(team->warBattleData.leaderHp, 50);
    EXPECT_EQ(team->warBattleData.totalMaxHP, 80);
    EXPECT_EQ(team->warBattleData.GetPower(), 2 * 3 + 5);
    EXPECT_EQ(team->name(), team->leaderData->name + " (疲劳0)");

    // Damage goes to the soldiers first, 30 - 25 = 5, and the count is rounded up; the leader is
    // reached once their HP is 0.
    team->BeDamage(25, EWarTeamDamageType::Normal);  // 5 left: a damaged soldier still counts
    EXPECT_EQ(team->warBattleData.GetCount(), 1);
    EXPECT_EQ(team->warBattleData.luckyPoint, 2);  // two soldiers lost, 1 energy each
    team->BeDamage(5, EWarTeamDamageType::Normal);  // exactly the soldiers' rest: leader untouched
    EXPECT_EQ(team->warBattleData.leaderHp, 50);
    team->BeDamage(1, EWarTeamDamageType::Normal);
    EXPECT_EQ(team->warBattleData.leaderHp, 49);

    auto fresh = Team(1, EBattleTeamType::Defender);
    Counter events{EEvent::WarTeam_UnitDown, EEvent::WarTeam_LeaderDown, EEvent::WarTeam_HPChange};
    // LeaderKill goes past the soldiers straight to the leader, whose HP is not held at 0 but ends
    // at -999949. One HP change event is still raised.
    fresh->BeDamage(999999, EWarTeamDamageType::LeaderKill);
    EXPECT_EQ(fresh->warBattleData.hp, 30);
    EXPECT_EQ(fresh->warBattleData.leaderHp, 50 - 999999);
    EXPECT_EQ(fresh->warBattleData.luckyPoint, 10);
    EXPECT_EQ(events.seen[EEvent::WarTeam_LeaderDown], 1);
    EXPECT_EQ(events.seen[EEvent::WarTeam_UnitDown], 0);
    EXPECT_EQ(events.seen[EEvent::WarTeam_HPChange], 1);
}

TEST_F(WarTest, DuelCardsAndStealing) {
    ScriptedDraws draws;
    auto battle = Battle(Team(1, EBattleTeamType::Attacker), Team(1, EBattleTeamType::Defender),
                         {EWarOperation::Defense, 3}, {EWarOperation::ForceAttack, 7});
    // ForceAttack adds nothing to the attack against Defense here, yet gives x1.4 against Speed in
    // AttackStrengthByPhaseCardsAndLuck, so a rate cannot be read off the kind of one card alone.
    EXPECT_FLOAT_EQ(battle->env.attackerParam.duelAttackRate, -0.1f);
    EXPECT_FLOAT_EQ(battle->env.defenderParam.duelAttackRate, 0.0f);
    EXPECT_FLOAT_EQ(battle->env.attackerParam.duelBeDamageRate, -0.2f);
    EXPECT_FLOAT_EQ(battle->env.defenderParam.duelBeDamageRate, 0.4f);
    EXPECT_EQ(battle->env.duelWinTeam, battle->defender);  // larger value wins
    // The win point is the distance between the two card values, 7 - 3, and later adds weight to
    // the winner's side of the roulette.
    EXPECT_EQ(battle->env.winPoint, 4);
    // The winner acts first in the duel and in every pair of the battle phase.
    ASSERT_EQ(battle->phaseLst.size(), 2u);
    EXPECT_EQ(battle->phaseLst[0].attackOrders.front(), battle->defender);
    EXPECT_EQ(battle->phaseLst[1].attackOrders.size(), 20u);

    draws.units = {0.5f, 0.5f, 0.9f};  // the duel rule, hidden or not, then the drawn winner of equal values
    auto even = Battle(Team(1, EBattleTeamType::Attacker), Team(1, EBattleTeamType::Defender),
                       {EWarOperation::Speed, 5}, {EWarOperation::Normal, 5});
    // Equal values still name a winner, which decides who acts first, but 0 points add nothing to
    // the roulette.
    EXPECT_EQ(even->env.winPoint, 0);
    EXPECT_EQ(even->env.duelWinTeam, even->defender);
    EXPECT_FLOAT_EQ(even->env.attackerParam.extraEnergyGet, 0.5f);
}

TEST_F(WarTest, RouletteByFatigueTypesAndDuel) {
    struct Case {
        int32_t attackerUnit, defenderUnit, attackerBattles, defenderBattles;
        std::vector<int32_t> outcomes;
        float attackerWeight, defenderWeight;  // each side's outcomes together
    };
    // Each side's outcomes weigh 60 together and the neutral one 40; the better unit type adds 20.
    // A lead in battles fought this round drops that many outcomes from one end: 1 to 0 drops 3, 3
    // to 1 drops 2 and 3, and 0 to 2 drops -3 and -2. The side's 60 is then shared by the outcomes
    // left, so in the fifth row outcome 1 holds all of it.
    const Case cases[] = {
        {1, 1, 0, 0, {-3, -2, -1, 0, 1, 2, 3}, 60, 60},
        {1, 2, 0, 0, {-3, -2, -1, 0, 1, 2, 3}, 80, 60},  // Sword over Bow
        {3, 1, 0, 0, {-3, -2, -1, 0, 1, 2, 3}, 80, 60},  // Magic over Sword
        {1, 1, 1, 0, {-3, -2, -1, 0, 1, 2}, 60, 60},
        {1, 1, 3, 1, {-3, -2, -1, 0, 1}, 60, 60},
        {1, 1, 0, 2, {-1, 0, 1, 2, 3}, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcomes.size());
        auto a = Team(c.attackerUnit, EBattleTeamType::Attacker);
        auto d = Team(c.defenderUnit, EBattleTeamType::Defender);
        a->battleTimeCurRound = c.attackerBattles;
        d->battleTimeCurRound = c.defenderBattles;
        // Equal cards give no win points, so no duel bonus mixes into the weights.
        auto battle = Battle(a, d, {EWarOperation::Normal, 5}, {EWarOperation::Normal, 5});
        EXPECT_EQ(battle->env.luckyResultLst, c.outcomes);
        float attackerSum = 0, defenderSum = 0;
        for (std::size_t i = 0; i < c.outcomes.size(); ++i) {
            if (c.outcomes[i] < 0) attackerSum += battle->env.luckyRateLst[i];
            if (c.outcomes[i] > 0) defenderSum += battle->env.luckyRateLst[i];
            if (c.outcomes[i] == 0) {
                EXPECT_FLOAT_EQ(battle->env.luckyRateLst[i], 40);
            }
        }
        EXPECT_NEAR(attackerSum, c.attackerWeight, 1e-3);
        EXPECT_NEAR(defenderSum, c.defenderWeight, 1e-3);
    }
    // Small : Middle : Up = 40 : 14 : 6 within a side; the duel winner gains 10 a point.
    auto battle = Battle(Team(1, EBattleTeamType::Attacker), Team(1, EBattleTeamType::Defender),
                         {EWarOperation::Normal, 8}, {EWarOperation::Normal, 6});
    // A lead of 8 - 6 = 2 raises the attacker's side from 60 to 80, so its Up weighs 8 and its
    // Small about 53.3. The defender keeps 60, and its Up stays 6.
    EXPECT_NEAR(battle->env.luckyRateLst[0], 80.0f * 6 / 60, 1e-4);   // attacker Up
    EXPECT_NEAR(battle->env.luckyRateLst[2], 80.0f * 40 / 60, 1e-4);  // attacker Small
    EXPECT_NEAR(battle->env.luckyRateLst[6], 60.0f * 6 / 60, 1e-4);
    auto bars = battle->env.GetLuckyBarDataLst();
    ASSERT_EQ(bars.size(), 7u);
    EXPECT_FLOAT_EQ(bars.front().start, 0);
    EXPECT_NEAR(bars.back().end, 1, 1e-5);
    EXPECT_EQ(bars[3].LuckyType, ELuckyType::None);
}

TEST_F(WarTest, AttackStrengthByPhaseCardsAndLuck) {
    auto battle = Battle(Team(1, EBattleTeamType::Attacker), Team(1, EBattleTeamType::Defender),
                         {EWarOperation::ForceAttack, 9}, {EWarOperation::Speed, 1});
    WarBattlePhase& duel = battle->phaseLst[0];
    WarBattlePhase& fight = battle->phaseLst[1];
    const WarTeam& a = *battle->attacker;
    const WarTeam& d = *battle->defender;
    // Power 11; duel: x1.4 attack, x1.5 damage taken by the Speed side.
    EXPECT_EQ(duel.GetFixedAttack(*battle, a), 15);
    // The damage starts from the attack already cut to 15; 15.4 x 1.5 would be 23.1 and give 23.
    EXPECT_EQ(duel.GetFixedDamage(*battle, a, d), 22);  // 15 x 1.5, truncated
    // The cards' duel rates do not count in the second phase, which leaves the plain power of 11.
    EXPECT_EQ(fight.GetFixedAttack(*battle, a), 11);
    // The result is set by hand instead of being drawn. It acts on both sides at once, raising one
    // attack and lowering the other.
    battle->env.curLuckyResult = ELuckyType::Attacker_Middle;
    EXPECT_EQ(fight.GetFixedAttack(*battle, a), 16);  // 11 x 1.5
    EXPECT_EQ(fight.GetFixedAttack(*battle, d), 7);   // 11 / 1.5
    battle->env.curLuckyResult = ELuckyType::Attacker_Up;
    EXPECT_EQ(fight.GetFixedAttack(*battle, a), 22);
}

TEST_F(WarTest, UpInTheDuelKillsTheLeaderAndAFullLuckAttackReplacesTheHit) {
    auto battle = Battle(Team(1, EBattleTeamType::Attacker), Team(1, EBattleTeamType::Defender),
                         {EWarOperation::Normal, 9}, {EWarOperation::Normal, 1});
    WarBattlePhase& duel = battle->phaseLst[0];
    battle->env.curLuckyResult = ELuckyType::Attacker_Up;
    duel.AttackAction(*battle, *battle->attacker);  // leader killed, then 22 / 2 = 11
    EXPECT_LT(battle->defender->warBattleData.leaderHp, 0);
    EXPECT_EQ(battle->defender->warBattleData.hp, 30 - 11);

    auto second = Battle(Team(1, EBattleTeamType::Attacker), Team(1, EBattleTeamType::Defender),
                         {EWarOperation::Normal, 9}, {EWarOperation::Normal, 1});
    second->env.curLuckyResult = ELuckyType::Attacker_Up;
    // A waiting luckyAttackRate takes the place of both the leader kill and the normal hit: of 22
    // x 3 = 66, 30 use up the soldiers and 36 go on to the leader, leaving 14. The hit spends the
    // rate, hence the 0 after it.
    second->env.luckyAttackRate = 3;
    second->phaseLst[0].AttackAction(*second, *second->attacker);  // 22 x 3 as one full-luck hit
    EXPECT_EQ(second->env.luckyAttackRate, 0);
    EXPECT_EQ(second->defender->warBattleData.hp, 0);
    EXPECT_EQ(second->defender->warBattleData.leaderHp, 50 - 36);

    // The gain before an action: energy 1 x 3 soldiers, +10 for the own Up; at 20 it is spent.
    ScriptedDraws draws;
    auto third = Battle(Team(1, EBattleTeamType::Attacker), Team(1, EBattleTeamType::Defender),
                        {EWarOperation::Normal, 9}, {EWarOperation::Normal, 1});
    third->attacker->warBattleData.luckyPoint = 8;
    third->env.curLuckyResult = ELuckyType::Attacker_Up;
    third->AddLuckyEnv();
    EXPECT_EQ(third->attacker->warBattleData.luckyPoint, 21);
    // Queued this late so that building the battle cannot use the value up. 0.6 lies between 0.5
    // and 0.85, which gives rate 3.
    draws.units = {0.6f};  // second bucket of 0.5 / 0.35 / 0.15
    third->ApplyLuckyEnv();
    EXPECT_EQ(third->attacker->warBattleData.luckyPoint, 0);
    EXPECT_FLOAT_EQ(third->env.luckyAttackRate, 3);
}

TEST_F(WarTest, PhasesRunOutOrEndOnADefeat) {
    auto battle = Battle(Team(4, EBattleTeamType::Attacker), Team(4, EBattleTeamType::Defender),
                         {EWarOperation::Normal, 2}, {EWarOperation::Normal, 2});
    // Unit 4 has no attack, but the leader's 5 would still do damage, so it is cleared too. The
    // battle data is made from the leader's values, so GenerateBattleData must run after the
    // change.
    battle->attacker->leaderData->attack = 0;
    battle->defender->leaderData->attack = 0;
    battle->attacker->GenerateBattleData();
    battle->defender->GenerateBattleData();
    int actions = 0, phaseChanges = 0;
    bool newPhase = false;
    // DoAction returns true on the last action, which the body then does not count; hence the
    // actions + 1 below. The bound of 100 stops a battle that would never end.
    while (!battle->DoAction(newPhase)) {
        ++actions;
        phaseChanges += newPhase;
        ASSERT_LT(actions, 100);
    }
    EXPECT_EQ(actions + 1, 22);  // two duel actions and twenty battle actions
    EXPECT_EQ(phaseChanges, 1);
    EXPECT_EQ(battle->result, EWarBattleResult::None);
    EXPECT_EQ(battle->GetCurPhase(), nullptr);
}

TEST_F(WarTest, RoundsMoraleAndTheEndOfTheWar) {
    // The manager is a singleton, so it is destroyed first to drop what an earlier test left, and
    // the reference is taken after that.
    WarManager::DestroyInstanceForTests();
    auto& war = WarManager::Instance();
    auto strong = Utils::GetLeaderData(1, 1, 1);
    // Leadership 30 gives 30 soldiers instead of 3, a clear advantage, because this case runs on
    // draws that are not scripted.
    strong->leaderShip = 30;
    // The source captures strong by reference, so it is cleared at the end, before strong goes out
    // of scope.
    WarManager::SetLeaderSource([&] { return std::vector<LeaderPtr>{strong}; });
    Counter events{EEvent::WarStart, EEvent::WarBattle_SingleBattleDone, EEvent::WarBattle_BattleEnd};
    war.Setup(-1);  // the fixture's enemy guild has two war units: leader 2 leads the first
    ASSERT_EQ(war.attackerTeam.size(), 1u);
    ASSERT_EQ(war.defenderTeam.size(), 1u);
    EXPECT_EQ(war.defenderTeam[0]->configId(), 2);
    EXPECT_EQ(war.attackerHandCard.size(), 5u);
    ASSERT_EQ(war.battleInfoLst.size(), 1u);

    bool ended = false;
    // The order of calls in a war: while the round has battles left, choose the attacker, play a
    // card, run the actions and call NextBattle; then call NextRound, which returns true once the
    // war is over. 30 tries are enough for the 22 actions of a full battle.
    for (int round = 0; round < 10 && !ended; ++round) {
        while (!war.IsRoundOver()) {
            war.SetAttacker(war.attackerTeam[0]);
            war.SetPlayerOperation(0);
            bool newPhase = false;
            auto battle = war.GetCurBattleInfo();
            for (int i = 0; i < 30 && !battle->DoAction(newPhase); ++i) {}
            war.NextBattle();
        }
        ended = war.NextRound();
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(war.defenderTeam.empty());
    EXPECT_EQ(war.attackerTeam.size(), 1u);
    EXPECT_EQ(war.attackerTeam[0]->force, 100 - 50);
    EXPECT_EQ(events.seen[EEvent::WarBattle_BattleEnd], 1);
    EXPECT_GE(events.seen[EEvent::WarStart], 1);
    WarManager::SetLeaderSource(nullptr);
    WarManager::DestroyInstanceForTests();
}

TEST_F(WarTest, CheckResultAndTheRoundCap) {
    WarManager::DestroyInstanceForTests();
    auto& war = WarManager::Instance();
    war.attackerTeam.push_back(Team(1, EBattleTeamType::Attacker, 0));
    war.defenderTeam.push_back(Team(1, EBattleTeamType::Defender, 0));
    // Both teams still have their full HP; a force of 0 alone makes them count as gone.
    war.attackerTeam[0]->force = 0;
    war.defenderTeam[0]->force = 0;
    EXPECT_EQ(war.CheckBattleResult(), EWarBattleResult::DefenderWin);  // both gone: the defender wins

    WarManager::DestroyInstanceForTests();
    auto& draw = WarManager::Instance();
    draw.attackerTeam.push_back(Team(4, EBattleTeamType::Attacker));
    draw.AddDefender(Utils::GetLeaderData(2, 4, 1));
    // The loop copies shared pointers, not teams, so the changes reach the teams in the war
    // itself.
    for (auto& t : {draw.attackerTeam[0], draw.defenderTeam[0]}) {
        t->leaderData->attack = 0;
        t->GenerateBattleData();
    }
    // The teams were added without Setup, so the round is started by hand, once both sides are in
    // and their data is rebuilt.
    draw.NewRound();
    int rounds = 0;
    bool ended = false;
    while (!ended) {
        while (!draw.IsRoundOver()) {
            draw.SetAttacker(draw.attackerTeam[0]);
            draw.SetPlayerOperation(0);
            bool newPhase = false;
            while (!draw.GetCurBattleInfo()->DoAction(newPhase)) {}
            draw.NextBattle();
        }
        ended = draw.NextRound();
        ASSERT_LE(++rounds, WarManager::MaxRound);
    }
    EXPECT_EQ(rounds, WarManager::MaxRound);  // nobody can win: a draw after the cap
    EXPECT_EQ(draw.attackerTeam.size(), 1u);
    WarManager::DestroyInstanceForTests();
}

TEST(WarShippedTest, TheShippedLeadersFightAWarToItsEnd) {
    Testing::TempDataDir data;
    WarManager::DestroyInstanceForTests();
    auto& war = WarManager::Instance();
    auto player = Utils::GetLeaderData(1, 109, 0);
    WarManager::SetLeaderSource([&] { return std::vector<LeaderPtr>{player}; });
    war.Setup(1);
    EXPECT_EQ(war.defenderTeam.size(), 2u);
    bool ended = false;
    // The draws are not scripted here, so the case asks that the war ends within the round cap,
    // not who wins it.
    for (int round = 0; round <= WarManager::MaxRound && !ended; ++round) {
        while (!war.IsRoundOver()) {
            war.SetAttacker(war.attackerTeam[0]);
            war.SetPlayerOperation(0);
            bool newPhase = false;
            for (int i = 0; i < 30 && !war.GetCurBattleInfo()->DoAction(newPhase); ++i) {}
            war.NextBattle();
        }
        ended = war.NextRound();
    }
    EXPECT_TRUE(ended);
    WarManager::SetLeaderSource(nullptr);
    WarManager::DestroyInstanceForTests();
}

}  // namespace
