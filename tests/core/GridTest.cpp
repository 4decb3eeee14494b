/*
 * Checks the coordinate arithmetic, the grid helpers and the path search. The search is given
 * start cells and passable cells, then runs from a goal node outwards. Each start it reaches
 * becomes a node in the results, and following that node's forward links leads back to the goal.
 * Starts it can't reach stay in the remaining list.
 */
#include <gtest/gtest.h>

#include "core/GridUtils.h"
#include "core/PathData.h"

using namespace Varnok::Base;
using namespace Varnok::Base::Utils;

namespace {

TEST(CoordinateTest, ArithmeticAndText) {
    EXPECT_EQ(Coordinate(3, 4) + Coordinate(1, -2), Coordinate(4, 2));
    EXPECT_EQ(Coordinate(3, 4) - Coordinate(1, -2), Coordinate(2, 6));
    EXPECT_EQ(Coordinate(3, 4) * -2, Coordinate(-6, -8));
    EXPECT_NE(Coordinate::Void, Coordinate::Zero);
    EXPECT_EQ(Coordinate(2, -1).ToString(), "(2,-1)");
    EXPECT_EQ(CoordFloat(0.5f, 2.0f).ToString(), "(0.50,2.00)");
}

TEST(GridUtilsTest, DirectionsAndDistances) {
    struct Case {
        Coordinate to;
        Direction expected;
    } cases[] = {{{1, 3}, Direction::Right}, {{-1, -3}, Direction::Left}, {{0, -2}, Direction::Down},
                 {{0, 0}, Direction::Nothing}, {{0, 5}, Direction::Up}, {{-4, 0}, Direction::Left},
                 {{3, 2}, Direction::Right}};
    // Each case is judged from (0,0). A difference in x decides before one in y: (1,3) is Right
    // although it lies further up, and Up or Down needs equal x, as in (0,5).
    for (const auto& c : cases) EXPECT_EQ(JuideDirection(Coordinate(0, 0), c.to), c.expected) << c.to.ToString();
    // The vector comparison fixes the order too: up, down, left, right.
    EXPECT_EQ(GetAroundCoordinates({1, 1}),
              (std::vector<Coordinate>{{1, 2}, {1, 0}, {0, 1}, {2, 1}}));
    EXPECT_EQ(GetAroundCoordinate({1, 1}, Direction::Nothing), Coordinate(1, 1));
    EXPECT_EQ(GetSameYCoordinate(0, {1, 1}, false), Coordinate(0, 1));
    // The factor is capped at 1 but not at 0: 2 gives 10, while -1 runs on to -10.
    EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, -1.0f), -10.0f);
    EXPECT_FLOAT_EQ(CalcMagnitude({0, 0}, {3, 4}), 5.0f);
    // The limit itself counts as near, since the distance here is exactly 5.
    EXPECT_TRUE(IsNear({0, 0}, {3, 4}, 5.0f));
    EXPECT_FALSE(IsNear({0, 0}, {3, 4}, 4.9f));
    EXPECT_TRUE(IsEnemy(EWorldTeamType::Kindom, EWorldTeamType::Monster));
    EXPECT_FALSE(IsEnemy(EWorldTeamType::PlayerGuild, EWorldTeamType::Monster));
    EXPECT_TRUE(IsCoordCanPass(6));
    EXPECT_FALSE(IsCoordCanPass(4));
}

// Builds the node a search begins from; isEnd marks it as the goal.
std::shared_ptr<PathItemData> Goal(Coordinate c) {
    auto n = std::make_shared<PathItemData>();
    n->coord = c;
    n->isEnd = true;
    return n;
}

// Lists the cells from a node to the end of its chain, which is the node whose forward link is
// null.
std::vector<Coordinate> Walk(std::shared_ptr<PathItemData> n) {
    std::vector<Coordinate> out;
    for (; n; n = n->forward) out.push_back(n->coord);
    return out;
}

TEST(PathDataTest, FindsAPathFromEveryReachableStart) {
    // A corridor from the goal (0,0) to (3,0), with a branch up to (1,2).
    std::vector<Coordinate> ways{{1, 0}, {2, 0}, {1, 1}};
    // The starts (3,0) and (1,2) are not among the passable cells, and neither is the goal.
    PathData search({{3, 0}, {1, 2}, {9, 9}}, ways);
    search.GetWay(Goal({0, 0}));
    ASSERT_EQ(search.results.size(), 2u);
    EXPECT_EQ(search.RemainingStarts(), (std::vector<Coordinate>{{9, 9}})) << "the unreachable start stays";
    // Both paths take three steps. The order of results is asserted as well, and it differs from
    // the order in which the starts were given.
    EXPECT_EQ(Walk(search.results[0]), (std::vector<Coordinate>{{1, 2}, {1, 1}, {1, 0}, {0, 0}}));
    EXPECT_EQ(Walk(search.results[1]), (std::vector<Coordinate>{{3, 0}, {2, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(search.results[1]->GetEndPathItem()->coord, Coordinate(0, 0));

    auto reversed = PathData::GetReversePath(search.results[1]);
    EXPECT_EQ(Walk(reversed), (std::vector<Coordinate>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    // The reversed chain ends at the old start (3,0), and that node now carries the end mark.
    EXPECT_TRUE(reversed->GetEndPathItem()->isEnd);
}

TEST(PathDataTest, GoalThatIsAStartAndNodesWithoutLinks) {
    std::vector<Coordinate> ways;
    PathData search({{0, 0}}, ways);
    auto goal = Goal({0, 0});
    search.GetWay(goal);
    ASSERT_EQ(search.results.size(), 1u);
    EXPECT_EQ(search.results[0], goal);
    // A node without a forward link has no end item, even when it is the goal itself.
    EXPECT_EQ(goal->GetEndPathItem(), nullptr);
    auto copy = PathItemData::CopyOf(*goal);
    EXPECT_FALSE(copy->isEnd);
}

}  // namespace
