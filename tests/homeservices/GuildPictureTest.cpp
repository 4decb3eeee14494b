// The guild's task list on the real renderer, written to the build folder's screenshots: an
// offered task, a dispatch counting down, a battle task under way and a finished one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/ClientCore.h"
#include "client/UIManager.h"
#include "core/Random.h"
#include "core/TimeManager.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "support/OffscreenClient.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::ETaskState;

// Fills the player's task list with four tasks made by hand, opens the list on the off-screen
// client, saves the picture and checks one telling widget in each row. Rows follow the order of
// the list and not the ids: Task[0] to Task[3] are ids 2, 1, 3 and 4.
TEST(GuildPicture, TheTaskListShowsEachRowsStateAndButtons) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why, {.clientServices = true})) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    ClientCore::Instance();
    driver.Frames(10);
    UIManager::Instance().ClearCanvas();
    Base::Utils::RandomTool::Reseed(28);
    Base::TimeManager::Instance().syncServerTimer = true;
    // The clock flag lives in a singleton that outlasts this test. The destructor clears it even
    // when a failed ASSERT returns early.
    struct Cleanup {
        ~Cleanup() { Base::TimeManager::Instance().syncServerTimer = false; }
    } cleanup;

    auto& player = Base::CurrentPlayer();
    player.guildTaskLst.clear();
    // Only the state is set here; the task is returned so that a caller can add what its state
    // needs, such as a countdown or progress.
    auto add = [&](int32_t id, ETaskState state) {
        auto task = std::make_shared<Base::GuildTask>(id);
        task->State = state;
        player.guildTaskLst.push_back(task);
        return task;
    };
    add(2, ETaskState::None);
    auto timed = add(1, ETaskState::Accept);
    // Setting the state by hand starts no countdown, so its entry is added here, counted from the
    // current tick.
    player.counterDownData->AddGuildTaskCounterDown(*timed, Base::TimeManager::Instance().GetCurrentTimeTick());
    add(3, ETaskState::Accept)->Process = 1;
    add(4, ETaskState::Success);

    UIManager::Instance().OpenPanel(UIPanelType::GuildTaskPanel);
    driver.Frames(3);
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "GuildTaskPanel-tasks.png"));
    const std::string list = "GuildTaskPanel/Box/View/Content/";
    EXPECT_TRUE(driver.IsVisible(list + "Task[0]/Buttons/Offered/DetailBtn"));
    EXPECT_TRUE(driver.IsVisible(list + "Task[1]/CounterDown"));
    EXPECT_TRUE(driver.IsVisible(list + "Task[2]/Buttons/Running/AbandonBtn"));
    EXPECT_TRUE(driver.IsVisible(list + "Task[3]/Buttons/Finished/CompleteBtn"));
}

}  // namespace
}  // namespace Varnok::Testing
