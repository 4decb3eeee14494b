/*
 * Generates small stages from the fixture's rows and checks what comes out: how many buildings, in
 * what order, at which levels, and which rows are refused. The later tests drive a running stage
 * through moves, full refreshes and a single-slot refresh, watching the queue in cacheBuildingPool
 * feed the visible slots in buildingData. StartStageWorld both generates a stage and makes it the
 * player's current one. The player's alert level feeds into levels and siege budgets, so it has to
 * be set before the step that reads it.
 */
#include <algorithm>
#include <map>

#include "world/WorldFixture.h"

using namespace Varnok;
using namespace Varnok::Base;
using Varnok::Testing::AllBuildings;
using Varnok::Testing::StageRow;

namespace {

// 1: 12 buildings of camps, boss 92 (marches of 5, 5, 2).
// 2: one building and a boss.  3: three marches, a pool serving the last only, with specials.
// 4: rated copies 2.9 (two) and 0.5 (none) over two marches, fillers of 90.
// 5: a march of 3 a stage (selectCountOverride).  Broken: 10 cost beyond the marches, 11 fillers
// needed without bases, 12 size 0, 13 a building without a row, 14 no boss and ran out early.
class StageGenerationTest : public Testing::WorldTest {
protected:
    StageGenerationTest()
        : WorldTest({StageRow(1, 12, R"({"cost":0,"baseBuildings":[90]})", 92),
                     StageRow(2, 1, R"({"cost":0,"baseBuildings":[90]})", 92),
                     StageRow(3, 15, R"({"cost":0,"baseBuildings":[90]},{"cost":2,"specialBuildings":[100,101]})"),
                     StageRow(4, 10, R"({"cost":0,"baseBuildings":[90],"buildingInfos":[{"buildingId":94,"rate":2.9},{"buildingId":93,"rate":0.5}]})"),
                     StageRow(5, 6, R"({"cost":0,"baseBuildings":[90]})", 0, "\"selectCountOverride\":3"),
                     StageRow(10, 5, R"({"cost":1,"baseBuildings":[90]})"),
                     StageRow(11, 5, R"({"cost":0,"specialBuildings":[90]})"),
                     StageRow(12, 0, R"({"cost":0,"baseBuildings":[90]})"),
                     StageRow(13, 5, R"({"cost":0,"baseBuildings":[77]})"),
                     StageRow(14, 6, R"({"cost":0,"baseBuildings":[90],"specialBuildings":[90,90,90,90,90,90]})"),
                     StageRow(20, 12, R"({"cost":0,"baseBuildings":[96]})")}) {}
};

TEST_F(StageGenerationTest, MarchesHoldTheirBuildingsWithTheBossLast) {
    struct Case {
        int32_t stage;
        int32_t marches;
        std::size_t buildings;
        // The size counts the boss: stage 1 asks for 12 and gets 12 with 92 at the end, and stage
        // 2 asks for 1 and gets the boss alone. Marches round up, so 12 in fives make 3, and 6 in
        // threes make 2.
        int32_t lastId;
    } cases[] = {{1, 3, 12, 92}, {2, 1, 1, 92}, {3, 3, 15, 90}, {5, 2, 6, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        auto world = Utils::StartStageWorld(-1, c.stage, 0);
        EXPECT_TRUE(world->isInit);
        EXPECT_EQ(world->moveTime, 1);
        EXPECT_EQ(world->maxMoveTime, c.marches);
        // A short march does not shrink the row: the slots it cannot fill hold dead ends, which
        // AllBuildings leaves out, so stage 2 still counts one building below.
        EXPECT_EQ(static_cast<int32_t>(world->buildingData.buildings.size()), world->GetSelectCountPerMarch());
        auto all = AllBuildings(*world);
        ASSERT_EQ(all.size(), c.buildings);
        EXPECT_EQ(all.back()->id, c.lastId);
        for (const auto& b : all) EXPECT_EQ(b->owner, GameConsts::EvilGuild);
        // Slot 0 stands at x = -1, so a row of three covers -1 to 1 and a row of five -1 to 3, all
        // at y = 1.
        for (int32_t slot = 0; slot < static_cast<int32_t>(world->buildingData.buildings.size()); ++slot)
            EXPECT_EQ(world->buildingData.buildings[static_cast<std::size_t>(slot)]->coord, Coordinate(slot - 1, 1));
    }
}

TEST_F(StageGenerationTest, LevelsFollowTheMarchAndTheBossTakesItsMarchsOffset) {
    // Set before the stage starts, since the levels are worked out while it is generated.
    player->alertLevel = 2;
    auto world = Utils::StartStageWorld(-1, 1, 0);
    auto all = AllBuildings(*world);
    ASSERT_EQ(all.size(), 12u);
    // Stage 1 has no area: level 0, so marches are at the alert level + 0, 1, 2.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->level, 2 + static_cast<int32_t>(i / 5)) << i;
    // The boss is the twelfth building, so it falls in the third march, whose offset is 2.
    EXPECT_EQ(all.back()->alertLevel, 2);
    std::vector<int32_t> offsets;
    for (std::size_t i = 0; i < 5; ++i) offsets.push_back(all[i]->alertLevel);
    EXPECT_EQ(offsets.back(), 4);  // the march's last building keeps its place
}

TEST_F(StageGenerationTest, SpecialsLandInTheirMarchAndRatesTruncate) {
    auto world = Utils::StartStageWorld(-1, 3, 0);
    auto all = AllBuildings(*world);
    ASSERT_EQ(all.size(), 15u);
    // Ids are counted rather than compared by place, so the two specials may stand anywhere among
    // the last march's five.
    std::map<int32_t, int> lastMarch;
    for (std::size_t i = 10; i < 15; ++i) ++lastMarch[all[i]->id];
    EXPECT_EQ(lastMarch[100], 1);
    EXPECT_EQ(lastMarch[101], 1);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(all[i]->id, 90);

    auto rated = Utils::StartStageWorld(-1, 4, 0);
    // A rate of 2.9 gives two copies and 0.5 gives none, so fillers make up the rest: 10 - 2 - 0 =
    // 8.
    std::map<int32_t, int> ids;
    for (const auto& b : AllBuildings(*rated)) ++ids[b->id];
    EXPECT_EQ(ids[94], 2);
    EXPECT_EQ(ids[93], 0);
    EXPECT_EQ(ids[90], 8);
}

TEST_F(StageGenerationTest, BrokenStagesFailAndLeaveTheCurrentStageInPlace) {
    auto current = Utils::StartStageWorld(-1, 2, 0);
    for (int32_t stage : {10, 11, 12, 13, 14, 99}) {
        SCOPED_TRACE(stage);
        EXPECT_THROW(Utils::StartStageWorld(-1, stage, 0), std::invalid_argument);
        // The same object must still be current: a stage replaces the old one only once its
        // generation has succeeded.
        EXPECT_EQ(player->curWorld, current);
    }
    // A stage generated directly keeps no half-built queue when it fails.
    StageWorld broken(-1, 11, 0, 0);
    EXPECT_THROW(broken.InitWorld(), std::invalid_argument);
    EXPECT_FALSE(broken.isInit);
    EXPECT_TRUE(broken.cacheBuildingPool.empty());
    EXPECT_TRUE(broken.buildingData.buildings.empty());
}

TEST_F(StageGenerationTest, MovesAndMarchesRaiseTheAlertBeforeSlotsRefill) {
    auto world = Utils::StartStageWorld(-1, 1, 0);
    std::vector<int32_t> budgets;
    // Installed after the stage has started, so budgets holds only the five buildings that the
    // refresh below prepares.
    WorldManager::Instance().buildingPrepared = [&](const CellBuilding&) {
        budgets.push_back(WorldManager::Instance().lastSiegeBudget.budget);
    };
    world->ChangeWorldStage(EStageWorldState::Encounter);
    world->MoveCoord(Coordinate(0, 1));  // outside the normal state: no move, no cost
    EXPECT_EQ(world->moveTime, 1);
    EXPECT_EQ(player->alertLevel, 0);
    // Winning the defense brings back the normal state, so the same move now counts and costs one
    // alert.
    world->DefenseWin();
    world->MoveCoord(Coordinate(0, 1));
    EXPECT_EQ(world->moveTime, 2);
    EXPECT_EQ(player->alertLevel, 1);
    // The alert rises from 1 to 2 before the slots are filled. Filling them first would score the
    // new buildings at 1 and give a budget of 0.
    world->RefreshAllBuilding();
    EXPECT_EQ(world->moveTime, 3);
    EXPECT_EQ(player->alertLevel, 2);
    // World score = alert 2 + stage level 0; the budget is one less.
    ASSERT_EQ(budgets.size(), 5u);
    for (int32_t b : budgets) EXPECT_EQ(b, 1);
    EXPECT_EQ(world->curBuilding, nullptr);

    // The queue runs out: the next march fills every slot with dead ends.
    world->RefreshAllBuilding();
    // Stage 1 marches hold 5, 5 and 2. The earlier refreshes showed the second and third, so this
    // one finds the queue empty.
    world->RefreshAllBuilding();
    for (int32_t slot = 0; slot < 5; ++slot) {
        const auto& b = world->buildingData.buildings[static_cast<std::size_t>(slot)];
        EXPECT_EQ(b->id, GameConsts::DeadEnd);
        EXPECT_EQ(b->coord, Coordinate(slot - 1, 1));
    }
}

TEST_F(StageGenerationTest, RefreshTagsReplaceTheSlotsNextBuildingByTheLowestPriority) {
    auto world = Utils::StartStageWorld(-1, 20, 0);
    // Holding the pointer keeps the old building alive for the comparisons after its slot has been
    // given to another.
    auto old = world->buildingData.buildings[2];
    ASSERT_EQ(old->id, 96);
    const auto queueFirst = world->cacheBuildingPool.front();
    std::string guide;
    MsgManager::Instance().AddListener(this, EEvent::SetUpGuide,
                                       [&](const MsgParam& p) { guide = p.Get<std::string>(0); }, 1, false);
    world->RefreshBuilding(old);
    auto next = world->buildingData.buildings[2];
    // Building 96 carries events 1 (priority 3, to 94) and 2 (priority 1, to 97). The smaller
    // number wins, and the replacement takes over level, soldiers and place without using up the
    // queue.
    EXPECT_EQ(next->id, 97);
    EXPECT_EQ(next->level, old->level);
    EXPECT_EQ(next->soldierCount, old->soldierCount);
    EXPECT_EQ(next->coord, old->coord);
    EXPECT_EQ(world->cacheBuildingPool.front(), queueFirst);
    EXPECT_EQ(guide, "tagGuide");
    // The listener writes to a local string, so it has to go before the test returns.
    MsgManager::Instance().RemoveListener(this, EEvent::SetUpGuide);
}

TEST_F(StageGenerationTest, TheSameSeedMakesTheSameStage) {
    auto describe = [](const StageWorld& world) {
        std::string text;
        for (const auto& b : AllBuildings(world)) {
            text += std::to_string(b->id) + ":" + std::to_string(b->level) + "[";
            for (const auto& e : b->embattleConfigs)
                text += std::to_string(e->index) + "=" + std::to_string(e->role->profession) + " ";
            text += "]";
        }
        return text;
    };
    Utils::RandomTool::Reseed(42);
    const std::string first = describe(*Utils::StartStageWorld(-1, 1, 0));
    // Generating the first stage used up random numbers, so the source is set back to the same
    // start before the second.
    Utils::RandomTool::Reseed(42);
    EXPECT_EQ(describe(*Utils::StartStageWorld(-1, 1, 0)), first);
}

}  // namespace
