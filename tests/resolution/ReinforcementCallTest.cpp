// Enemy actors calling reinforcements from their building's pools with an action.
#include "resolution/ResolutionFixture.h"

#include <algorithm>

namespace Varnok::Testing {
namespace {

using Flag = Base::EBattleActionFlag;

std::vector<int32_t> Professions(const std::vector<ActorPtr>& actors) {
    std::vector<int32_t> out;
    for (const auto& a : actors) out.push_back(a->creature->GetCreatureConfig()->ID);
    return out;
}

TEST_F(ResolutionTest, AnEnemyCallsReinforcementsWithItsPointsOnTheFreeCells) {
    auto field = Start(54, {{1, 2000}}, {{0, 2002}, {1, 2002}, {2, 2002}});
    ActorPtr caller = field->Defenders()[0];
    caller->AddBuff(Base::Utils::GetBuff(47, 3, nullptr));
    auto info = Attack(caller, {{field->Attackers()[0], {Action(0, {Flag::CallReinforce})}}});
    field->DoAttackInfo(info, false);

    // Three points over the back row: a knight (2) and an archer (1), whichever way the cells split.
    ASSERT_EQ(field->Defenders().size(), 5u);
    std::vector<ActorPtr> called(field->Defenders().begin() + 3, field->Defenders().end());
    auto kinds = Professions(called);
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int32_t>{2001, 2002}));
    for (const auto& a : called) {
        EXPECT_TRUE(a->summonFlag);
        EXPECT_EQ(a->Coord.x, 2);
        EXPECT_EQ(a->curTeam, EBattleTeamType::Defender);
    }
    EXPECT_EQ(caller->GetBuff(47), nullptr);  // all three spent

    // One more, free of points, on the one cell left.
    field->DoAttackInfo(Attack(caller, {{field->Attackers()[0], {Action(0, {Flag::CallOneReinforce})}}}), false);
    EXPECT_EQ(field->Defenders().size(), 6u);
    EXPECT_TRUE(field->GetAvailablePosLst(EBattleTeamType::Defender).empty());
    // A full side calls no one.
    field->DoAttackInfo(Attack(caller, {{field->Attackers()[0], {Action(0, {Flag::CallOneReinforce})}}}), false);
    EXPECT_EQ(field->Defenders().size(), 6u);
}

TEST_F(ResolutionTest, ThePlayersSideCannotCallReinforcements) {
    auto field = Start(54, {{1, 2000}}, {{1, 2002}});
    LogCapture logs;
    for (Flag f : {Flag::CallReinforce, Flag::CallOneReinforce})
        field->DoAttackInfo(Attack(field->Attackers()[0], {{field->Defenders()[0], {Action(0, {f})}}}), false);
    EXPECT_EQ(field->Attackers().size(), 1u);
    EXPECT_EQ(field->Defenders().size(), 1u);
    int errors = 0;
    for (const auto& line : logs.Lines())
        errors += line.level == Common::LogLevel::Error && line.message.find("攻击方增援未实现!") != std::string::npos;
    EXPECT_EQ(errors, 2);
}

}  // namespace
}  // namespace Varnok::Testing
