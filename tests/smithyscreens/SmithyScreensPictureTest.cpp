// The gem setting on the real renderer, a kind and a slot chosen, written to the build folder's
// screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/ClientCore.h"
#include "client/UIManager.h"
#include "config/EquipConfig.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/Warehouse.h"
#include "support/OffscreenClient.h"
#include "units/EquipData.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Draws two smithy panels with the offscreen client and saves each as a picture, skipping the test
// where that client cannot start. Each test clears the start-up screens, stocks the player, opens
// its panel and clicks a selection before the screenshot. Frames have to run between these steps
// so that the panel is laid out before it is clicked and the selection is drawn before it is
// captured.
TEST(SmithyPictures, TheGemSettingShowsThePieceItsSlotsAndTheKindsWithTheirCosts) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why)) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    // The client core's start-up screens come and go before the picture.
    ClientCore::Instance();
    driver.Frames(10);
    UIManager::Instance().ClearCanvas();
    auto& player = *Base::MainGame::playerData;
    player.scoreWarehouse->AddItem(Base::ItemData(27, 300));
    auto piece = Base::Utils::GenerateEquip(330, 1, 0);
    while (piece->level < Base::EquipData::MaxLevel) piece->LevelUp();
    piece->isLegacy = false;
    // Two crafts and the full level together open three slots: slot 0 gets a gem below, slot 1 is
    // clicked and slot 2 stays open.
    piece->craftCount = 2;
    piece->SetupGem(0, *Config::EquipConfigManager::GetAttrConfig(1));
    player.AddCityEquipment(piece);

    UIManager::Instance().OpenPanel(UIPanelType::GemSetupPanel, piece);
    driver.Frames(3);
    ASSERT_TRUE(driver.Click("GemSetupPanel/Box/Gems/Content/Gem[0]"));
    ASSERT_TRUE(driver.Click("GemSetupPanel/Box/Slots/Content/Slot[1]"));
    driver.Frames(3);
    EXPECT_EQ(driver.TextOf("GemSetupPanel/Box/Slots/Content/Slot[2]"), "[2] 空");
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "GemSetupPanel.png"));
}

TEST(SmithyPictures, TheLevelUpShowsThePieceBeforeAndAfterWithItsCost) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why)) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    // The client core's start-up screens come and go before the picture.
    ClientCore::Instance();
    driver.Frames(10);
    UIManager::Instance().ClearCanvas();
    auto& player = *Base::MainGame::playerData;
    player.scoreWarehouse->AddItem(Base::ItemData(27, 150));
    // Three pieces fill the list, so that the click on Equip[1] picks one with neighbours on both
    // sides.
    for (int32_t id : {330, 331, 332}) player.AddCityEquipment(Base::Utils::GenerateEquip(id, 1, 0));
    UIManager::Instance().OpenPanel(UIPanelType::EquipLevelUpPanel, int32_t{0});
    driver.Frames(3);
    ASSERT_TRUE(driver.Click("EquipLevelUpPanel/Box/Equips/Content/Equip[1]"));
    driver.MoveTo({4, 4});  // no tooltip over the picture
    driver.Frames(3);
    // The button belongs to the selected piece's part of the panel, so this confirms that the
    // click took effect before the picture is saved.
    EXPECT_TRUE(driver.IsVisible("EquipLevelUpPanel/Box/Selected/UpgradeBtn"));
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "EquipLevelUpPanel.png"));
}

}  // namespace
}  // namespace Varnok::Testing
