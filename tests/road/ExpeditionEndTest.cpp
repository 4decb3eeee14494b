// What an expedition's end carries home from the run store, and what it empties and counts.
#include <gtest/gtest.h>

#include "player/ItemData.h"
#include "support/PlayerFixture.h"
#include "world/Expedition.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Base;

// Ends expeditions in each of the ways listed in the case table and compares what reaches the
// player's global store with what the run store held. The run store is filled by hand in the first
// test, while the second starts a real expedition so that roles are on a mission when it ends.
// World services are registered on top of the player fixture's set-up.
class ExpeditionEndTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        RegisterWorldServices();
    }
    int32_t Global(int32_t id) { return P().GetItemCountScoreWarehouse(id); }
};

TEST_F(ExpeditionEndTest, TheRunStoreCarriesHomeByTheWayTheRunEnded) {
    struct Case {
        EGameOverType type;
        int32_t score10, supplies10, gem10, cityItem2;  // what 10 of item 28, 10 of 27, 10 of 30, 2 of 61 carry
    };
    // On a defeat or surrender 10 becomes 3, a third rounded down, and 2 of item 61 becomes 0.
    // Item 30 is lost entirely, as a third would have left 3. WinDouble doubles only item 27, from
    // 10 to 20.
    const Case cases[] = {
        {EGameOverType::Defeat, 3, 3, 0, 0},   {EGameOverType::Surrender, 3, 3, 0, 0},
        {EGameOverType::Retreat_AD, 10, 10, 0, 2}, {EGameOverType::Retreat, 10, 10, 0, 2},
        {EGameOverType::Win, 10, 10, 0, 2},    {EGameOverType::WinDouble, 10, 20, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        P().warehouse->Clear();
        for (auto [id, n] : {std::pair{28, 10}, std::pair{27, 10}, std::pair{30, 10}, std::pair{61, 2}, std::pair{1, 50}})
            P().warehouse->AddItem(ItemData(id, n));
        P().searchData->curValue = 7;
        // The global store keeps its contents from one case to the next, so gains are measured as
        // differences; the run store is cleared above for the same reason.
        const int32_t before28 = Global(28), before27 = Global(27), before30 = Global(30), before61 = Global(61),
                      before1 = Global(1);
        Expedition::GameEnd(P(), c.type);
        EXPECT_EQ(Global(28) - before28, c.score10);
        EXPECT_EQ(Global(27) - before27, c.supplies10);
        EXPECT_EQ(Global(30) - before30, c.gem10);
        EXPECT_EQ(Global(61) - before61, c.cityItem2);
        EXPECT_EQ(Global(1), before1);  // gold is no score: it stays behind
        EXPECT_TRUE(P().warehouse->CarriedItems.empty());
        // The search progress of 7 survives a win or a retreat and is set back to 0 by the two
        // losing ends.
        const bool lost = c.type == EGameOverType::Defeat || c.type == EGameOverType::Surrender;
        EXPECT_EQ(P().searchData->curValue, lost ? 0 : 7);
        EXPECT_EQ(P().shipData->shipState, EShipState::Fly);
    }
}

TEST_F(ExpeditionEndTest, AWinCountsTheAreaOnceAndEveryRoleThatWentCountsOneBattle) {
    std::vector<std::string> soldiers;
    for (const auto& role : P().GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
    ASSERT_EQ(Expedition::StartArea(1, -1, soldiers), "");
    // The player is fetched again after the start, and the checks below use this reference.
    auto& player = CurrentPlayer();
    EXPECT_EQ(player.shipData->shipState, EShipState::LandMission);
    Expedition::GameEnd(player, EGameOverType::Win);
    // The roles came home with the first end, so the second adds nothing to their careers either:
    // wins and battles both stay at 1.
    Expedition::GameEnd(player, EGameOverType::Win);  // a second win of the area counts it no more
    EXPECT_EQ(std::count(player.completedAreaLst.begin(), player.completedAreaLst.end(), 1), 1);
    for (const auto& role : player.cityRoleLst) {
        EXPECT_FALSE(role->enterMission);
        ASSERT_TRUE(role->career);
        EXPECT_EQ(role->career->winTime, 1);
        EXPECT_EQ(role->career->battleTime, 1);
    }
    EXPECT_TRUE(player.shipMembers.empty());
    EXPECT_TRUE(player.strategyCardLst.empty());
}

}  // namespace
}  // namespace Varnok::Testing
