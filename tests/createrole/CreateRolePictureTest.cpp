// Role creation on the real renderer: the leader's questions with the face picker open over them,
// the chosen face in colour and the other grey, written to the build folder's screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/ClientCore.h"
#include "client/UIManager.h"
#include "client/screens/home/CreateRolePanel.h"
#include "support/OffscreenClient.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

TEST(CreateRolePicture, TheFacePickerOverTheLeadersQuestions) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why, {.clientServices = true})) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    auto& ui = UIManager::Instance();
    // The client core (the hints' templates) up, the title's screens put away.
    ClientCore::Instance();
    driver.Frames(10);
    ui.ClearCanvas();
    ui.OpenPanel(UIPanelType::CreateRolePanel, CreateRoleOption{true});
    driver.Frames(2);
    auto* panel = ui.GetCachedPanel<CreateRolePanel>(UIPanelType::CreateRolePanel);
    ASSERT_NE(panel, nullptr);
    // As after the waking story: the fragments gathered, the face asked for, the second one chosen.
    for (const char* fragment : {"Fragment1", "Fragment2", "Fragment3"}) panel->ClickMemoryFragmentNamed(fragment);
    panel->ClickRecall();
    driver.Seconds(6);  // the fragments' hints fade
    ASSERT_TRUE(driver.Click("CreateRolePanel/Questions/PortraitBtn")) << driver.Dump();
    ASSERT_TRUE(driver.Click("CreateRolePanel/PortraitSelect/Box/List/Portrait1"));
    driver.Frames(3);
    EXPECT_EQ(panel->selectedIdx, 1);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "CreateRolePanel.png"));
    // The screen's dark blue shows at the corner behind the picker's mask.
    const Engine::Color corner = client.pixels->CapturedPixel(4, 4);
    EXPECT_GT(corner.b, corner.r);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.6f);
}

}  // namespace
}  // namespace Varnok::Testing
