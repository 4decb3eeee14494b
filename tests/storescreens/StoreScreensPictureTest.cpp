// The diviner's three cards on the real renderer, written to the build folder's screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/ClientCore.h"
#include "client/UIManager.h"
#include "core/Random.h"
#include "player/CurrentPlayer.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "platform/base/Format.h"
#include "support/OffscreenClient.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Starts an offscreen client, puts one DivinationItem into the first building of a freshly started
// area, makes that building the current one and works the panel by clicks. The order matters: the
// building must be current before the panel opens, and the screenshot falls between the draw and
// the pick, because taking a card hides the box again. Where the client cannot start, the test is
// skipped with the reason instead of failing.
TEST(StoreScreensPicture, TheThreeCardsDrawnStandSideBySideInTheBox) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why, {.clientServices = true, .worldServices = true})) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    ClientCore::Instance();
    driver.Frames(10);
    UIManager::Instance().ClearCanvas();
    // Runs on each way out of the test, a failed ASSERT included, since that returns early. Being
    // declared after client, it is destroyed first, so the services are unregistered while the
    // client still exists.
    struct Cleanup {
        ~Cleanup() { Base::RegisterWorldPlayerServices(nullptr); }
    } cleanup;
    // Seeded before the area starts and the cards are drawn, so random choices made through this
    // tool repeat from run to run.
    Base::Utils::RandomTool::Reseed(3);
    std::vector<std::string> soldiers;
    for (const auto& role : Base::CurrentPlayer().GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
    ASSERT_EQ(Base::Expedition::StartArea(1, -1, soldiers), "");
    auto world = Base::WorldPlayerServices().CurWorld();
    ASSERT_TRUE(world && !world->buildingData.buildings.empty());
    auto b = world->buildingData.buildings.front();
    b->warehouse.AddItem(Base::ItemData(Base::SpecialItem::DivinationItem, 1));
    world->ChangeCurBuilding(b);

    UIManager::Instance().OpenPanel(UIPanelType::DivinationPanel);
    driver.Frames(2);
    ASSERT_TRUE(driver.Click("DivineBtn"));
    driver.Frames(2);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "DivinationPanel-cards.png"));
    // Each card shows an omen's name; the one taken clears the draw.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string card = Common::StrFormat("Cards/List/Card[{0}]", i);
        EXPECT_TRUE(driver.IsVisible(card));
        EXPECT_FALSE(driver.TextOf(card + "/Name").empty());
    }
    ASSERT_TRUE(driver.Click("Cards/List/Card[2]"));
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("DivinationPanel/Box/Cards"));
}

}  // namespace
}  // namespace Varnok::Testing
