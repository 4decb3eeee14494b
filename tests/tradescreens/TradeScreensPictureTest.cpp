// The gem shop and a gem ten's result on the real renderer, written to the build folder's
// screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/ClientCore.h"
#include "client/UIManager.h"
#include "core/Random.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "support/FakeClock.h"
#include "support/OffscreenClient.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Both tests save under fixed names here, so a rerun aims at the same files. VARNOK_BUILD_DIR
// comes in as a macro.
const std::filesystem::path kShots = std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots";

// The client core up over a new game, the canvas empty.
bool StartOverANewGame(OffscreenClient& client, std::string& why) {
    // A failed start becomes a skip in both tests, with the reason passed out through why, so a
    // machine that cannot start the renderer reports no failure.
    if (!client.Start(why, {.clientServices = true})) return false;
    // The result is dropped because the call matters for its effect: the core has to be up before
    // the frames run.
    ClientCore::Instance();
    client.driver->Frames(10);
    UIManager::Instance().ClearCanvas();
    return true;
}

TEST(TradeScreensPicture, TheGemShopShowsItsGoodsAndTheConfirmBoxWhatIsBought) {
    OffscreenClient client;
    std::string why;
    if (!StartOverANewGame(client, why)) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    // Reseeding comes before the stock is drawn, so the picture shows the same goods on every run.
    Base::Utils::RandomTool::Reseed(4);
    auto& player = *Base::MainGame::playerData;
    player.RefreshCatGoodsLst();
    ASSERT_FALSE(player.catGemShopLst.empty());
    UIManager::Instance().OpenPanel(UIPanelType::ShopPanel, Base::EShopType::HQGem, player.catGemShopLst);
    driver.Frames(3);
    EXPECT_TRUE(driver.IsVisible("ShopPanel/Box/Goods/Content/GoodsItem[0]"));
    ASSERT_TRUE(driver.Screenshot(kShots / "ShopPanel-goods.png"));
    ASSERT_TRUE(driver.Click("ShopPanel/Box/Goods/Content/GoodsItem[0]"));
    driver.Frames(2);
    EXPECT_TRUE(driver.IsVisible("ShopPanel/Box/Confirm"));
    ASSERT_TRUE(driver.Screenshot(kShots / "ShopPanel-confirm.png"));
}

TEST(TradeScreensPicture, TheGemTenResultLiesOverTheInn) {
    OffscreenClient client;
    std::string why;
    if (!StartOverANewGame(client, why)) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    FakeClock clock;
    clock.Sync();
    Base::Utils::RandomTool::Reseed(6);
    // A due time of zero lies before the synchronised clock's present, so the ten is free. The
    // click then leads straight to the result, with no question about paying gems.
    Base::MainGame::playerData->GetCounterDownData().NextGemDrawCardTime = 0;
    UIManager::Instance().OpenPanel(UIPanelType::DrawCardPanel);
    driver.Frames(3);
    ASSERT_TRUE(driver.Screenshot(kShots / "DrawCardPanel.png"));
    ASSERT_TRUE(driver.Click("DrawButtons/GemBtn/Btn"));
    driver.Frames(3);
    EXPECT_TRUE(driver.IsVisible("DrawCardPanel/Box/Result"));
    EXPECT_TRUE(driver.IsVisible("DrawCardPanel/Box/Result/List/Content/RewardItem[0]"));
    ASSERT_TRUE(driver.Screenshot(kShots / "DrawCardPanel-result.png"));
}

}  // namespace
}  // namespace Varnok::Testing
