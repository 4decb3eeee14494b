// The title's demo battle: four drawn enemies in four distinct slots of a building of its own, a
// demo crew of four, and the way back to the title whatever the outcome.
#include <gtest/gtest.h>

#include <set>

#include "battle/BattleFieldManager.h"
#include "client/ClientCore.h"
#include "client/ClientServices.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "support/ClientFixture.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

class DemoBattle : public ClientTest {
protected:
    void SetUp() override { RegisterClientServices(); }
};

TEST_F(DemoBattle, FourEnemiesInDistinctSlotsAgainstADemoCrewThenBackToTheTitle) {
    Boot();
    for (int run = 0; run < 4; ++run) {
        ASSERT_TRUE(driver.Click("DemoBtn"));
        driver.Frames(12);
        ASSERT_TRUE(SceneLoaded("BattleScene"));
        EXPECT_TRUE(Base::MainGame::isTestBattle);
        const auto& info = *Base::BattleFieldManager::Instance().settings->battleInitInfo;
        std::set<int32_t> slots;
        for (const auto& slot : info.defenderEmbattles) {
            EXPECT_GE(slot->index, 0);
            EXPECT_LE(slot->index, 5);
            slots.insert(slot->index);
        }
        EXPECT_EQ(slots.size(), info.defenderEmbattles.size());
        EXPECT_EQ(info.defenderEmbattles.size(), 4u);
        // Four recruits join; a drawn toolsman goes aboard the ship instead of the formation.
        EXPECT_GE(info.attackerEmbattles.size(), 1u);
        EXPECT_LE(info.attackerEmbattles.size(), 4u);
        EXPECT_TRUE(Base::CurrentPlayer().guildMembers().empty());

        core().BattleBackToWorld();
        driver.Frames(12);
        EXPECT_TRUE(SceneLoaded("StartUp"));
        EXPECT_FALSE(SceneLoaded("BattleScene"));
        EXPECT_FALSE(Base::MainGame::isTestBattle);
    }
}

}  // namespace
}  // namespace Varnok::Testing
