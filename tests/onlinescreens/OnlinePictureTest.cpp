// The replay list on the real renderer, written to the build folder's screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/ClientCore.h"
#include "client/UIManager.h"
#include "client/screens/online/BattleReplayLstPanel.h"
#include "support/OffscreenClient.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Renders the replay list with three hand-made entries, two already uploaded and one of the
// player's own, and saves the picture. The entries go straight to the panel as its argument, so no
// service is asked. When the offscreen client cannot start, the test is skipped with the reason it
// gave.
TEST(OnlinePicture, TheReplayListShowsEachEntryWithItsButtons) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why, {.clientServices = true})) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    ClientCore::Instance();
    driver.Frames(10);
    // Takes down whatever the ten frames of startup put on the canvas, so the picture holds the
    // list alone.
    UIManager::Instance().ClearCanvas();
    std::vector<BattleReplayDataPtr> list;
    for (const auto& [title, id] : std::vector<std::pair<std::string, std::string>>{
             {"黑石要塞的守卫", "12"}, {"风暴中的突围", "305"}, {kOwnReplayTitle, ""}}) {
        auto e = std::make_shared<BattleReplayData>();
        e->info = std::make_shared<Base::BattleReplayInfo>();
        e->info->version = ReplayVersion();
        // The id decides the flag: "12" and "305" give uploaded entries, the empty id one that is
        // not. So row 2 is expected to show the upload button and row 0 to hide it.
        e->info->uploadFlag = !id.empty();
        e->title = title;
        e->accountId = id;
        list.push_back(e);
    }
    UIManager::Instance().OpenPanel(UIPanelType::BattleReplayLstPanel, list);
    driver.Frames(3);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "BattleReplayLstPanel.png"));
    EXPECT_TRUE(driver.IsVisible("ReplayLst/Content/ReplayRow[2]/UploadBtn"));
    EXPECT_FALSE(driver.IsVisible("ReplayLst/Content/ReplayRow[0]/UploadBtn"));
}

}  // namespace
}  // namespace Varnok::Testing
