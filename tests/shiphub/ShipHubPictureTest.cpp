// The ship hub over the home base on the real renderer: sky above the town, the deck below it and
// the headquarters drawn on its plot, written to the build folder's screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/ClientClasses.h"
#include "client/ClientCore.h"
#include "client/ClientPlayerServices.h"
#include "client/ClientServices.h"
#include "client/UIManager.h"
#include "core/MsgManager.h"
#include "platform/base/Paths.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/OffscreenClient.h"
#include "support/OffscreenTest.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

TEST(ShipHubPicture, TheHubShowsTheTownOnTheDeckUnderTheSky) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why, {.clientServices = true})) GTEST_SKIP() << why;
    Engine::SdlBackend* pixels = client.pixels;
    ScreenDriver& driver = *client.driver;
    Base::MainGame::playerData->portraitIndex = 0;
    ClientCore::Instance();
    driver.Frames(10);
    UIManager::Instance().ClearCanvas();
    driver.engine().scenes().LoadSceneAsync(ClientCore::kRiderScene, Engine::LoadMode::Single);
    driver.Frames(20);
    ASSERT_NE(UIManager::Instance().GetCachedPanel(UIPanelType::ShipPanel), nullptr);
    // A new game's first town story plays over the hub: skipped.
    if (UIManager::Instance().IsPanelOpening(UIPanelType::StoryPanel)) {
        ASSERT_TRUE(driver.Click("StoryPanel/Root/SkipBtn"));
    }
    driver.Frames(3);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "ShipPanel.png"));
    const Engine::Color sky = pixels->CapturedPixel(640, 150);
    const Engine::Color deck = pixels->CapturedPixel(640, 500);
    EXPECT_GT(sky.b, sky.r + 0.2f);
    EXPECT_GT(deck.r, deck.b + 0.2f);
    // The headquarters' golden icon stands left of the middle (where the icon set is installed).
    if (!std::filesystem::exists(Common::IconSetFile())) return;
    int gold = 0;
    for (int x = 220; x < 420; x += 2)
        for (int y = 280; y < 440; y += 2) {
            const Engine::Color c = pixels->CapturedPixel(x, y);
            gold += c.r > 0.8f && c.g > 0.6f && c.b < 0.5f;
        }
    EXPECT_GT(gold, 200);
}

}  // namespace
}  // namespace Varnok::Testing
