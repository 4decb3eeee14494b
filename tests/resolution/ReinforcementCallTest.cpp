// Enemy actors calling reinforcements from their building's pools with an action.
#include "resolution/ResolutionFixture.h"

#include <algorithm>

namespace Varnok::Testing {
namespace {

using Flag = Base::EBattleActionFlag;

// Keeps the order of the list it is given, so a caller whose order may vary has to sort the result
// before comparing.
std::vector<int32_t> Professions(const std::vector<ActorPtr>& actors) {
    std::vector<int32_t> out;
    for (const auto& a : actors) out.push_back(a->creature->GetCreatureConfig()->ID);
    return out;
}

// Three defenders leave three free cells. The paid call fills two of them (3 + 2 = 5), the free
// call fills the last (5 + 1 = 6), and a further call finds no cell and leaves the count at 6. The
// steps build on one another and cannot be reordered.
TEST_F(ResolutionTest, AnEnemyCallsReinforcementsWithItsPointsOnTheFreeCells) {
    auto field = Start(54, {{1, 2000}}, {{0, 2002}, {1, 2002}, {2, 2002}});
    ActorPtr caller = field->Defenders()[0];
    // The caller pays with the layers of buff 47, so three layers are three points to spend.
    caller->AddBuff(Base::Utils::GetBuff(47, 3, nullptr));
    // The damage is 0, so the action lands on its receiver just to carry the flag; the
    // reinforcements join the side of the attacker, not of the receiver.
    auto info = Attack(caller, {{field->Attackers()[0], {Action(0, {Flag::CallReinforce})}}});
    field->DoAttackInfo(info, false);

    // Three points over the back row: a knight (2) and an archer (1), whichever way the cells split.
    ASSERT_EQ(field->Defenders().size(), 5u);
    // Newcomers are appended behind the three defenders of the set-up, so they start at index 3.
    // The size assertion before this keeps the iterator arithmetic in range.
    std::vector<ActorPtr> called(field->Defenders().begin() + 3, field->Defenders().end());
    auto kinds = Professions(called);
    // Which of the two comes first depends on the draw, so the kinds are compared sorted.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int32_t>{2001, 2002}));
    for (const auto& a : called) {
        EXPECT_TRUE(a->summonFlag);
        EXPECT_EQ(a->Coord.x, 2);
        EXPECT_EQ(a->curTeam, EBattleTeamType::Defender);
    }
    // 3 - 2 - 1 = 0 layers, and a buff with none left is gone from the actor, hence null and not a
    // zero count.
    EXPECT_EQ(caller->GetBuff(47), nullptr);  // all three spent

    // One more, free of points, on the one cell left.
    field->DoAttackInfo(Attack(caller, {{field->Attackers()[0], {Action(0, {Flag::CallOneReinforce})}}}), false);
    EXPECT_EQ(field->Defenders().size(), 6u);
    // Establishes the full side that the last call below depends on.
    EXPECT_TRUE(field->GetAvailablePosLst(EBattleTeamType::Defender).empty());
    // A full side calls no one.
    field->DoAttackInfo(Attack(caller, {{field->Attackers()[0], {Action(0, {Flag::CallOneReinforce})}}}), false);
    EXPECT_EQ(field->Defenders().size(), 6u);
}

// Both flags are refused for the attacking side with an error in the log, and neither side grows.
TEST_F(ResolutionTest, ThePlayersSideCannotCallReinforcements) {
    auto field = Start(54, {{1, 2000}}, {{1, 2002}});
    LogCapture logs;
    for (Flag f : {Flag::CallReinforce, Flag::CallOneReinforce})
        field->DoAttackInfo(Attack(field->Attackers()[0], {{field->Defenders()[0], {Action(0, {f})}}}), false);
    EXPECT_EQ(field->Attackers().size(), 1u);
    EXPECT_EQ(field->Defenders().size(), 1u);
    // The comparison adds 1 for a line that matches in both level and text, so unrelated log lines
    // do not disturb the count: two flags, two errors.
    int errors = 0;
    for (const auto& line : logs.Lines())
        errors += line.level == Common::LogLevel::Error && line.message.find("攻击方增援未实现!") != std::string::npos;
    EXPECT_EQ(errors, 2);
}

}  // namespace
}  // namespace Varnok::Testing

namespace Varnok::Testing {
namespace {

// Runs the same battle twice from identical start arguments, changing just the shared generator's
// seed. Professions and cells are compared in list order, unsorted, so a different split or order
// of arrival would show.
TEST_F(ResolutionTest, TheEnemysReinforcementSpreadIsTheBattlesOwnDraw) {
    // Three points over keys 2 and 1 on three free cells: the split of the cells between the keys
    // follows the battle's seed, whatever the shared generator holds.
    std::vector<std::pair<int32_t, Coordinate>> first, second;
    for (auto* called : {&first, &second}) {
        // Reseeded before the field is set up, so the set-up as well as the call runs under a
        // different shared state: 1 in the first pass, 999 in the second.
        Base::Utils::RandomTool::Reseed(called == &first ? 1 : 999);
        auto field = Start(54, {{1, 2000}}, {{0, 2002}, {1, 2002}, {2, 2002}});
        ActorPtr caller = field->Defenders()[0];
        caller->AddBuff(Base::Utils::GetBuff(47, 3, nullptr));
        field->DoAttackInfo(Attack(caller, {{field->Attackers()[0], {Action(0, {Flag::CallReinforce})}}}), false);
        for (std::size_t i = 3; i < field->Defenders().size(); ++i)
            called->emplace_back(field->Defenders()[i]->creature->GetCreatureConfig()->ID, field->Defenders()[i]->Coord);
    }
    EXPECT_EQ(first, second);
}

TEST_F(ResolutionTest, ThePlayerDeploysAWaitingRoleOnAFreeCell) {
    auto field = Start(50, {{0, 2000}}, {{0, 2001}});
    field->EndRound();
    field->NewRound();
    ASSERT_EQ(field->ReinforceRoleLst().size(), 3u);
    // Created after the round change, so it counts the deployment's event alone.
    BusCounter changed(Base::EEvent::BattleReinforce);
    // A copy of the list's entry, because deploying removes that entry and the role is still
    // needed for the checks.
    const auto role = field->ReinforceRoleLst()[1];
    field->DeployReinforceRole(role, {-2, 1});
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(field->ReinforceRoleLst().size(), 2u);
    // The size shows that one role left; this shows it was the deployed one.
    EXPECT_EQ(std::count(field->ReinforceRoleLst().begin(), field->ReinforceRoleLst().end(), role), 0);
    const ActorPtr deployed = field->GetActorByCoord({-2, 1});
    ASSERT_NE(deployed, nullptr);
    EXPECT_EQ(deployed->creature, role);
    EXPECT_TRUE(deployed->summonFlag);
    EXPECT_EQ(field->Attackers().size(), 2u);
}

// A group waits with a distance that drops by 1 per counted round change and arrives when it runs
// out. A role then takes a cell, while the assistant readies the supply.
TEST_F(ResolutionTest, PendingGroupsArriveWhenTheirCountdownRunsOutAndTheAssistantReadiesTheSupply) {
    auto field = Start(50, {{0, 2000}}, {{0, 2001}});
    ASSERT_EQ(field->Reinforcements().size(), 1u);  // the assistant of the set-up, 5 to 10 away
    // The starting distance varies, so it is remembered and compared relatively. At 5 or more it
    // cannot run out in the single countdown before that comparison.
    const int32_t assistantDistance = field->Reinforcements()[0]->reinforceData->distance;

    BusCounter supply(Base::EEvent::BattleSupplyReadyChange);
    // Calling a role spends the supply, which queues another assistant: 1 waiting + the archer +
    // the new assistant = 3 groups.
    field->AddReinforceRole(Role(2001, "late archer"), 1, EBattleTeamType::Attacker);
    EXPECT_FALSE(field->isSupplyReady);
    EXPECT_EQ(supply.count, 1);
    ASSERT_EQ(field->Reinforcements().size(), 3u);  // and one more assistant for the spent supply

    std::vector<Base::BattleFieldInfo> infos;
    field->events.battleFieldInfoEvent.Add([&](const Base::BattleFieldInfo& i) { infos.push_back(i); });
    field->ProcessRoundChanged(true);  // counts nothing down
    EXPECT_EQ(field->Attackers().size(), 1u);
    // The archer's distance goes from 1 to 0 and it joins, leaving 3 - 1 = 2 groups with the first
    // assistant still at index 0.
    field->ProcessRoundChanged(false);
    ASSERT_EQ(field->Attackers().size(), 2u);
    const ActorPtr archer = field->Attackers()[1];
    EXPECT_EQ(archer->creature->guid, "late archer");
    EXPECT_EQ(archer->Coord, Coordinate(-2, 1));  // a ranged role takes the last free cell
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].battleFieldInfoType, Base::EBattleFieldInfoType::ReinforcementJoin);
    ASSERT_EQ(field->Reinforcements().size(), 2u);
    EXPECT_EQ(field->Reinforcements()[0]->reinforceData->distance, assistantDistance - 1);

    // The assistant's arrival readies the supply; it does not join the battle.
    field->Reinforcements()[0]->reinforceData->distance = 1;
    field->ProcessRoundChanged(false);
    EXPECT_TRUE(field->isSupplyReady);
    EXPECT_EQ(field->Reinforcements().size(), 1u);
    EXPECT_EQ(field->Attackers().size(), 2u);
}

// The supply is set ready by hand to skip the assistant's wait. Taking the card spends it, so a
// second assistant joins the one from the set-up, and the card is bound to the ship's actor and
// not to a member.
TEST_F(ResolutionTest, ASupplyCardGoesToThePlayersHandAndSpendsTheSupply) {
    auto field = Start(50, {{0, 2000}}, {{0, 2001}});
    field->isSupplyReady = true;
    field->AddSupplyCard(130);
    EXPECT_FALSE(field->isSupplyReady);
    EXPECT_EQ(field->Reinforcements().size(), 2u);
    const auto& cards = field->attacker->externCardLst;
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->id, 130);
    EXPECT_EQ(cards[0]->bindingActorGuid, field->attacker->shipActor->guid);
}

TEST_F(ResolutionTest, GodsComeAndGoByTheirRowsAndAnUnknownBattleEventChangesNothing) {
    auto field = Start(50, {{0, 2000}}, {{0, 2001}});
    BusCounter events(Base::EEvent::BattleEventChange);
    field->ApplyGod(3000);
    ASSERT_EQ(field->EventActorLst().size(), 1u);
    field->RemoveGod(3000);
    EXPECT_TRUE(field->EventActorLst().empty());
    // One event for the god's coming and one for its going.
    EXPECT_EQ(events.count, 2);
    // Opened after the god steps, so the message found must come from the unknown battle event.
    LogCapture log;
    field->ApplyBattleEvent(77);
    EXPECT_TRUE(field->EventActorLst().empty());
    EXPECT_TRUE(log.Contains("battle event 77 has no row"));
}

}  // namespace
}  // namespace Varnok::Testing
