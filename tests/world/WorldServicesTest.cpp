// The world served over a new game's player data: the stage run lives in the ship's saved form, the
// alert level in the player data, and the battle's write-back reaches the stage and its building.
#include "config/GameConsts.h"
#include "platform/base/Json.h"
#include "player/PlayerWorldServices.h"
#include "player/SaveStore.h"
#include "player/ShipData.h"
#include "support/PlayerFixture.h"
#include "units/EquipData.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"
#include "world/WorldManager.h"
#include "world/WorldServices.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

class WorldServicesTest : public Testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        RegisterWorldServices();
    }
    void TearDown() override {
        RegisterWorldPlayerServices(nullptr);
        RegisterPlayerWorldServices(nullptr);
        PlayerTest::TearDown();
    }
};

TEST_F(WorldServicesTest, TheStageRunLivesInThePlayersShip) {
    auto world = Utils::StartStageWorld(-1, 101, 1);
    EXPECT_EQ(WorldPlayerServices().CurWorld(), world);
    EXPECT_EQ(P().areaId, 1);
    world->RefreshAllBuilding();
    EXPECT_EQ(P().alertLevel, 1);
    PlayerWorldServices().AddExplorePoint(2);
    EXPECT_EQ(world->explorePoint, 2);

    StoreCurWorld();
    const std::string saved = P().shipData->curWorld.text;
    ASSERT_FALSE(saved.empty());
    // The player data saved and loaded again: the world reads its stage back from the ship.
    auto again = std::make_shared<PlayerData>();
    Json::FromJson(Json::ToJson(P()), *again);
    MainGame::playerData = again;
    auto loaded = WorldPlayerServices().CurWorld();
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, world);
    EXPECT_EQ(loaded->moveTime, world->moveTime);
    EXPECT_EQ(loaded->explorePoint, 2);
    loaded->SaveDatas();
    EXPECT_EQ(Json::ToJson(*loaded), saved);
}

// A game saved mid-run, as the local save and the cloud upload make its text, reads back with its
// stage as it was at the save, not as it was when last stored.
TEST_F(WorldServicesTest, TheSaveTextOfAGameMidRunHoldsItsStageAsItIsNow) {
    Utils::StartStageWorld(-1, 101, 1);
    PlayerWorldServices().AddExplorePoint(3);
    SaveStore::FromSaveText(SaveStore::SaveText(P()));
    auto stage = WorldPlayerServices().CurWorld();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->explorePoint, 3);
}

TEST_F(WorldServicesTest, TheBattlesWriteBackReachesTheStage) {
    auto world = Utils::StartStageWorld(-1, 101, 1);
    auto building = world->buildingData.buildings[2];
    world->battleBuilding = building;
    auto& battle = BattlePlayerServices();
    EXPECT_TRUE(battle.BuildingInStage(*building));
    EXPECT_FALSE(battle.BuildingInStage(*CellBuilding::Create(1, 0, 0)));  // the camp, no part of the stage
    battle.SetStageLightCount(-3);
    EXPECT_EQ(world->lightCount, -3);
    EXPECT_EQ(battle.CurrentStageBossBuilding(), 222);
    EXPECT_EQ(battle.CurWorldScore(), GetCurWorldScore());
    battle.OccupyBuilding(*building, GameConsts::PlayerGuild);
    EXPECT_EQ(building->owner, GameConsts::PlayerGuild);
    battle.ClearStageBattleBuilding();
    EXPECT_EQ(world->battleBuilding, nullptr);
}

}  // namespace
