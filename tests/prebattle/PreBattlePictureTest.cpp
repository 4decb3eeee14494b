// The pre-battle screen on the real renderer while a formation unit is dragged: the copy under the
// pointer between the two formations, written to the build folder's screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientClasses.h"
#include "client/ClientCore.h"
#include "client/ClientPlayerServices.h"
#include "client/ClientServices.h"
#include "client/UIManager.h"
#include "client/screens/expedition/PreBattleInfoPanel.h"
#include "config/GameConsts.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/engine/UiExtras.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "prebattle/FirstArea.h"
#include "support/OffscreenTest.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

TEST(PreBattlePicture, AFormationUnitDraggedBetweenTheFormations) {
    std::string why;
    auto sdl = OffscreenBackend(why);
    if (!sdl) GTEST_SKIP() << why;
    Engine::SdlBackend* pixels = sdl.get();
    TempDataDir data;
    LogCapture log;
    ScreenDriver driver(std::move(sdl), false);
    Base::MsgManager::DestroyInstanceForTests();
    RegisterClientClasses();
    RegisterClientScenes(driver.engine().scenes());
    RegisterClientPlayerServices(nullptr);
    RegisterClientServices();
    struct Cleanup {
        ~Cleanup() {
            UIManager::Instance().ClearCanvas();
            Base::MainGame::playerData.reset();
            Base::UnregisterPlayerServices();
        }
    } cleanup;
    std::shared_ptr<Base::CellBuilding> building;
    StartFirstArea(building);
    if (HasFatalFailure()) return;
    ClientCore::Instance();
    driver.Frames(10);
    UIManager::Instance().ClearCanvas();
    auto* panel = UIManager::Instance().Open<PreBattleInfoPanel>({.building = building});
    ASSERT_NE(panel, nullptr);
    driver.Frames(3);

    std::string slot;
    for (auto* item : panel->PlayerSlots())
        if (slot.empty() && item->data.GetUnit())
            slot = "PreBattleInfoPanel/Box/PlayerUnits/UnitItem[" + std::to_string(item->Index) + "]";
    ASSERT_FALSE(slot.empty());
    const Engine::Vec2 from = driver.Press(slot);
    const Engine::Vec2 to{640, 340};  // over the supplies, between the formations
    for (int i = 1; i <= 5; ++i) driver.MoveTo(from + (to - from) * (i / 5.0f));
    ASSERT_NE(panel->dragRootComponent->draggingItem, nullptr);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "PreBattleInfoPanel-drag.png"));
    // The copy is drawn where the pointer is (pixels from the top-left corner), on top of the list.
    const Engine::Vec2 copy = Engine::ScreenCenter(*panel->dragRootComponent->draggingItem);
    EXPECT_NEAR(copy.x, to.x, 2);
    EXPECT_NEAR(copy.y, to.y, 2);
    const Engine::Color row = pixels->CapturedPixel(static_cast<int>(to.x), 720 - static_cast<int>(to.y) + 50);
    EXPECT_GT(row.b, 0.3f);  // the copy's row colour over the darker list
    driver.Release(from);
    EXPECT_EQ(panel->dragRootComponent->draggingItem, nullptr);
}

}  // namespace
}  // namespace Varnok::Testing
