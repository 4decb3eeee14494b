// Traps: the trip, core and charge cycle driven by elapsed seconds, entering and reach, the trap
// skills and their making from rows, costs and the failures of missing rows.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "traps/TrapFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Base;

// Counts the completions of a skill beside the trap's own handler.
struct DoneCounter {
    int count = 0;
    explicit DoneCounter(TrapSkill& skill) {
        // The lambda captures this, so a counter has to stay where it was built and outlive the
        // skill's last completion.
        skill.skillDoneEvent.Add([this] { ++count; });
    }
};

// The five ids pick trip type 1 (once after 2 s), trip skill 10, core type 3 (twice, 1 s apart),
// core skill 11 and charge skill 30003 (10 s).
TEST_F(TrapTest, FullCycleTripsOnceArmedRunsTheCoreItsCountThenChargesBackToReady) {
    auto trap = MakeTrap(1, 10, 3, 11, 30003);
    DoneCounter trips(*trap->tripSkill), cores(*trap->coreSkill), charges(*trap->chargeSkill);

    trap->DoEffect(5.0f);  // nobody entered: nothing arms
    EXPECT_FALSE(trap->triggerFlag);
    trap->Enter(Walker({1, 0}));
    trap->DoEffect(5.0f);  // arms; the seconds of this call do not count
    EXPECT_TRUE(trap->triggerFlag);
    EXPECT_EQ(trap->curTime, 0.0f);
    trap->DoEffect(1.0f);
    EXPECT_EQ(trips.count, 0);
    EXPECT_EQ(trap->state, TrapState::UnActived);
    trap->DoEffect(1.0f);  // 2 s gathered: the trip fires once
    EXPECT_EQ(trips.count, 1);
    EXPECT_EQ(trap->state, TrapState::Activied);
    // Both fields are cleared on the way into Activied, so the core counts its first second from 0
    // and not from the 2 s the trip gathered.
    EXPECT_FALSE(trap->triggerFlag);
    EXPECT_EQ(trap->curTime, 0.0f);

    trap->DoEffect(0.5f);
    EXPECT_EQ(cores.count, 0);
    trap->DoEffect(0.5f);  // the core runs each second, twice
    EXPECT_EQ(cores.count, 1);
    EXPECT_EQ(trap->curSkillCnt, 1);
    EXPECT_EQ(trap->state, TrapState::Activied);
    trap->DoEffect(1.0f);
    EXPECT_EQ(cores.count, 2);
    // The run count climbs to 1 after the first run and falls back to 0 when it reaches the row's
    // 2, which leaves it clean for the next cycle.
    EXPECT_EQ(trap->curSkillCnt, 0);
    EXPECT_EQ(trap->state, TrapState::Charge);

    // 4 + 4 = 8 s is short of the 10 s delay; the 2 s below reach it exactly, and reaching it is
    // enough.
    trap->DoEffect(4.0f);
    trap->DoEffect(4.0f);
    EXPECT_EQ(trap->state, TrapState::Charge);
    trap->DoEffect(2.0f);  // 10 s of charge
    EXPECT_EQ(charges.count, 1);
    EXPECT_EQ(trap->state, TrapState::UnActived);
    EXPECT_EQ(trap->curTime, 0.0f);
    // The charge skill gathers its seconds in its own pastTime, apart from the trap's curTime. A
    // leftover here would make the next charge end early.
    EXPECT_EQ(trap->chargeSkill->pastTime, 0.0f);

    trap->DoEffect(0.1f);  // whoever entered stays entered: ready means armed again at once
    EXPECT_TRUE(trap->triggerFlag);
    EXPECT_EQ(trips.count, 1);
}

TEST_F(TrapTest, RepeatingTripRunsItsCountOnceEachPeriodApart) {
    auto trap = MakeTrap(2, 10, 3, 11, 30003);
    DoneCounter trips(*trap->tripSkill);
    trap->Enter(Walker({1, 0}));
    // This call only arms the trap, so its 0.1 s is not part of the first period.
    trap->DoEffect(0.1f);
    for (int run = 1; run <= 3; ++run) {
        // Read before each run, this also shows that runs 1 and 2 leave the state alone; only the
        // third, the last of the row's count, moves the trap on.
        EXPECT_EQ(trap->state, TrapState::UnActived) << run;
        trap->DoEffect(0.5f);
        EXPECT_EQ(trips.count, run - 1) << run;
        trap->DoEffect(0.5f);
        EXPECT_EQ(trips.count, run) << run;
    }
    EXPECT_EQ(trap->state, TrapState::Activied);
    EXPECT_EQ(trap->curSkillCnt, 0);
    EXPECT_FALSE(trap->triggerFlag);
}

TEST_F(TrapTest, CoreOfANeverTypeNeverRuns) {
    auto trap = MakeTrap(1, 10, 4, 11, 30003);
    DoneCounter cores(*trap->coreSkill);
    trap->Enter(Walker({1, 0}));
    trap->DoEffect(0.1f);
    trap->DoEffect(2.0f);
    // An assert, because a core count of 0 would prove nothing if the trap had never reached its
    // core stage.
    ASSERT_EQ(trap->state, TrapState::Activied);
    for (int i = 0; i < 5; ++i) trap->DoEffect(10.0f);
    EXPECT_EQ(cores.count, 0);
    EXPECT_EQ(trap->state, TrapState::Activied);
}

TEST_F(TrapTest, EnteringTwiceKeepsOneEntryAndLogsOnce) {
    auto trap = MakeTrap(1, 10, 3, 11, 30003);
    auto walker = Walker({1, 0});
    LogCapture log;
    trap->Enter(walker);
    trap->Enter(walker);
    // The second Enter of the same actor is dropped before it can add an entry or a log line; a
    // double entry would fill two of the five target places.
    ASSERT_EQ(trap->enterActor.size(), 1u);
    int lines = 0;
    for (const auto& line : log.Lines())
        if (line.message.find("进入陷阱") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log.Contains(walker->Name + "(1,0)进入陷阱(0,0)"));
}

TEST_F(TrapTest, ReachTriggersStrictlyWithinButHitsAtTheDistanceAndAtMostFive) {
    auto trap = MakeTrap(1, 10, 3, 11, 30003);  // trip reach 2, core reach 3
    EXPECT_TRUE(trap->InTrap({1, 0}));
    EXPECT_TRUE(trap->InTrap({0, -1}));
    // The trip reach is 2 and the test is strict: (2, 0) and (1, 1) do not trigger the trap,
    // although the trip's targets below include both cells.
    EXPECT_FALSE(trap->InTrap({2, 0}));
    EXPECT_FALSE(trap->InTrap({1, 1}));

    auto far = Walker({3, 0});
    trap->Enter(far);
    std::vector<ActorPtr> near;
    for (Coordinate cell : {Coordinate{1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {-1, 0}, {0, -1}}) {
        near.push_back(Walker(cell));
        trap->Enter(near.back());
    }
    auto tripTargets = trap->tripSkill->getTargets();
    // The actor at (3, 0) entered first but lies beyond reach 2. The next five in order of entry
    // are taken, so (-1, 0) and (0, -1) are cut although they stand nearer than (2, 0).
    EXPECT_EQ(tripTargets, std::vector<ActorPtr>(near.begin(), near.begin() + 5));
    auto coreTargets = trap->coreSkill->targets();
    ASSERT_EQ(coreTargets.size(), 5u);
    // With reach 3 the first entrant counts too, and it leads the list because order of entry
    // decides, not nearness.
    EXPECT_EQ(coreTargets.front(), far);
}

TEST_F(TrapTest, EffectSkillRunsItsEffectAtOnceOnTheTargetsAndCompletes) {
    auto trap = MakeTrap(1, 10, 3, 11, 30003);
    auto walker = Walker({1, 0});
    trap->Enter(walker);
    auto& trip = *trap->tripSkill;
    ASSERT_NE(dynamic_cast<TrapSkillEffect*>(&trip), nullptr);
    EXPECT_EQ(trip.name, "尖刺");
    EXPECT_EQ(trip.skillType, TrapType::Trigger);
    EXPECT_EQ(trap->coreSkill->skillType, TrapType::Core);
    EXPECT_EQ(trip._trapCfg, trap->data.triggerType);
    EXPECT_EQ(trap->coreSkill->_trapCfg, trap->data.coreType);
    // The charge has no type row of its own: it is given the core's.
    EXPECT_EQ(trap->chargeSkill->_trapCfg, trap->data.coreType);

    DoneCounter done(trip);
    // Calling the skill directly bypasses the trap's periods, so 0.2 s is enough for it to run and
    // complete.
    trip.DoEffect(0.2f);
    EXPECT_EQ(done.count, 1);
    ASSERT_TRUE(trip.effect);
    EXPECT_TRUE(trip.effect->immediatelyAffect);
    EXPECT_EQ(trip.effect->GetSelf(), trap);
    EXPECT_EQ(trip.effect->GetTargets(), std::vector<ActorPtr>{walker});
    EXPECT_FALSE(trip.effect->attackInfo);
    auto kept = trip.effect;
    trip.DoEffect(0.2f);
    // The effect is built on the first run and the same object is used again on later ones.
    EXPECT_EQ(trip.effect, kept);
    EXPECT_TRUE(trap->coreSkill->effect == nullptr);  // made at its first run
}

TEST_F(TrapTest, DelayedSkillsCompleteAfterTheirDelay) {
    DelayChargeTrapSkill plain;
    int plainDone = 0;
    plain.skillDoneEvent.Add([&] { ++plainDone; });
    // This skill works without a trap. 2.5 + 2.0 = 4.5 s is below its delay of 5 s, and the next
    // 0.5 s completes it and resets pastTime.
    plain.DoEffect(2.5f);
    plain.DoEffect(2.0f);
    EXPECT_EQ(plainDone, 0);
    plain.DoEffect(0.5f);
    EXPECT_EQ(plainDone, 1);
    EXPECT_EQ(plain.pastTime, 0.0f);

    auto trap = MakeTrap(1, 10, 3, 11, 30003);
    auto* charge = dynamic_cast<Trap_30003*>(trap->chargeSkill.get());
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->delayTime, 10.0f);
    DoneCounter done(*charge);
    charge->DoEffect(5.0f);
    EXPECT_EQ(done.count, 0);
    charge->DoEffect(5.0f);
    EXPECT_EQ(done.count, 1);
}

TEST_F(TrapTest, InstancesComeFromTheEffectOrTheKindNamedAfterTheRow) {
    auto trap = std::make_shared<Trap>(Coordinate{0, 0}, EBattleTeamType::Defender);
    const auto* type = Config::GetConfig<Config::TrapConfig>(3);
    const auto* effectRow = Config::GetConfig<Config::TrapSkillConfig>(11);
    auto effectSkill = Utils::GetTrapInstance(*effectRow, trap, type);
    ASSERT_NE(dynamic_cast<TrapSkillEffect*>(effectSkill.get()), nullptr);
    // The skill keeps the address of the row, not a copy, so the config table must outlive it.
    EXPECT_EQ(effectSkill->config, effectRow);
    // The trap is held weakly: a skill does not keep its trap alive, so somebody else has to own
    // the trap.
    EXPECT_EQ(effectSkill->_trap.lock(), trap);
    EXPECT_EQ(effectSkill->_trapCfg, type);

    auto kind = Utils::GetTrapInstance(*Config::GetConfig<Config::TrapSkillConfig>(30003), trap, type);
    ASSERT_NE(dynamic_cast<Trap_30003*>(kind.get()), nullptr);
    EXPECT_EQ(kind->name, "充能");
    EXPECT_THROW(Utils::GetTrapInstance(*Config::GetConfig<Config::TrapSkillConfig>(30004), trap, type),
                 std::invalid_argument);
}

TEST_F(TrapTest, CostCountsThePresentSkillRowsAndATrapWithoutASkillRowFails) {
    TrapData rows;
    rows.Init(1, 10, 3, 11, 30003);
    EXPECT_EQ(rows.GetCost(), 3 + 5 + 7);
    rows.Init(1, 10, 3, 77, 30003);
    // Row 77 does not exist. Init of the rows accepts that with a null pointer and the cost skips
    // it; the failure comes when a trap is built from them.
    EXPECT_EQ(rows.coreEffect, nullptr);
    EXPECT_EQ(rows.GetCost(), 3 + 7);
    auto trap = std::make_shared<Trap>(Coordinate{0, 0}, EBattleTeamType::Defender);
    EXPECT_THROW(trap->Init(rows), std::invalid_argument);

    Trap unshared({0, 0}, EBattleTeamType::Defender);
    // The rows are made complete again first: invalid_argument is itself a logic_error, so a
    // missing core row would satisfy the check below for the wrong reason. What fails here is that
    // no shared_ptr owns the trap.
    rows.Init(1, 10, 3, 11, 30003);
    EXPECT_THROW(unshared.Init(rows), std::logic_error);
}

TEST_F(TrapTest, MissingTypeRowsLeaveTheTrapHarmless) {
    auto trap = MakeTrap(99, 10, 98, 11, 30003);
    auto walker = Walker({0, 0});
    // Without a type row there is no reach, so even the trap's own cell is outside it.
    EXPECT_FALSE(trap->InTrap({0, 0}));
    trap->Enter(walker);
    EXPECT_TRUE(trap->tripSkill->getTargets().empty());
    DoneCounter trips(*trap->tripSkill);
    for (int i = 0; i < 3; ++i) trap->DoEffect(10.0f);
    EXPECT_EQ(trips.count, 0);
    EXPECT_EQ(trap->state, TrapState::UnActived);
}

TEST_F(TrapTest, ATrapStandsOnNoStatsAndCleanStopsItsCycle) {
    auto trap = MakeTrap(1, 10, 3, 11, 30003);
    EXPECT_EQ(trap->Attack(), 0);
    EXPECT_EQ(trap->MaxHp, 0);
    EXPECT_EQ(trap->Coord, (Coordinate{0, 0}));
    EXPECT_EQ(trap->curTeam, EBattleTeamType::Defender);
    EXPECT_EQ(trap->creature->GetCreatureConfig(), nullptr);

    // Setting the state by hand skips the trip and core stages.
    trap->state = TrapState::Charge;
    trap->Clean();
    trap->DoEffect(10.0f);  // the charge completes, but nobody listens any more
    // The way back to UnActived runs through the trap's handler on the skill's completion, not
    // through the skill itself, so without that handler the state stays put.
    EXPECT_EQ(trap->state, TrapState::Charge);
}

}  // namespace
}  // namespace Varnok::Testing
