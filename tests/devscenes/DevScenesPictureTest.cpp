// The cut-scene test screen (its third hero shown) and the model test scene (a model assembled) on
// the real renderer, written to the build folder's screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/UIManager.h"
#include "client/screens/devtools/DevScene.h"
#include "client/screens/devtools/TimelineTestScenePanel.h"
#include "platform/base/Settings.h"
#include "support/OffscreenClient.h"

namespace Varnok::Testing {
namespace {

// Lets the cut-scene run for four seconds before the picture, since the third hero is not there
// from the start: the timeline switches him on.
TEST(DevScenesPicture, TheCutSceneTestScreenShowsItsHeroesAndButtons) {
    OffscreenClient client;
    std::string why;
    // Where the client cannot start, the test is skipped with the reason given, not failed.
    if (!client.Start(why)) GTEST_SKIP() << why;
    client.data.Write("settings.json", R"({"dev.testControls": "1"})");
    Common::Settings::Reload();
    ScreenDriver& driver = *client.driver;
    // Takes away what the start put on the canvas, so that it neither covers the scene in the
    // picture nor catches the clicks.
    Client::UIManager::Instance().ClearCanvas();
    driver.engine().scenes().LoadSceneAsync(Client::kTimelineTestScene, Engine::LoadMode::Single);
    driver.Frames(6);
    ASSERT_TRUE(driver.Click("StartBtn"));
    driver.Seconds(4);
    auto* panel = driver.engine().FindObjectOfType<Client::TimelineTestScenePanel>();
    ASSERT_NE(panel, nullptr);
    // Asserts on the model inside the slot, because it is the model that the timeline turns on and
    // off.
    EXPECT_TRUE(Client::TimelineTestScenePanel::GetRoot(panel->heroList[2])->activeInHierarchy());
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "TimelineTestScene.png"));
    for (const char* button : {"ChangeHeroBtn", "StartBtn", "EndLoopBtn"}) EXPECT_TRUE(driver.IsVisible(button)) << button;
}

TEST(DevScenesPicture, TheModelTestSceneShowsItsPartRowsAndAnAssembledModel) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why)) GTEST_SKIP() << why;
    client.data.Write("settings.json", R"({"dev.testControls": "1"})");
    Common::Settings::Reload();
    ScreenDriver& driver = *client.driver;
    Client::UIManager::Instance().ClearCanvas();
    driver.engine().scenes().LoadSceneAsync(Client::kModelTestScene, Engine::LoadMode::Single);
    driver.Frames(6);
    // Two steps reach the sword and shield type, so the picture shows a model with a weapon in
    // each hand.
    ASSERT_TRUE(driver.Click("NextTypeBtn"));
    ASSERT_TRUE(driver.Click("NextTypeBtn"));
    ASSERT_TRUE(driver.Click("GenerateBtn"));
    // Gives the new model two frames to be drawn before the picture is taken.
    driver.Frames(2);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "ModelTestScene.png"));
}

}  // namespace
}  // namespace Varnok::Testing
