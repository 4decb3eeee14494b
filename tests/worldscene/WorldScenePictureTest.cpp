// The world scene on the real renderer over a run of the first area: the stage's buildings on the
// grid with their flags, the team and the marker on a clicked building, written to the build
// folder's screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/ClientCore.h"
#include "client/UIManager.h"
#include "client/screens/older/WorldScene.h"
#include "config/GameConsts.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "support/OffscreenClient.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

TEST(WorldScenePicture, TheStagesBuildingsStandOnTheGridWithTheirOwnersFlags) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why, {.clientServices = true, .worldServices = true})) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    struct Cleanup {
        ~Cleanup() { Base::RegisterWorldPlayerServices(nullptr); }
    } cleanup;
    ClientCore::Instance();
    driver.Frames(10);
    Base::Utils::RandomTool::Reseed(1);
    std::vector<std::string> soldiers;
    for (const auto& role : Base::CurrentPlayer().GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
    ASSERT_EQ(Base::Expedition::StartArea(1, -1, soldiers), "");
    auto world = Base::WorldPlayerServices().CurWorld();
    ASSERT_TRUE(world && world->buildingData.buildings.size() >= 2);
    UIManager::Instance().ClearCanvas();
    ClientCore::Instance().ChangeSceneAsync("WorldScene");
    driver.Frames(12);
    WorldSceneInitiator* scene = WorldSceneInitiator::TryInstance();
    ASSERT_NE(scene, nullptr);
    // As the player sees it: the world map's screen over the scene.
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "WorldScene-map.png"));
    // Then the scene alone, under it.
    UIManager::Instance().ClosePanel(std::string(PanelName(UIPanelType::WorldMapPanel)));
    // One building taken, one enemy's: three flag colours on the row.
    world->buildingData.buildings.front()->Occupy(Base::GameConsts::PlayerGuild);
    world->buildingData.buildings.back()->Occupy(Base::GameConsts::EvilGuild);
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::WorldMap_ClickBuilding,
                                             Base::MsgParam::Of(world->buildingData.buildings[1]->Param()));
    driver.Frames(3);
    EXPECT_TRUE(scene->worldMapSelect->activeInHierarchy());
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "WorldScene.png"));
}

}  // namespace
}  // namespace Varnok::Testing
