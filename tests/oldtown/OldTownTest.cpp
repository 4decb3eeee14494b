// The old town over a new game: its header (day, world level, story goal), the events it follows,
// the screens its buttons open, the save button's file, the test controls kept from a player's
// game, and its picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/ClientCore.h"
#include "client/ClientServices.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/older/MainUIPanel.h"
#include "config/ConfigManager.h"
#include "config/StoryTaskConfig.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "platform/base/Settings.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "support/OffscreenClient.h"
#include "warzonescreens/NewGameScreens.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Drives the town panel through its widgets: a test puts values in the player's data, opens the
// panel, lets a frame run, then reads texts and visibility by widget path. Changes made while the
// panel is open reach it as messages sent by Raise, so the data is set first and the event
// dispatched after it. The last test stands outside the fixture, starts its own offscreen client
// and leaves a screenshot.
class OldTown : public NewGameScreens {
protected:
    // Callers use the result without a null check, so Open comes first.
    MainUIPanel* Town() { return dynamic_cast<MainUIPanel*>(ui().GetCachedPanel(UIPanelType::MainUIPanel)); }
    void Open() {
        ui().OpenPanel(UIPanelType::MainUIPanel);
        driver.Frames(1);
    }
    static void Raise(Base::EEvent id, int32_t p1) { Base::MsgManager::Instance().DispatchMsg(id, Base::MsgParam::Of(p1)); }
};

TEST_F(OldTown, TheHeaderShowsDayWorldLevelAndGoalAndFollowsItsEvents) {
    // Zero doubles as "none found": the first row with a help tip is kept, and the goal check
    // further down is left out when the table has no such row.
    int32_t storyWithGoal = 0;
    Config::ConfigManager<Config::StoryConfig>::Instance().Foreach([&](const Config::StoryConfig& row) {
        if (!storyWithGoal && !row.helpTip.empty()) storyWithGoal = row.ID;
    });
    player().storyId = 987654;  // no such row
    player().worldLevel = 3;
    player().CurrentGameDate.Day = 7;
    Open();
    EXPECT_EQ(driver.TextOf("MainUIPanel/Header/Date"), "第7日");
    EXPECT_EQ(driver.TextOf("MainUIPanel/Header/WorldLevel"), "世界等级:3");
    // The story id matches no row, so the goal falls back to this fixed line.
    EXPECT_EQ(driver.TextOf("MainUIPanel/Header/Goal/Text"), "下一步的计划是?");
    EXPECT_FALSE(driver.IsVisible("MainUIPanel/Info"));

    // The text is read straight after the dispatch with no frame in between, so the panel has to
    // redraw inside its event handler.
    player().CurrentGameDate.Day = 8;
    Raise(Base::EEvent::DateChange, 1);
    EXPECT_EQ(driver.TextOf("MainUIPanel/Header/Date"), "第8日");
    if (storyWithGoal) {
        player().storyId = storyWithGoal;
        // The payload is 0, so the expected tip has to come from the player's storyId and not from
        // the message.
        Raise(Base::EEvent::StoryLevelUp, 0);
        EXPECT_EQ(driver.TextOf("MainUIPanel/Header/Goal/Text"), Config::GetConfig<Config::StoryConfig>(storyWithGoal)->helpTip);
    }

    // Only systems 2 and 4 bring back the rune and guild buttons.
    auto* rune = driver.Get("MainUIPanel/Buttons/Rune");
    auto* guild = driver.Get("MainUIPanel/Buttons/Guild");
    // Both buttons are hidden by hand, so being active later can only come from the event,
    // whatever a new game shows at first.
    rune->SetActive(false);
    guild->SetActive(false);
    // The ids on both sides of 2 and 4 would catch a handler that compares by range instead of by
    // exact value.
    for (int32_t other : {0, 1, 3, 5}) Raise(Base::EEvent::SystemUnlock, other);
    EXPECT_FALSE(rune->activeSelf());
    EXPECT_FALSE(guild->activeSelf());
    Raise(Base::EEvent::SystemUnlock, MainUIPanel::kRuneSystem);
    EXPECT_TRUE(rune->activeSelf());
    EXPECT_FALSE(guild->activeSelf());
    Raise(Base::EEvent::SystemUnlock, MainUIPanel::kGuildSystem);
    EXPECT_TRUE(guild->activeSelf());

    // Another scene kind leaves the town open; the town's street view closes it.
    Raise(Base::EEvent::GameSceneChange, 2);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::MainUIPanel));
    Raise(Base::EEvent::GameSceneChange, MainUIPanel::kTownScene);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::MainUIPanel));
}

TEST_F(OldTown, EachButtonOpensItsScreen) {
    const struct {
        const char* button;
        UIPanelType screen;
    } cases[] = {
        {"MemberBtn", UIPanelType::RoleListPanel},       {"FormationBtn", UIPanelType::EmbattlePanel},
        {"SiegeArmyBtn", UIPanelType::SiegeArmyPanel},   {"TavernBtn", UIPanelType::TavernPanel},
        {"Rune", UIPanelType::RuneListPanel},            {"TradeBtn", UIPanelType::TradePanel},
        {"Guild", UIPanelType::GuildPanel},              {"GuardBtn", UIPanelType::GuardTaskPanel},
        {"PlayerInfoBtn", UIPanelType::PlayerInfoPanel}, {"SettingBtn", UIPanelType::GameSettingPanel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The town is opened again for each case and the reached screen closed at the end, so no
        // case passes on a panel an earlier one left open.
        Open();
        ASSERT_TRUE(driver.Click(std::string("MainUIPanel/Buttons/") + c.button));
        driver.Frames(1);
        EXPECT_TRUE(ui().IsPanelOpening(c.screen));
        ui().ClosePanel(std::string(PanelName(c.screen)));
    }
}

TEST_F(OldTown, SaveWritesASaveTheLoaderReadsAndSaysSo) {
    // Registered before the click, in place of the fixture's save-counting service, because this
    // test needs a save that SaveStore can read back.
    Client::RegisterClientPlayerServices(std::make_shared<Client::PlayerForClient>());
    player().worldLevel = 5;
    Open();
    ASSERT_TRUE(driver.Click("MainUIPanel/Buttons/SaveBtn"));
    EXPECT_EQ(LastHint(), "保存成功");
    const auto loaded = Base::SaveStore().Read();
    ASSERT_EQ(loaded.outcome, Base::SaveLoadResult::Outcome::Loaded);
    ASSERT_TRUE(loaded.player);
    EXPECT_EQ(loaded.player->worldLevel, 5);
}

TEST_F(OldTown, TheTestControlsAreHiddenAndRefusedInAPlayersGame) {
    // The refusal below is expected only while this setting is not "1", so a machine that has it
    // on stops here.
    ASSERT_NE(Common::Settings::Get("dev.testControls"), "1");
    Open();
    EXPECT_FALSE(driver.IsVisible("MainUIPanel/Debug"));
    // The handlers are called directly because hidden buttons cannot be clicked; this shows that
    // the handlers refuse by themselves. The frames after them give a requested scene change time
    // to show.
    Town()->ClickLabScene();
    Town()->ClickTestBattle();
    driver.Frames(3);
    EXPECT_FALSE(core().IsChangingScene());
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::MainUIPanel));
}

TEST(OldTownPicture, TheOldTownOverANewGame) {
    OffscreenClient client;
    std::string why;
    // A machine where the client cannot start skips the test with the reason instead of failing
    // it.
    if (!client.Start(why, {.clientServices = true, .worldServices = true})) GTEST_SKIP() << why;
    ScreenDriver& driver = *client.driver;
    ClientCore::Instance();
    driver.Frames(10);
    // Clears whatever the first ten frames put on the canvas, so it does not end up in the
    // picture.
    UIManager::Instance().ClearCanvas();
    UIManager::Instance().OpenPanel(UIPanelType::MainUIPanel);
    driver.Frames(3);
    // Only the writing of the picture is checked; its content is not compared with anything.
    ASSERT_TRUE(driver.Screenshot(std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots" / "old-town.png"));
    UIManager::Instance().ClearCanvas();
}

}  // namespace
}  // namespace Varnok::Testing
