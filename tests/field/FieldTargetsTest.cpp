// Targets on the grid: the front line and taunt checks of a chosen target, first targets by
// strategy, groups widened, sorted and cut, the draws random orders make, and position switches.
#include "field/FieldFixture.h"

namespace Varnok::Testing {
namespace {

using Base::Coordinate;
using Base::SelectTargetErrorCode;
using Base::TargetSelect;

std::shared_ptr<TargetSelect> Aim(int32_t team, int32_t posId) {
    auto t = std::make_shared<TargetSelect>(team, posId, 0);
    t->overrideFlag = true;
    return t;
}

class TargetsTest : public FieldTest {
protected:
    // Attackers: a0 (-1,-1), a1 (-1,0), a2 (-2,-1); defenders: d3 (1,-1), d4 (1,0), d5 (2,-1), d6 (2,1).
    std::shared_ptr<CellBattleField> field =
        Start(MakeInfo(50, {{0, 2000}, {1, 2001}, {3, 2002}}, {{0, 2000}, {1, 2001}, {3, 2002}, {5, 2000}}));
    ActorPtr A(int i) { return field->Attackers()[static_cast<std::size_t>(i)]; }
    ActorPtr D(int i) { return field->Defenders()[static_cast<std::size_t>(i)]; }
};

TEST_F(TargetsTest, MeleeTargetsMustStandInTheFrontLineAndRespectTaunt) {
    const auto melee = field->GetCard(A(0), 100, true, true);
    const int32_t defender = static_cast<int32_t>(EBattleTeamType::Defender);
    // (2,-1) stands behind (1,-1); (2,1) has nobody in front of it.
    EXPECT_EQ(field->TargetAvaliable(A(0), melee, Aim(defender, 10)), SelectTargetErrorCode::Illegal);
    EXPECT_EQ(field->TargetAvaliable(A(0), melee, Aim(defender, 12)), SelectTargetErrorCode::Success);
    EXPECT_EQ(field->TargetAvaliable(A(0), melee, Aim(defender, 9)), SelectTargetErrorCode::Illegal);  // empty
    EXPECT_EQ(field->TargetAvaliable(A(0), melee, nullptr), SelectTargetErrorCode::Success);

    D(1)->battleAttr.AddFlagValue(Base::EBattleActorFlag::Taunt, 1);
    EXPECT_EQ(field->TargetAvaliable(A(0), melee, Aim(defender, 7)), SelectTargetErrorCode::Taunt);
    EXPECT_EQ(field->TargetAvaliable(A(0), melee, Aim(defender, 8)), SelectTargetErrorCode::Success);
    Base::SelectTargetData data;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(field->GetTargetSelectResult(data, A(0))->actor, D(1));

    // Once the front actor falls, the one behind it joins the front line.
    D(1)->battleAttr.AddFlagValue(Base::EBattleActorFlag::Taunt, -1);
    D(0)->CurrentHp = 0;
    EXPECT_EQ(field->TargetAvaliable(A(0), melee, Aim(defender, 10)), SelectTargetErrorCode::Success);
    EXPECT_EQ(field->GetFrontLineTargetCheck(A(0), 2), SelectTargetErrorCode::Illegal);  // own side

    // A self-aimed card aimed at the other side is refused; any cell of its own side is accepted.
    const auto self = field->GetCard(A(0), 101, true, true);
    EXPECT_EQ(field->TargetAvaliable(A(0), self, Aim(defender, 8)), SelectTargetErrorCode::Illegal);
    EXPECT_EQ(field->TargetAvaliable(A(0), self, Aim(static_cast<int32_t>(EBattleTeamType::Attacker), 2)),
              SelectTargetErrorCode::Success);
}

TEST_F(TargetsTest, GroupsWidenFilterSortAndCut) {
    auto at = [](const ActorPtr& a) { return std::make_shared<Base::TargetSelectResult>(a); };
    Base::TargetData row;
    row.targetRedirect = Base::ETargetRedirect::Row;
    row.targetIgnoreSelf = true;
    EXPECT_EQ(field->ChooseTargets(at(D(0)), row, A(0)), (std::vector<ActorPtr>{D(1)}));
    row.targetIgnoreSelf = false;
    EXPECT_EQ(field->ChooseTargets(at(D(0)), row, A(0)), (std::vector<ActorPtr>{D(0), D(1)}));
    row.targetCount = -3;
    EXPECT_EQ(field->ChooseTargets(at(D(0)), row, A(0)), (std::vector<ActorPtr>{D(0)}));

    Base::TargetData cross;
    cross.targetRedirect = Base::ETargetRedirect::Cross;
    EXPECT_EQ(field->ChooseTargets(at(D(0)), cross, A(0)), (std::vector<ActorPtr>{D(0), D(1), D(2)}));

    // Sorted by current health, highest first.
    D(0)->CurrentHp = 3;
    D(1)->CurrentHp = 9;
    D(2)->CurrentHp = 1;
    D(3)->CurrentHp = 6;
    Base::TargetData team;
    team.targetRedirect = Base::ETargetRedirect::EnemyTeam;
    team.skillTargetSort.sortType = Base::ESkillTargetSort::BattlePoint;
    team.skillTargetSort.order = Base::EOrderType::InversedOrder;
    team.targetCount = 2;
    EXPECT_EQ(field->ChooseTargets(at(A(0)), team, A(0)), (std::vector<ActorPtr>{D(1), D(3)}));
    EXPECT_TRUE(field->ChooseTargets(std::make_shared<Base::TargetSelectResult>(Coordinate(1, 1)), team, A(0)).empty());

    // A random order draws once per actor, the last one included.
    Base::TargetData random;
    random.targetRedirect = Base::ETargetRedirect::Row;
    random.skillTargetSort.sortType = Base::ESkillTargetSort::Random;
    Base::Utils::SyncRandom copy = field->random;
    const auto sorted = field->ChooseTargets(at(A(0)), random, A(0));
    ASSERT_EQ(sorted.size(), 2u);
    copy.GetRandom(0, 2);
    copy.GetRandom(0, 1);
    EXPECT_EQ(copy.GetRandom(0, 1 << 20), field->random.GetRandom(0, 1 << 20));
}

TEST_F(TargetsTest, CellTargetsAndTheirDraws) {
    Base::SelectTargetData own;
    own.isPosTarget = true;
    own.skillTargetStrategy = Base::ESkillTargetStrategy::SelfTeam;
    // Three free cells of the attacker side: three random comparisons.
    Base::Utils::SyncRandom copy = field->random;
    const auto cell = field->GetTargetSelectResult(own, A(0));
    ASSERT_TRUE(cell && cell->isPos);
    EXPECT_EQ(field->GetTeamByCoord(cell->coord), EBattleTeamType::Attacker);
    for (int i = 0; i < 3; ++i) copy.GetRandom(-1, 2);
    EXPECT_EQ(copy.GetRandom(0, 1 << 20), field->random.GetRandom(0, 1 << 20));

    // A count above the free cells takes them all, in order, without a draw.
    Base::TargetData spread;
    spread.targetRedirect = Base::ETargetRedirect::EnemyTeam;
    spread.targetCount = 3;
    copy = field->random;
    EXPECT_EQ(field->GetTargetPosLst(cell, spread, A(0)), (std::vector<Coordinate>{{1, 1}, {2, 0}}));
    EXPECT_EQ(copy.GetRandom(0, 1 << 20), field->random.GetRandom(0, 1 << 20));

    // The light-floor group is everyone on the grid, attackers first, and changes no list.
    const auto before = field->Attackers();
    EXPECT_EQ(field->GetLightFloor(false, D(0)).size(), 7u);
    EXPECT_EQ(field->GetLightFloor(false, D(0)).front(), A(0));
    EXPECT_EQ(field->Attackers(), before);
    EXPECT_EQ(field->CountRowActor(-1), 2);
}

TEST_F(TargetsTest, PositionSwitchesSwapOnTheOwnSideOnly) {
    std::vector<std::pair<ActorPtr, ActorPtr>> switches;
    field->events.PosSwitchEvent.Add([&](ActorPtr a, ActorPtr b) { switches.emplace_back(a, b); });
    std::vector<ActorPtr> moveEnds;
    field->events.BattleActorMoveEndEvent.Add([&](ActorPtr a, Base::EMoveEventType) { moveEnds.push_back(a); });

    field->ChangeActorPos(A(0), EBattleTeamType::Attacker, 2, true);  // onto a1
    EXPECT_EQ(A(0)->Coord, Coordinate(-1, 0));
    EXPECT_EQ(A(1)->Coord, Coordinate(-1, -1));
    EXPECT_EQ(field->GetActorByCoord({-1, 0}), A(0));
    EXPECT_EQ(field->GetActorByCoord({-1, -1}), A(1));
    EXPECT_EQ(moveEnds, (std::vector<ActorPtr>{A(1), A(0)}));  // the occupant first
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0], std::make_pair(A(0), A(1)));

    field->ChangeActorPos(A(0), EBattleTeamType::Attacker, 6, true);  // a free cell
    EXPECT_EQ(field->GetActorByCoord({-2, 1}), A(0));
    EXPECT_EQ(field->GetActorByCoord({-1, 0}), nullptr);
    EXPECT_EQ(switches.back().second, nullptr);

    // Refused: the other side, the own cell, an unknown id.
    field->ChangeActorPos(A(0), EBattleTeamType::Defender, 8, true);
    field->ChangeActorPos(A(0), EBattleTeamType::Attacker, 6, true);
    field->ChangeActorPos(A(0), EBattleTeamType::Attacker, 13, true);
    EXPECT_EQ(switches.size(), 2u);

    // Knocked back from the back row: nowhere to go.
    EXPECT_FALSE(field->Beatback(A(0)));
    EXPECT_EQ(A(0)->Coord, Coordinate(-2, 1));
    field->Forward(A(0));
    EXPECT_EQ(A(0)->Coord, Coordinate(-1, 1));

    // A queued switch operation moves the actor and starts the next operation.
    auto op = std::make_shared<Base::PlayerOperation>(Base::EOperationType::SwitchPos, A(2));
    op->SetTargetOverride(*Aim(static_cast<int32_t>(EBattleTeamType::Attacker), 5));
    EXPECT_TRUE(field->DoPlayerOperation(op, false));
    EXPECT_EQ(A(2)->Coord, Coordinate(-2, 0));
}

TEST_F(TargetsTest, DragsAndRandomMovesDrawOnlyWhenThereIsAChoice) {
    // Defender row 1 holds (1,-1) and (1,0); (1,1) is free. Fill it so lane 0 has two neighbours.
    auto extra = Base::BattleFieldManager::Instance().DeployActor(
        std::make_shared<Base::Adventurer>("", 2000, 1, 0, "d9"), {1, 1}, EBattleTeamType::Defender, false);
    field->BattleActorJoinBattleField(extra);

    // From lane -1 the lane-0 neighbour is nearer: no draw, and the two swap.
    Base::Utils::SyncRandom copy = field->random;
    field->DragInto(D(0));
    EXPECT_EQ(D(1)->Coord, Coordinate(1, -1));
    EXPECT_EQ(D(0)->Coord, Coordinate(1, 0));
    EXPECT_EQ(copy.GetRandom(0, 1 << 20), field->random.GetRandom(0, 1 << 20));

    // From lane 0 both neighbours are as near: one draw picks the puller.
    copy = field->random;
    field->DragInto(D(0));
    copy.GetRandom(0, 2);
    EXPECT_EQ(copy.GetRandom(0, 1 << 20), field->random.GetRandom(0, 1 << 20));

    // One free cell on the attacker side after filling two: a random move there draws nothing.
    for (int32_t slot : {4, 5}) {
        auto a = Base::BattleFieldManager::Instance().DeployActor(
            std::make_shared<Base::Adventurer>("", 2001, 1, 0, "x" + std::to_string(slot)),
            Base::Utils::EmbattleIndexToCoord(slot, EBattleTeamType::Attacker), EBattleTeamType::Attacker, false);
        field->BattleActorJoinBattleField(a);
    }
    ASSERT_EQ(field->GetAvailablePosLst(EBattleTeamType::Attacker), (std::vector<Coordinate>{{-1, 1}}));
    copy = field->random;
    field->RandomMove(A(2));
    EXPECT_EQ(A(2)->Coord, Coordinate(-1, 1));
    EXPECT_EQ(copy.GetRandom(0, 1 << 20), field->random.GetRandom(0, 1 << 20));
}

}  // namespace
}  // namespace Varnok::Testing
