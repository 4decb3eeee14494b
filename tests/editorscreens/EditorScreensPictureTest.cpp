// The mission editor on the real renderer, written to the build folder's screenshots: a mission of
// two waves open, then its unit chooser.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/UIManager.h"
#include "client/screens/devtools/MissionEditorPanel.h"
#include "config/MonsterConfig.h"
#include "platform/base/Settings.h"
#include "support/ConfigFixture.h"
#include "support/OffscreenClient.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// One client is driven from the mission list to the waves and on to the chooser, with a picture at
// each stop. The order matters, as the later pictures need the clicks before them, and a failed
// click or shot ends the test there.
TEST(EditorScreensPicture, TheMissionEditorShowsItsWavesAndItsChooser) {
    OffscreenClient client;
    std::string why;
    // Where the client cannot start, the test counts as skipped, with the reason, and not as
    // failed.
    if (!client.Start(why)) GTEST_SKIP() << why;
    client.data.Write("settings.json", R"({"dev.testControls": "1"})");
    Common::Settings::Reload();
    // Runs on the early return of a failed ASSERT too. Declared after the client, it is destroyed
    // before it, so the data folder it points to still exists.
    struct Cleanup {
        TempDataDir* data;
        ~Cleanup() {
            data->Write("settings.json", "{}");
            Common::Settings::Reload();
        }
    } cleanup{&client.data};
    FixtureTables<Config::MonsterConfigManager> monsters({{"MonsterConfig", R"({"data":[
      {"ID":501,"Name":"史莱姆","Rare":0},{"ID":502,"Name":"哥布林","Rare":0},{"ID":503,"Name":"狼人","Rare":1},
      {"ID":504,"Name":"巨魔","Rare":2},{"ID":505,"Name":"飞龙","Rare":3}]})"}});
    client.data.Write("Mission/castle.txt",
                      R"({"waves":[{"unitDatas":[{"id":501,"count":6},{"id":503,"count":2}],"bossDatas":[{"id":505,"count":1}],"level":2,"productionGold":40},)"
                      R"({"unitDatas":[{"id":502,"count":8},{"id":777,"count":1}],"level":3,"productionGold":60}],"missionName":"古堡","mapName":"hills","missionLevel":3})");
    ScreenDriver& driver = *client.driver;
    UIManager::Instance().OpenPanel(UIPanelType::MissionEditorPanel);
    driver.Frames(3);
    const auto dir = std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots";
    ASSERT_TRUE(driver.Screenshot(dir / "MissionEditorPanel-list.png"));
    ASSERT_TRUE(driver.Click("MissionList/View/Content/MissionRow[0]"));
    driver.Frames(3);
    ASSERT_TRUE(driver.Screenshot(dir / "MissionEditorPanel.png"));
    // Unit 777 of the second wave has no row in the monster table above, so "?" stands over its
    // count of 1.
    EXPECT_EQ(driver.TextOf("Waves/Content/WaveItem[1]/Units/View/Content/MonsterEntry[1]/Name"), "?\n1");
    ASSERT_TRUE(driver.Click("Waves/Content/WaveItem[0]/Units/View/Content/MonsterEntry[0]"));
    driver.Frames(3);
    ASSERT_TRUE(driver.Screenshot(dir / "MissionEditorPanel-chooser.png"));
    // The unit clicked is 501, the first of rarity 0, so the chooser opens with the first entry of
    // column 0 marked.
    EXPECT_TRUE(driver.IsVisible("Column0/View/Content/MonsterEntry[0]/Selected"));
}

}  // namespace
}  // namespace Varnok::Testing
