// Battle entries of the client core and the return through the running mode.
#include <gtest/gtest.h>

#include "player/PlayerRecords.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// The player state as the client core sees it: a formation of one, a stage with a light count
// and an area god level; saves are counted.
class PlayerDouble : public IClientPlayerServices {
public:
    bool HasPlayerData() const override { return true; }
    // A new slot for each call. Index 2 marks the player's side, while the enemy of Building() has
    // index 4, so a swap of attacker and defender would be noticed.
    std::vector<Base::EmbattlePtr> EmbattleConfigs() const override {
        auto slot = std::make_shared<Base::EmbattleData>();
        slot->index = 2;
        return {slot};
    }
    // Comes out as the element balance of a battle unless the building overrides it.
    std::optional<int32_t> CurrentStageLightCount() const override { return 3; }
    int32_t AreaGodLevelOverride() const override { return godLevel; }
    void SavePlayerData() override { ++saves; }
    int32_t godLevel = 4;
    int saves = 0;
};

// The double is registered in the constructor, before the test body calls Boot(), so the client
// never runs without player data.
class BattleEntry : public ClientTest {
protected:
    BattleEntry() {
        player = std::make_shared<PlayerDouble>();
        RegisterClientPlayerServices(player);
    }
    static Base::BattleBuildingPtr Building() {
        auto building = std::make_shared<Base::BattleBuilding>();
        building->id = 1;
        auto enemy = std::make_shared<Base::EmbattleData>();
        enemy->index = 4;
        building->embattleConfigs = {enemy};
        return building;
    }
    std::shared_ptr<PlayerDouble> player;
};

TEST_F(BattleEntry, StartPlayerBattleBuildsTheSettingsAndLoadsTheBattleScene) {
    Boot();
    auto building = Building();
    core().StartPlayerBattle(building);
    auto& manager = Base::BattleFieldManager::Instance();
    // Both pointers are checked first because the next line dereferences them.
    ASSERT_TRUE(manager.settings && manager.settings->battleInitInfo);
    const auto& info = *manager.settings->battleInitInfo;
    EXPECT_EQ(info.battleBuilding, building);
    EXPECT_EQ(manager.settings->building, building);
    EXPECT_FALSE(manager.isReplaying);
    EXPECT_TRUE(manager.isPlayerTeam);
    EXPECT_FALSE(manager.isHQBattle);
    EXPECT_EQ(info.elementBalance, 3);
    EXPECT_EQ(info.godLevelOverride, 4);
    // Copies of both formations: the player attacks.
    ASSERT_EQ(info.attackerEmbattles.size(), 1u);
    EXPECT_EQ(info.attackerEmbattles[0]->index, 2);
    ASSERT_EQ(info.defenderEmbattles.size(), 1u);
    // A different object from the building's own slot, so changes made to the formation during the
    // battle do not reach the building.
    EXPECT_NE(info.defenderEmbattles[0], building->embattleConfigs[0]);
    // The settings are ready as soon as the call returns, but the scene change takes frames, so
    // the scenes are checked only after these.
    driver.Frames(12);
    EXPECT_TRUE(SceneLoaded("BattleScene"));
    EXPECT_FALSE(SceneLoaded("StartUp"));
    EXPECT_NE(core().sceneManager, nullptr);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::CellBattleUIPanel));
}

TEST_F(BattleEntry, TheBuildingsOwnElementBalanceWinsAndAGodLevelOfMinusOneLeavesTheDefault) {
    Boot();
    player->godLevel = -1;
    auto building = Building();
    // The flag makes the building's -2 win over the light count of 3 that the player double
    // reports.
    building->initElementOverride = true;
    building->initElementBalance = -2;
    core().StartHQBattle(building);
    const auto& info = *Base::BattleFieldManager::Instance().settings->battleInitInfo;
    EXPECT_EQ(info.elementBalance, -2);
    // The -1 is handed on as it is and not replaced by a level.
    EXPECT_EQ(info.godLevelOverride, -1);
    EXPECT_TRUE(Base::BattleFieldManager::Instance().isHQBattle);
    // This overload takes a plain building, so there must be no chess target to go back to.
    EXPECT_EQ(core().chessBattleTarget, nullptr);
}

TEST_F(BattleEntry, AChessBattleFightsAtItsTargetsBuildingAndKeepsTheTarget) {
    Boot();
    auto target = std::make_shared<Base::ChessTarget>();
    target->building = Building();
    // The overload for a target takes the battle building from it and also keeps the target
    // itself, which is compared by pointer below.
    core().StartHQBattle(target);
    EXPECT_EQ(Base::BattleFieldManager::Instance().settings->building, target->building);
    EXPECT_EQ(core().chessBattleTarget, target);
    EXPECT_TRUE(Base::BattleFieldManager::Instance().isHQBattle);
}

TEST_F(BattleEntry, TheMainModeReturnsToTheHomeBaseRunsTheFollowUpThenSaves) {
    Boot();
    // Starts the running mode that BattleBackToWorld returns through. Without a mode the return
    // does nothing, as the last test shows.
    ClientInitiator::Instance().StartRider(false);
    driver.Frames(12);
    ASSERT_TRUE(SceneLoaded("RiderScene"));
    core().StartPlayerBattle(Building());
    driver.Frames(12);
    ASSERT_TRUE(SceneLoaded("BattleScene"));
    int followUps = 0;
    // Starts at -1 so that a follow-up that never ran cannot pass for one that saw zero saves.
    int savesAtFollowUp = -1;
    // The lambda holds references to locals and runs during later frames, so the frames have to be
    // driven before this test body ends.
    core().BattleBackToWorld([&] {
        ++followUps;
        savesAtFollowUp = player->saves;
    });
    driver.Frames(12);
    EXPECT_TRUE(SceneLoaded("RiderScene"));
    EXPECT_FALSE(SceneLoaded("BattleScene"));
    EXPECT_EQ(followUps, 1);
    // No save yet while the follow-up ran and one afterwards: what the follow-up changes is
    // therefore part of the save.
    EXPECT_EQ(savesAtFollowUp, 0);
    EXPECT_EQ(player->saves, 1);
}

TEST_F(BattleEntry, TheBattleScreensBackButtonReturnsThroughTheMode) {
    Boot();
    ClientInitiator::Instance().StartRider(false);
    driver.Frames(12);
    core().StartPlayerBattle(Building());
    driver.Frames(12);
    // The same return as above, but started by the screen's button and with no follow-up from the
    // test.
    ASSERT_TRUE(driver.Click("BackBtn"));
    driver.Frames(12);
    EXPECT_TRUE(SceneLoaded("RiderScene"));
}

TEST_F(BattleEntry, TheDemoBattleReturnsToStartUpClearsItsFlagAndSkipsTheFollowUp) {
    Boot();
    core().StartDemoBattle(Building());
    // A static flag that outlives this battle, so the return has to clear it or the next battle
    // would count as a demo too.
    EXPECT_TRUE(Base::MainGame::isTestBattle);
    driver.Frames(12);
    bool ran = false;
    core().BattleBackToWorld([&] { ran = true; });
    driver.Frames(14);
    EXPECT_FALSE(Base::MainGame::isTestBattle);
    EXPECT_TRUE(SceneLoaded("StartUp"));
    // The caller's follow-up is dropped for a demo battle, so nothing that must happen may depend
    // on it there.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::StartUpPanel));
}

TEST_F(BattleEntry, AReturnWithNoModeDoesNothingAndAReplayWithoutDataOnlyHints) {
    Boot();
    // Only Boot() has run, so there is no mode to return to and the start screen stays.
    core().BattleBackToWorld();
    core().StartReplay(nullptr);
    driver.Frames(12);
    EXPECT_TRUE(SceneLoaded("StartUp"));
    EXPECT_FALSE(SceneLoaded("BattleScene"));
    EXPECT_TRUE(driver.Dump().find("没有回放数据") != std::string::npos);
    // A stored replay goes to the battle scene with the replay flag.
    auto replay = std::make_shared<Base::BattleReplayInfo>();
    // The setup comes from the replay itself; it does not have to match a battle started earlier
    // in the test.
    replay->initInfo = std::make_shared<Base::BattleInitInfo>(Building());
    core().StartReplay(replay);
    EXPECT_TRUE(Base::BattleFieldManager::Instance().isReplaying);
    EXPECT_EQ(Base::BattleFieldManager::Instance().replayInfo, replay);
    driver.Frames(12);
    EXPECT_TRUE(SceneLoaded("BattleScene"));
}

}  // namespace
}  // namespace Varnok::Testing
