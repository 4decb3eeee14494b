// build/screenshots/guide-points-at-march.png: the first night's lesson on the real renderer, its
// march step pointing at the march button once the wreck gave its explore point.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/ClientPlayerServices.h"
#include "client/SceneInitiators.h"
#include "client/UIManager.h"
#include "client/screens/expedition/LandMissionPanel.h"
#include "core/Random.h"
#include "platform/base/Preferences.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "support/GuidedStories.h"
#include "support/OffscreenClient.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Boots the client off screen, starts a rider, lands on area -2 and plays the lesson by clicks
// until its guide screen opens, then checks what the mask points at and saves the picture. The
// order matters: player and world services are registered before the game is reset, the rider
// scene starts before the landing, and the land screen is fetched only after it.
TEST(HomeGuidePictures, TheFirstNightsMarchStepPointsAtTheMarchButton) {
    OffscreenClient client;
    std::string why;
    // A client that cannot start skips the test with its reason, so such a machine reports no
    // failure.
    if (!client.Start(why, {.clientServices = true, .worldServices = true})) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    auto& ui = UIManager::Instance();
    Base::Utils::RandomTool::Reseed(23);
    Common::Preferences::Reload();
    Common::Preferences::SetInt("Privacy", 1);
    driver.engine().scenes().LoadSceneAsync(kBootScene, Engine::LoadMode::Single);
    driver.Frames(12);
    Base::RegisterPlayerServices();
    Base::RegisterWorldServices();
    ClientPlayerServices().ResetGame();
    Base::CurrentPlayer().portraitIndex = 0;
    ClientInitiator::Instance().StartRider(false);
    driver.Frames(14);
    ASSERT_EQ(Base::Expedition::StartArea(-2, -1, {}), "");
    driver.Frames(3);
    // Past the landing's story and spoils, with the point the wreck's supplies give.
    for (int i = 0; i < 6; ++i) {
        // Stories and reward boxes can follow one another, so six rounds are played; a round that
        // finds neither does nothing but pass two frames.
        PlayGuidedStories(driver);
        if (driver.Find("Canvas/Top/CommonReward")) driver.Click("Canvas/Top/CommonReward/Box/OkBtn");
        driver.Frames(2);
    }
    auto* screen = ui.GetCachedPanel<LandMissionPanel>(UIPanelType::LandMissionPanel);
    ASSERT_NE(screen, nullptr);
    // The point is written straight into the world, so the screen is refreshed by hand before the
    // wreck is clicked.
    Base::WorldPlayerServices().CurWorld()->explorePoint = 1;
    screen->RefreshMarch();
    ASSERT_TRUE(driver.Click("LandMissionPanel/Targets/List/Target[0]")) << driver.Dump();
    driver.Frames(3);
    // At most 20 taps, one frame apart, and none once the guide screen is open, so the march step
    // is not tapped away before it is checked.
    for (int i = 0; i < 20 && !OpenGuideScreen(); ++i) {
        driver.Click("StoryPanel/Root/TapArea");
        driver.Frames(1);
    }
    ASSERT_NE(OpenGuideScreen(), nullptr);
    EXPECT_EQ(OpenGuideScreen()->mask->target(), screen->marchBtnObj);
    driver.Frames(2);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "guide-points-at-march.png"));
}

}  // namespace
}  // namespace Varnok::Testing
