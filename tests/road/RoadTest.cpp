// The main road from a new game to the saved return home, played by the model alone under several
// seeds, and the save checked afterwards.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/AutoplayCommand.h"
#include "core/TimeManager.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/PlayerFixture.h"
#include "support/TestSupport.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Base;

class RoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainGame::InitGame();
        RegisterPlayerServices();
        RegisterWorldServices();
    }
    void TearDown() override {
        CurrentPlayerSlot().reset();
        UnregisterPlayerServices();
        TimeManager::Instance().syncServerTimer = false;
    }
    // The save on disk, read back into a player data of its own.
    std::shared_ptr<PlayerData> Saved() {
        auto result = SaveStore().Read();
        EXPECT_TRUE(result.player) << result.message;
        return result.player;
    }
    TempDataDir dataDir;
};

TEST_F(RoadTest, FromANewGameToTheSavedReturnHomeUnderSeveralSeeds) {
    int32_t marched = 0, hired = 0, firstBossBeaten = 0, areasWon = 0;
    for (int32_t seed : {1, 2, 3, 4, 7, 8, 17}) {
        SCOPED_TRACE(seed);
        std::filesystem::remove_all(dataDir.Path() / "Data");
        std::FILE* sink = std::tmpfile();
        EventLog events({EEvent::SelectableModifyChanged, EEvent::EnginePointChange});
        auto road = App::PlayRoad(seed, sink);
        std::fclose(sink);
        ASSERT_TRUE(road.walked);
        EXPECT_GT(road.battles, 0);
        // supplies bought in influence before battles: the influence is kept through the easy fights
        // for a hard one, whose modification for the whole formation costs 4 of the 5 the area
        // starts with
        EXPECT_GT(road.supplies, 0);
        EXPECT_GE(road.influencePaid, 4);
        EXPECT_EQ(events.Count(EEvent::SelectableModifyChanged), static_cast<std::size_t>(road.supplies));
        // every march was the player's march, which collects the stage production
        EXPECT_EQ(events.Count(EEvent::EnginePointChange), static_cast<std::size_t>(road.marches));
        marched += road.marches;
        hired += road.hires;
        if (road.bosses > 0) ++firstBossBeaten;

        auto saved = Saved();
        ASSERT_TRUE(saved);
        // home again, the run emptied
        EXPECT_EQ(saved->shipData->shipState, EShipState::Fly);
        EXPECT_FALSE(saved->shipData->HasCurWorld());
        EXPECT_TRUE(saved->warehouse->CarriedItems.empty());
        EXPECT_TRUE(saved->shipMembers.empty());
        EXPECT_TRUE(saved->embattleConfigs.empty());
        // the expedition counted in every city role that went, and each came back alive and whole
        ASSERT_FALSE(saved->cityRoleLst.empty());
        for (const auto& role : saved->cityRoleLst) {
            ASSERT_TRUE(role->career);
            EXPECT_EQ(role->career->battleTime, 1) << role->guid;
            EXPECT_EQ(role->career->winTime + role->career->retreatTime + role->career->loseTime, 1);
            EXPECT_FALSE(role->enterMission);
            EXPECT_GT(role->hpRate, 0);
        }
        // the tutorial night, played first, counts as an area of its own when its chief falls
        const auto& done = saved->completedAreaLst;
        const bool firstArea = std::find(done.begin(), done.end(), 1) != done.end();
        EXPECT_EQ(road.bossBeaten, firstArea);
        for (int32_t area : done) EXPECT_TRUE(area == 1 || area == -2) << area;
        if (road.bossBeaten) ++areasWon;
        // what the run won reached the global store, and the save holds it
        int64_t global = 0;
        for (const auto& [id, stack] : saved->scoreWarehouse->CarriedItems) global += stack->count;
        EXPECT_EQ(global, road.globalItems);
        // a defeat carries only a third of each stack home, so a small haul may come to nothing
        if (road.wins > 0 && !road.fell) {
            EXPECT_GT(road.carriedHome, 0);
        }
    }
    EXPECT_GT(marched, 0);
    // the crew grows at the recruiting posts, and a crew of five at level 1 can beat the first boss
    EXPECT_GT(hired, 0);
    EXPECT_GT(firstBossBeaten, 0);
    // and a crew that fights only what the way on needs can beat the last boss and win the area
    EXPECT_GT(areasWon, 0);
}

TEST_F(RoadTest, ASecondRoadContinuesTheSave) {
    std::FILE* sink = std::tmpfile();
    ASSERT_TRUE(App::PlayRoad(5, sink).walked);
    auto first = Saved();
    ASSERT_TRUE(App::PlayRoad(6, sink).walked);
    std::fclose(sink);
    auto second = Saved();
    EXPECT_GT(second->CurrentGameDate.GetPassedDay(), first->CurrentGameDate.GetPassedDay());
    for (const auto& role : second->cityRoleLst)
        if (role->career) {
            EXPECT_EQ(role->career->battleTime, 2);
        }
}

TEST_F(RoadTest, AFailedExpeditionStartChangesNothing) {
    auto player = StartNewGame();
    const std::string before = SaveStore::SaveText(*player);
    std::vector<std::string> soldiers;
    for (const auto& role : player->GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
    soldiers.push_back("no such role");  // the start fails after the crew has begun to form
    EXPECT_FALSE(Expedition::StartArea(1, -1, soldiers).empty());
    auto& now = CurrentPlayer();
    EXPECT_EQ(SaveStore::SaveText(now), before);
    for (const auto& role : now.cityRoleLst) EXPECT_FALSE(role->enterMission);
    EXPECT_FALSE(WorldPlayerServices().CurWorld());
}

TEST_F(RoadTest, TheProgramWalksTheRoadAndExitsZero) {
    const std::string cmd = std::string(VARNOK_PROGRAM) + " --data-dir '" + dataDir.Path().string() +
                            "' --headless --autoplay --seed 8 > '" + (dataDir.Path() / "out.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::FILE* f = std::fopen((dataDir.Path() / "out.txt").string().c_str(), "r");
    ASSERT_TRUE(f);
    std::string text;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) text.append(buf, n);
    std::fclose(f);
    for (const char* step : {"new game", "expedition to area", "supply taken:", "battle at", "winner:", "the march collected:",
                             "expedition ends", "saved:"})
        EXPECT_NE(text.find(step), std::string::npos) << step;
}

}  // namespace
}  // namespace Varnok::Testing
