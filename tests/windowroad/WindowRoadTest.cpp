// The main road walked in the window on the headless backend, every step by clicks through the
// screens, from a new game to the saved return home under several seeds: it prints what the
// headless road prints for the same seed and data, and the save holds the return home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoplayCommand.h"
#include "app/Services.h"
#include "app/WindowRoad.h"
#include "client/NetClient.h"
#include "core/TimeManager.h"
#include "platform/base/Preferences.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Base;

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

std::string Text(std::FILE* f) { return Joined(PrintedLines(f)); }

class WindowRoad : public ::testing::Test {
protected:
    void TearDown() override {
        CurrentPlayerSlot().reset();
        UnregisterPlayerServices();
        TimeManager::Instance().syncServerTimer = false;
    }
    // The headless road's lines on a data folder of its own.
    std::vector<std::string> HeadlessRoad(int32_t seed) {
        TempDataDir data;
        MainGame::InitGame();
        MainGame::globalData.reset();  // a new device, as the window's run has
        RegisterPlayerServices();
        RegisterWorldServices();
        std::FILE* out = std::tmpfile();
        EXPECT_TRUE(App::PlayRoad(seed, out).walked);
        auto lines = PrintedLines(out);
        std::fclose(out);
        CurrentPlayerSlot().reset();
        // What the road taught this device (the tutorial passed) belongs to its data folder, not
        // to the window's run in a folder of its own.
        MainGame::globalData.reset();
        UnregisterPlayerServices();
        TimeManager::Instance().syncServerTimer = false;
        return lines;
    }
};

TEST_F(WindowRoad, ByClicksFromANewGameToTheSavedReturnHomeWithTheHeadlessLines) {
    for (int32_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        const auto expected = HeadlessRoad(seed);
        TempDataDir data;
        // A first start on this folder, the program's seams registered as it starts: its
        // preferences and its web service's store.
        App::RegisterServices();
        Common::Preferences::Reload();
        Client::SetNetTransport(nullptr);
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        App::WindowRoadOptions options;
        options.seed = seed;
        options.quitAtEnd = true;
        ASSERT_EQ(App::RunWindowRoad(options, out, err, HeadlessWindow()), 0) << Text(err) << Text(out);
        // As one text, so that a difference shows as a diff of lines.
        const auto shown = PrintedLines(out);
        const auto& wanted = expected;
        EXPECT_EQ(Joined(shown), Joined(wanted));
        std::fclose(out);
        std::fclose(err);

        auto read = SaveStore().Read();
        ASSERT_TRUE(read.player) << read.message;
        const auto& saved = *read.player;
        // the leader made on the creation screen, registered with the web service
        EXPECT_GT(saved.accountId, 0);
        EXPECT_EQ(saved.portraitIndex, 0);
        EXPECT_EQ(saved.userName, "晨星");
        EXPECT_EQ(saved.shipData->shipState, EShipState::Fly);
        EXPECT_FALSE(saved.shipData->HasCurWorld());
        EXPECT_TRUE(saved.warehouse->CarriedItems.empty());
        EXPECT_TRUE(saved.shipMembers.empty());
        EXPECT_TRUE(saved.embattleConfigs.empty());
        ASSERT_FALSE(saved.cityRoleLst.empty());
        for (const auto& role : saved.cityRoleLst) {
            ASSERT_TRUE(role->career);
            EXPECT_EQ(role->career->battleTime, 1) << role->guid;
            EXPECT_FALSE(role->enterMission);
        }
        CurrentPlayerSlot().reset();
        UnregisterPlayerServices();
        TimeManager::Instance().syncServerTimer = false;
    }
}

}  // namespace
}  // namespace Varnok::Testing
