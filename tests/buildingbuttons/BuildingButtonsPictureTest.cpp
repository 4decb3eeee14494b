// The building's button row on the real renderer, over a dark panel as the building view shows
// it: the ship building's four buttons, a world event and a room's buttons wrapped in rows, written
// to the build folder's screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/ClientClasses.h"
#include "client/ClientCore.h"
#include "client/ClientPlayerServices.h"
#include "client/ClientServices.h"
#include "client/UIManager.h"
#include "client/screens/expedition/BuildingInteract.h"
#include "core/MsgManager.h"
#include "player/CurrentPlayer.h"
#include "player/GoodsData.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "core/Random.h"
#include "support/OffscreenClient.h"
#include "support/OffscreenTest.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldData.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

struct NoHost : BuildingInteractHost {
    void TempLeave() override {}
    void LeaveCurBuilding() override {}
};

TEST(BuildingButtonsPicture, TheShipsButtonsAnEventAndTheRoomWrapInReadableRows) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why, {.clientServices = true, .worldServices = true})) GTEST_SKIP() << why;
    Engine::SdlBackend* pixels = client.pixels;
    ScreenDriver& driver = *client.driver;
    ClientCore::Instance();
    driver.Frames(10);
    UIManager::Instance().ClearCanvas();
    struct Cleanup {
        ~Cleanup() { Base::RegisterWorldPlayerServices(nullptr); }
    } cleanup;
    // The stage is drawn from the shared generator: one seed, one stage, whatever ran before.
    Base::Utils::RandomTool::Reseed(1);
    std::vector<std::string> soldiers;
    for (const auto& role : Base::CurrentPlayer().GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
    ASSERT_EQ(Base::Expedition::StartArea(1, -1, soldiers), "");
    auto world = Base::WorldPlayerServices().CurWorld();
    ASSERT_TRUE(world && !world->buildingData.buildings.empty());
    auto b = world->buildingData.buildings.front();
    b->ClearConfig();
    b->owner = Base::GameConsts::PlayerGuild;
    b->AddBuildingEvent(Base::EBuildingEvent::Ship);
    b->AddTriggerEvent(1);
    b->RoomData = Base::FuncRoomData();
    b->RoomData.TerrainType = Base::ETerrainType::Normal;
    b->RoomData.RoomId = 1;
    b->RoomData.RoomState = Base::EFuncRoomState::Ruins;
    world->ChangeCurBuilding(b);

    auto* obj = driver.engine().Instantiate("Prefab/UIElements/Expedition/BuildingInteract", UIManager::Instance().canvasRoot);
    auto* row = obj->GetComponent<BuildingInteract>();
    ASSERT_NE(row, nullptr);
    NoHost host;
    row->Init(b, &host);
    driver.Frames(3);
    ASSERT_EQ(row->ShownButtons().size(), 7u);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "BuildingInteract.png"));
    // Four buttons on the first row, three on the second: the second row's fourth place is empty.
    auto isButton = [&](int x, int y) {
        const Engine::Color c = pixels->CapturedPixel(x, y);
        return c.b > c.r + 0.2f;
    };
    EXPECT_TRUE(isButton(335, 270));
    EXPECT_TRUE(isButton(945, 270));
    EXPECT_TRUE(isButton(335, 328));
    EXPECT_TRUE(isButton(785, 328));
    EXPECT_FALSE(isButton(945, 328));

    // The god's building with a tavern, a gathering site and a call: eight buttons on two rows.
    b->ClearConfig();
    b->events.clear();
    b->triggerEventLst.clear();
    b->RoomData = Base::FuncRoomData();
    for (auto e : {Base::EBuildingEvent::GM, Base::EBuildingEvent::Tavern, Base::EBuildingEvent::Gather})
        b->AddBuildingEvent(e);
    auto goods = std::make_shared<Base::GoodsData>();
    goods->itemId = 1;
    goods->stock = 5;
    b->AddGoodsData(goods);
    b->warehouse.AddItem(Base::ItemData(46, 1));
    row->Init(b, &host);
    driver.Frames(3);
    ASSERT_EQ(row->ShownButtons().size(), 8u);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "BuildingInteract-GM.png"));
    EXPECT_TRUE(isButton(945, 270));
    EXPECT_TRUE(isButton(945, 328));
}

}  // namespace
}  // namespace Varnok::Testing
