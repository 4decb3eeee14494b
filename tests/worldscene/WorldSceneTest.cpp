// The world scene over a run of the first area: the cells the root builds are the initiator's
// cells, a click on a cell moves the marker (not through the interface), an occupation recolours
// the building's flags, the deploy phase hides the marker, and a team step toward no building is
// not taken.
#include <gtest/gtest.h>

#include "client/ClientCore.h"
#include "client/UIManager.h"
#include "client/battle/AnimatorObject.h"
#include "client/screens/older/WorldScene.h"
#include "config/GameConsts.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/PlayerData.h"
#include "support/ExpeditionRunFixture.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Each test opens the real scene through this fixture, then drives it in two ways: simulated
// clicks that go through the camera, and messages sent on the shared bus. The results are read
// back from the scene's public fields. Since clicks and movement are handled as frames run, a test
// steps the driver before it checks them.
class WorldSceneTest : public ExpeditionRunTest {
protected:
    // The seed is set before the area starts, so that the draws made while starting it repeat from
    // run to run. The phase is written after the run exists but before StartGame, so the scene
    // opens with it already in place. The result may be null, so callers assert on it first.
    WorldSceneInitiator* Enter(Base::EPlayerPhase phase = Base::EPlayerPhase::Discovery) {
        Base::Utils::RandomTool::Reseed(5);
        StartFirstArea();
        player().playerPhase = phase;
        // As the opening's end starts the world-scene mode.
        ClientInitiator::Instance().StartGame();
        driver.Frames(12);
        return WorldSceneInitiator::TryInstance();
    }
    // A click at the middle of a cell's box, through the scene camera.
    void ClickCell(const WorldCellItem& cell) {
        driver.ClickAt(driver.ScreenPointOf(cell.buildingRoot->WorldPosition() + Engine::Vec3{0, 1.5f, 0}));
        // The click is handled over the following frames, so a check made without them would see
        // the old state.
        driver.Frames(2);
    }
};

TEST_F(WorldSceneTest, TheRootsCellsAreTheScenesAndAClickOutsideTheInterfaceMovesTheMarker) {
    WorldSceneInitiator* scene = Enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(SceneLoaded("WorldScene"));
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::WorldMapPanel));
    const auto& buildings = World()->buildingData.buildings;
    ASSERT_FALSE(buildings.empty());
    // Equal sizes together with a successful lookup for each building prove a one-to-one match.
    // Two buildings on one coordinate would leave the dictionary smaller than the list.
    ASSERT_EQ(scene->coord2WorldCellItemDic.size(), buildings.size());
    for (const auto& b : buildings) {
        WorldCellItem* cell = scene->GetWorldCellItem(b->coord);
        ASSERT_NE(cell, nullptr) << b->coord.ToString();
        EXPECT_EQ(cell->cellBuilding, b);
        // Cells stand 6 units apart, and the grid's y runs along the world's z: coordinate (1, 2)
        // gives x 6 and z 12.
        EXPECT_FLOAT_EQ(cell->gameObject()->localPosition.x, 6.0f * static_cast<float>(b->coord.x));
        EXPECT_FLOAT_EQ(cell->gameObject()->localPosition.z, 6.0f * static_cast<float>(b->coord.y));
    }

    WorldCellItem* target = scene->GetWorldCellItem(buildings.back()->coord);
    // The counter lives to the end of the test, so its later values are running totals: 0 under
    // the overlays, 1 after the first click that gets through, 2 after the grid is made again.
    EventCounter clicks(Base::EEvent::WorldMap_ClickBuilding);
    // The overlays stand over the grid: a click on them is theirs.
    ASSERT_FALSE(driver.HitsAt(driver.ScreenPointOf(target->buildingRoot->WorldPosition())).empty());
    ClickCell(*target);
    EXPECT_EQ(clicks.count, 0);

    // With the canvas emptied, the same click at the same spot now reaches the cell.
    ui().ClearCanvas();
    driver.Frames(2);
    ClickCell(*target);
    EXPECT_EQ(clicks.count, 1);
    EXPECT_TRUE(scene->worldMapSelect->activeInHierarchy());
    EXPECT_EQ(scene->worldMapSelect->parent(), target->gameObject());
    // The marker is a child of the clicked cell, so this offset is local: half the 6-unit spacing
    // from the cell's origin, whichever cell it is.
    EXPECT_FLOAT_EQ(scene->worldMapSelect->localPosition.z, -3);
    EXPECT_EQ(scene->worldRoot->selectedCoord, buildings.back()->coord);

    // The grid made again (the next march): the marker outlives the cell it stood on, and the
    // new cells are the scene's.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ChangeNextBuilding, Base::MsgParam());
    driver.Frames(2);
    EXPECT_FALSE(scene->worldMapSelect->IsDestroyed());
    EXPECT_FALSE(scene->worldMapSelect->activeSelf());
    ASSERT_EQ(scene->coord2WorldCellItemDic.size(), buildings.size());
    // From here on cells are looked up afresh; target was taken from the earlier grid and must not
    // be used after the rebuild.
    for (const auto& [coord, cell] : scene->coord2WorldCellItemDic) {
        EXPECT_FALSE(cell->gameObject()->IsDestroyed());
        EXPECT_EQ(cell, scene->worldRoot->GetWorldCellItem(coord));
    }
    ClickCell(*scene->GetWorldCellItem(buildings.front()->coord));
    EXPECT_EQ(clicks.count, 2);
    EXPECT_TRUE(scene->worldMapSelect->activeInHierarchy());
}

TEST_F(WorldSceneTest, WithoutAStageRunTheSceneOpensOverAnEmptyGrid) {
    // Only Boot is called, not StartFirstArea, so the scene opens with no stage to build cells
    // from.
    Boot();
    ClientInitiator::Instance().StartGame();
    driver.Frames(12);
    WorldSceneInitiator* scene = WorldSceneInitiator::TryInstance();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->coord2WorldCellItemDic.empty());
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::WorldMapPanel));
    // Both messages normally act on cells or the team, so they must also pass harmlessly when the
    // grid is empty.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::MissionTeamMove, Base::MsgParam::Of(Base::Coordinate(0, 1)));
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ChangeNextBuilding, Base::MsgParam());
    driver.Frames(2);
    EXPECT_TRUE(scene->coord2WorldCellItemDic.empty());
}

TEST_F(WorldSceneTest, AnOccupationRecoloursThatBuildingsFlagsOnly) {
    WorldSceneInitiator* scene = Enter();
    ASSERT_NE(scene, nullptr);
    const auto& buildings = World()->buildingData.buildings;
    ASSERT_GE(buildings.size(), 2u);
    std::shared_ptr<Base::CellBuilding> taken, other;
    // The conditional chooses which variable receives the building. The first one not owned by the
    // player goes to taken and each remaining one overwrites other. With three such buildings,
    // taken is the first and other is the third.
    for (const auto& b : buildings) (!taken && b->owner != Base::GameConsts::PlayerGuild ? taken : other) = b;
    ASSERT_TRUE(taken && other);
    WorldBuildingItem* flags = scene->GetWorldCellItem(taken->coord)->buildingItem;
    WorldBuildingItem* otherFlags = scene->GetWorldCellItem(other->coord)->buildingItem;
    ASSERT_NE(flags, nullptr);
    ASSERT_FALSE(flags->flagLst.empty());
    // This is a copy, not a reference; a reference would compare the list with itself and pass
    // whatever happened.
    const auto before = otherFlags->flagMaterials;

    taken->Occupy(Base::GameConsts::PlayerGuild);
    driver.Frames(1);
    auto& manager = FlagManager::Instance();
    // The material list runs parallel to the flag list, so one index serves both.
    for (std::size_t i = 0; i < flags->flagLst.size(); ++i) {
        EXPECT_EQ(flags->flagMaterials[i], manager.GetFlagMaterial(Base::GameConsts::PlayerGuild));
        EXPECT_EQ(flags->flagLst[i]->color.b, manager.alliesFlag.color.b);
    }
    EXPECT_EQ(otherFlags->flagMaterials, before);
}

TEST_F(WorldSceneTest, FlagsOfOneKindShareOneLook) {
    ASSERT_NE(Enter(), nullptr);
    auto& manager = FlagManager::Instance();
    // Three looks are told apart: one for 10, one for 11, and one that 0 and 7 share. Asking again
    // for 10 must give the same material, not a fresh equal one.
    const auto allies = manager.GetFlagMaterial(10);
    const auto enemy = manager.GetFlagMaterial(11);
    EXPECT_NE(allies, enemy);
    EXPECT_EQ(allies, manager.GetFlagMaterial(10));
    EXPECT_EQ(manager.GetFlagMaterial(0), manager.GetFlagMaterial(7));
    EXPECT_NE(manager.GetFlagMaterial(0), allies);
    EXPECT_NE(manager.GetFlagMaterial(0), enemy);
}

TEST_F(WorldSceneTest, TheDeployPhaseHidesTheMarkerAndShowsAnEmptyDeployRoot) {
    WorldSceneInitiator* scene = Enter(Base::EPlayerPhase::Deploy);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->worldMapSelect->activeSelf());
    EXPECT_TRUE(scene->deployRoot->activeSelf());
    EXPECT_EQ(scene->deployRoot->ChildCount(), 0u);

    ui().ClearCanvas();
    driver.Frames(2);
    // The canvas is cleared first so that the click is not stopped by the interface; the marker
    // has to stay hidden because of the phase.
    ClickCell(*scene->GetWorldCellItem(World()->buildingData.buildings.front()->coord));
    EXPECT_FALSE(scene->worldMapSelect->activeInHierarchy());
}

TEST_F(WorldSceneTest, AttackFlagsComeAndGoByCellAndAStepTowardNoBuildingIsNotTaken) {
    WorldSceneInitiator* scene = Enter();
    ASSERT_NE(scene, nullptr);
    const auto coord = World()->buildingData.buildings.front()->coord;
    auto& bus = Base::MsgManager::Instance();
    bus.DispatchMsg(Base::EEvent::WorldMap_AddTarget, Base::MsgParam::Of(coord));
    // No cell stands at (40, 40), so this target adds no flag and the count stays at 1.
    bus.DispatchMsg(Base::EEvent::WorldMap_AddTarget, Base::MsgParam::Of(Base::Coordinate(40, 40)));
    ASSERT_EQ(scene->coord2AttackFlagDic.size(), 1u);
    bus.DispatchMsg(Base::EEvent::WorldMap_RemoveTarget, Base::MsgParam::Of(coord));
    // The second removal finds nothing left to remove and must do no harm.
    bus.DispatchMsg(Base::EEvent::WorldMap_RemoveTarget, Base::MsgParam::Of(coord));
    EXPECT_TRUE(scene->coord2AttackFlagDic.empty());

    // The refused step is tried first, so an unchanged alert level and a zero count can only come
    // from the refusal. The same message with a real building's coordinate then raises the count
    // to 1, which shows that the listener works.
    const int32_t alert = player().alertLevel;
    EventCounter moves(Base::EEvent::MissionTeamWillChangePos);
    bus.DispatchMsg(Base::EEvent::MissionTeamMove, Base::MsgParam::Of(Base::Coordinate(40, 40)));
    EXPECT_EQ(player().alertLevel, alert);
    EXPECT_EQ(moves.count, 0);
    EXPECT_FALSE(scene->worldRoot->isMoving);
    bus.DispatchMsg(Base::EEvent::MissionTeamMove, Base::MsgParam::Of(coord));
    EXPECT_EQ(moves.count, 1);
}

TEST_F(WorldSceneTest, TheTeamMarchesACellForwardThenSidewaysAndTurnsBack) {
    WorldSceneInitiator* scene = Enter();
    ASSERT_NE(scene, nullptr);
    WorldTeam* team = scene->worldRoot->playerTeam;
    ASSERT_EQ(team->members.size(), 1u);
    Engine::GameObject* member = team->members[0]->gameObject();
    // Coordinate (1, 1) lies at x 6, z 6. The final heading of 90 degrees fits a last leg along x,
    // after the one along z.
    team->StartMove(Base::Coordinate(1, 1), 0.5f);
    driver.Seconds(1.7);
    EXPECT_NEAR(member->localPosition.x, 6, 1e-3);
    EXPECT_NEAR(member->localPosition.z, 6, 1e-3);
    EXPECT_FLOAT_EQ(member->localEuler.y, 90);
    // The turn back to heading 0 takes time, hence the wait and the small tolerance. Reset below
    // takes effect at once, with no frame in between.
    team->EndMove();
    driver.Seconds(1.2);
    EXPECT_NEAR(member->localEuler.y, 0, 1e-3);
    team->Reset();
    EXPECT_FLOAT_EQ(member->localPosition.x, 0);
    // The resulting x comes from the coordinate's column 0, not from the 6 in the position passed
    // with it.
    EXPECT_EQ(WorldTeam::GetTargetPos(Base::Coordinate(0, 1), {6, 0, 0}).x, 0);
}

TEST_F(WorldSceneTest, ATeamAppearsBesideItsBuildingAndTheDeployTeamsGoTogether) {
    WorldSceneInitiator* scene = Enter();
    ASSERT_NE(scene, nullptr);
    const auto building = World()->buildingData.buildings.front();
    // The last argument picks the side: true adds to alliesTeams, false to enemyTeams. The
    // headings are checked before any time passes, the positions only after the teams have had
    // time to arrive.
    scene->TeamAppear(building, 1, true);
    scene->TeamAppear(building, 1, false);
    ASSERT_EQ(scene->alliesTeams.size(), 1u);
    ASSERT_EQ(scene->enemyTeams.size(), 1u);
    EXPECT_FLOAT_EQ(scene->alliesTeams[0]->localEuler.y, 90);
    EXPECT_FLOAT_EQ(scene->enemyTeams[0]->localEuler.y, -90);
    driver.Seconds(1.2);
    const float cellX = 6.0f * static_cast<float>(building->coord.x);
    // For a building in column 1 the cell's centre is at x 6, so the allies end at 8.5 and the
    // enemies at 3.5, both within the cell's half width of 3.
    EXPECT_NEAR(scene->alliesTeams[0]->WorldPosition().x, cellX + 2.5f, 1e-3);
    EXPECT_NEAR(scene->enemyTeams[0]->WorldPosition().x, cellX - 2.5f, 1e-3);
    // The pointer is kept because the clean-up empties the lists, and the test must still ask
    // whether the object itself was destroyed.
    Engine::GameObject* ally = scene->alliesTeams[0];
    scene->CleanDeployTeams();
    EXPECT_TRUE(scene->alliesTeams.empty());
    EXPECT_TRUE(scene->enemyTeams.empty());
    EXPECT_TRUE(ally->IsDestroyed());
}

}  // namespace
}  // namespace Varnok::Testing
