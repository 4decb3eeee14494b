// The client on the real player data: the main mode makes a new game, a battle's return saves it.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/ClientServices.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// The player slot and the model's client services are global, so the fixture sets them on the way
// in and puts them back on the way out. Otherwise one test's player or hooks would reach the next.
class PlayerAdapter : public ClientTest {
protected:
    PlayerAdapter() {
        Base::CurrentPlayerSlot().reset();
        RegisterClientServices();
    }
    ~PlayerAdapter() override {
        Base::CurrentPlayerSlot().reset();
        // Puts the base implementation in place of the client's, so that later calls from the
        // model no longer lead to this test's screens.
        Base::RegisterModelClientServices(std::make_shared<Base::IModelClientServices>());
    }
};

TEST_F(PlayerAdapter, TheMainModeStartsANewGameAndTheReturnFromABattleSavesIt) {
    Boot();
    Base::RegisterPlayerServices();
    // The constructor emptied the slot, so the player found below was made during this start.
    ClientInitiator::Instance().StartRider(false);
    ASSERT_NE(Base::CurrentPlayerSlot(), nullptr);
    EXPECT_TRUE(Base::CurrentPlayer().agreePrivacy);
    driver.Frames(12);
    ASSERT_TRUE(SceneLoaded("RiderScene"));

    auto building = std::make_shared<Base::BattleBuilding>();
    building->id = 1;
    core().StartPlayerBattle(building);
    const auto& info = *Base::BattleFieldManager::Instance().settings->battleInitInfo;
    // The battle gets one attacker entry for each of the player's configurations.
    EXPECT_EQ(info.attackerEmbattles.size(), Base::CurrentPlayer().EmbattleConfigs().size());
    driver.Frames(12);
    int saved = 0;
    // Added after the battle has begun, so that saves made earlier are not counted. The false
    // keeps it through the cleaning of the scene change back.
    Base::MsgManager::Instance().AddListener(this, Base::EEvent::SaveInfo, [&](const Base::MsgParam&) { ++saved; }, -1, false);
    core().BattleBackToWorld();
    driver.Frames(12);
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Data" / "SaveGame.txt"));
}

TEST_F(PlayerAdapter, ABattleTakesTheCurrentStagesLightCount) {
    Boot();
    auto world = std::make_shared<Base::DefaultWorldPlayerServices>();
    // The third argument, 5, is the count that must come back as elementBalance below.
    world->curWorld = std::make_shared<Base::StageWorld>(-1, 0, 5, 0);
    world->areaId = 987654;  // no row: no god level override
    Base::RegisterWorldPlayerServices(world);
    auto building = std::make_shared<Base::BattleBuilding>();
    building->id = 1;
    core().StartPlayerBattle(building);
    const auto& info = *Base::BattleFieldManager::Instance().settings->battleInitInfo;
    EXPECT_EQ(info.elementBalance, 5);
    EXPECT_EQ(info.godLevelOverride, -1);
    // The fixture's destructor does not touch the world services, so they are cleared here.
    Base::RegisterWorldPlayerServices(nullptr);
}

TEST_F(PlayerAdapter, TheModelsHintsReachTheScreen) {
    Boot();
    // This enters through the model's interface, not GameHelper, so the text reaches the screen by
    // way of the services the fixture registered.
    Base::ModelClientServices().ShowHint("零件不足!");
    driver.Frames(1);
    EXPECT_NE(driver.Dump().find("零件不足!"), std::string::npos);
}

}  // namespace
}  // namespace Varnok::Testing
