// The seams the player data serves: what the unit model, the battle, the task manager and the
// tables read of the current player, and their do-nothing answers without one.
#include <gtest/gtest.h>

#include "units/Adventurer.h"
#include "battle/BattlePlayerServices.h"
#include "units/UnitPlayerServices.h"
#include "config/ConfigManager.h"
#include "config/LeaderConfig.h"
#include "units/EquipData.h"
#include "support/PlayerFixture.h"
#include "world/TaskManager.h"

namespace Varnok::Testing {
namespace {

// Writes state through P() and reads it through the unit and battle services, then the other way
// round, to show that both reach the same player. The services hold no player of their own: they
// look up Base::MainGame::playerData at each call, so a replaced or reset player shows at once.
// The remaining tests cover the task countdown and the leader's model name.
class SeamsTest : public PlayerTest {};

TEST_F(SeamsTest, TheSeamsReadTheCurrentPlayer) {
    auto& unit = Base::UnitPlayerServices();
    auto& battle = Base::BattlePlayerServices();
    EXPECT_TRUE(unit.HasPlayerState());
    EXPECT_EQ(unit.HeroEquipList().size(), 3u);
    // The two card lists get different ids, so a service that read the wrong list would fail here.
    P().spStrategyCardLst = {401};
    P().strategyCardLst = {400};
    EXPECT_EQ(battle.SPStrategyCardLst(), std::vector<int32_t>{401});
    EXPECT_EQ(battle.StrategyCardLst(), std::vector<int32_t>{400});
    EXPECT_EQ(battle.ShipUnit(), P().HQActor);
    EXPECT_EQ(battle.AssistantId(), 1104);
    EXPECT_EQ(battle.ChessRoles().size(), 5u);
    EXPECT_EQ(battle.ChessHeroRole()->profession, 3119);
    EXPECT_EQ(battle.CompletedWarzoneLst(), std::vector<int32_t>{-1});
    // Item 1 is the gold: 3 added, 2 spent through the service, and Gold() gives 1.
    P().AddItems({{1, 3}});
    EXPECT_EQ(battle.ItemCount(1), 3);
    battle.CostItem(1, 2);
    EXPECT_EQ(P().Gold(), 1);
    battle.CompleteWarzone(1);
    EXPECT_EQ(P().completedWarzoneLst.back(), 1);
    unit.AddLogEvent(20, "");
    EXPECT_EQ(P().logLst.size(), 1u);

    // A new player data in place is what the seams read next.
    auto other = Base::StartNewGame();
    other->AssistantId = 2000;
    // The service reference was taken before the new game began, so a remembered player would
    // still answer 1104.
    EXPECT_EQ(battle.AssistantId(), 2000);
    Base::MainGame::playerData.reset();
    EXPECT_FALSE(unit.HasPlayerState());
    EXPECT_TRUE(battle.SPStrategyCardLst().empty());
    EXPECT_EQ(battle.AssistantId(), 1104);
}

TEST_F(SeamsTest, TheTaskManagerCountsDownTheCurrentPlayersTasks) {
    auto& manager = Base::TaskManager::Instance();
    manager.SetTaskListSource(Base::CurrentTaskList);
    auto task = std::make_shared<Base::Task>();
    task->leftDay = 5;
    P().taskList.push_back(task);
    manager.ProcessTask(2);
    EXPECT_EQ(task->leftDay, 3);
    // The manager is a singleton that outlives this test, so its source is cleared again.
    manager.SetTaskListSource(nullptr);
}

TEST_F(SeamsTest, LeaderPortraitsFollowThePlayersPortrait) {
    const auto* leader = Config::ConfigManager<Config::LeaderConfig>::Instance().GetConfig(1);
    ASSERT_TRUE(leader);
    P().portraitIndex = -1;
    EXPECT_EQ(Base::Utils::LeaderModelName(*leader), leader->GetModelName(-1));
    EXPECT_NO_THROW(Base::Utils::CanGenerateRandomTasks());
}

}  // namespace
}  // namespace Varnok::Testing
