// The debug console's window over the title screen: the key opens and closes it in a developer's
// game and does nothing in a player's; its groups are the console's; an input edits the property
// (a bad value refused, the old kept); an action's button runs it once and shows what it said; a
// scene button saves, then goes there. And a picture of it at 1280x720.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "client/ClientServices.h"
#include "client/GameHelper.h"
#include "client/screens/devtools/DevScene.h"
#include "core/Random.h"
#include "devtools/DebugConsoleOptions.h"
#include "devtools/DebugConsoleWindow.h"
#include "platform/base/Settings.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/ClientFixture.h"
#include "support/OffscreenClient.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using Devtools::DebugConsoleHotkey;
using Devtools::DebugConsoleOptions;
using Devtools::DebugConsoleWindow;
using Engine::DebugConsole;

// The smallest container that shows the window's work: two inputs and two actions in one group.
struct Probe : Engine::DebugOptionContainer {
    int32_t count = 7;
    bool flag = false;
    int runs = 0;
    Probe() {
        Field("count", &count, "探针", "数量");
        Field("flag", &flag, "探针", "开关");
        Act("Run", [this] { ++runs; }, "探针", "运行");
        Act("Refuse", [] { Client::GameHelper::ShowHint("没有进行中的战斗"); }, "探针", "拒绝");
    }
};

class ConsoleWindow : public ClientTest {
protected:
    ConsoleWindow() {
        Base::Utils::RandomTool::Reseed(33);
        Client::RegisterClientServices();
        DeveloperGame(true);
        Boot();
        DebugConsoleWindow::Install();
    }
    ~ConsoleWindow() override {
        DebugConsoleOptions::Reset();
        DebugConsole::Get().Register(nullptr);
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
        data.Write("settings.json", "{}");
        Common::Settings::Reload();
    }
    void DeveloperGame(bool on) {
        data.Write("settings.json", on ? R"({"dev.testControls": "1"})" : R"({"dev.testControls": "0"})");
        Common::Settings::Reload();
    }
    std::shared_ptr<Probe> UseProbe() {
        auto probe = std::make_shared<Probe>();
        DebugConsole::Get().Register(probe);
        return probe;
    }
    DebugConsoleWindow* OpenWith(const std::string& group) {
        driver.Key(DebugConsoleHotkey::kBackquote);
        auto* window = DebugConsoleWindow::Current();
        if (window) window->ShowGroup(group);
        driver.Frames(1);
        return window;
    }
    // Replaces what an input holds and ends the edit, as a player would with the keys.
    void Retype(const std::string& path, const std::string& text) {
        ASSERT_TRUE(driver.Click(path));
        for (int i = 0; i < 12; ++i) driver.Key(Engine::Key::Backspace);
        // The keyboard sends a backquote's key as well as its character.
        if (text == "`") driver.Key(DebugConsoleHotkey::kBackquote);
        driver.Type(path, text);
        driver.Key(Engine::Key::Return);
    }
};

TEST_F(ConsoleWindow, TheKeysOpenAndCloseItOverTheConsolesGroups) {
    DebugConsoleOptions::OnStartup();
    driver.Key(DebugConsoleHotkey::kBackquote);
    auto* window = DebugConsoleWindow::Current();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> expected;
    for (const auto& [group, members] : DebugConsole::Get().Groups()) expected.push_back(group);
    expected.push_back(DebugConsoleWindow::kLogGroup);
    expected.push_back(DebugConsoleWindow::kSceneGroup);
    EXPECT_EQ(window->GroupNames(), expected);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(driver.TextOf("Groups/Content/GroupItem[" + std::to_string(i) + "]/Label"), expected[i]);
    const auto team = std::find(expected.begin(), expected.end(), "队伍") - expected.begin();
    ASSERT_TRUE(driver.Click("Groups/Content/GroupItem[" + std::to_string(team) + "]"));
    EXPECT_EQ(window->shownGroup(), "队伍");
    EXPECT_EQ(driver.TextOf("Members/Content/ActionRow[0]/Label"), "加钱");
    // Over the client's own top layer: a box opened now still lies under the console.
    Client::GameHelper::ShowMessageBox("盖住了吗");
    driver.Frames(1);
    EXPECT_TRUE(driver.Click("Members/Content/ActionRow[0]"));
    driver.Key(Engine::Key::F1);
    EXPECT_EQ(DebugConsoleWindow::Current(), nullptr);
    driver.Key(Engine::Key::F1);
    EXPECT_NE(DebugConsoleWindow::Current(), nullptr);
    ASSERT_TRUE(driver.Click("DebugConsole/Frame/Box/CloseBtn"));
    driver.Frames(1);
    EXPECT_EQ(DebugConsoleWindow::Current(), nullptr);
}

TEST_F(ConsoleWindow, AnInputSetsItsPropertyAndABadValueKeepsTheOld) {
    auto probe = UseProbe();
    ASSERT_NE(OpenWith("探针"), nullptr);
    EXPECT_EQ(driver.TextOf("Members/Content/PropertyRow[0]/Label"), "数量");
    EXPECT_EQ(driver.TextOf("Members/Content/PropertyRow[0]/Value"), "7");
    Retype("Members/Content/PropertyRow[0]/Value", "42");
    EXPECT_EQ(probe->count, 42);
    Retype("Members/Content/PropertyRow[1]/Value", "1");
    EXPECT_TRUE(probe->flag);
    struct Bad {
        int row;
        const char* text;
    };
    // A backquote typed into the field is a character there, not the key that closes the window.
    for (const Bad& bad : {Bad{0, "abc"}, Bad{0, "99999999999"}, Bad{0, "4.5"}, Bad{0, "`"}, Bad{1, "2"}}) {
        SCOPED_TRACE(bad.text);
        const std::string path = "Members/Content/PropertyRow[" + std::to_string(bad.row) + "]/Value";
        Retype(path, bad.text);
        ASSERT_NE(DebugConsoleWindow::Current(), nullptr);
        EXPECT_EQ(probe->count, 42);
        EXPECT_TRUE(probe->flag);
        EXPECT_EQ(driver.TextOf(path), bad.row == 0 ? "42" : "1");
        EXPECT_NE(DebugConsoleWindow::Current()->outcome().find("无效"), std::string::npos);
    }
}

TEST_F(ConsoleWindow, AnActionsButtonRunsItOnceAndShowsWhatItSaid) {
    auto probe = UseProbe();
    auto* window = OpenWith("探针");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(driver.Click("Members/Content/ActionRow[0]"));
    EXPECT_EQ(probe->runs, 1);
    EXPECT_EQ(window->outcome(), "已运行「运行」");
    ASSERT_TRUE(driver.Click("Members/Content/ActionRow[1]"));
    EXPECT_EQ(window->outcome(), "已运行「拒绝」：没有进行中的战斗");
    // The console's real refusal: a hint and a warning line, said once, and on the log's page.
    DebugConsoleOptions::OnStartup();
    window->ShowGroup("战斗");
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("Members/Content/ActionRow[0]"));
    EXPECT_EQ(window->outcome(), "已运行「秒杀」，有问题：没有进行中的战斗");
    window->ShowGroup(DebugConsoleWindow::kLogGroup);
    driver.Frames(1);
    EXPECT_TRUE(ShowsText(driver.engine().Find("DebugConsole"), "[warning] [Game]:调试台: 没有进行中的战斗"));
}

TEST_F(ConsoleWindow, ASceneButtonSavesTheGameThenGoesThere) {
    Base::MainGame::InitGame();
    Base::RegisterPlayerServices();
    Base::StartNewGame();
    auto saver = std::make_shared<SaveCounter>();
    Client::RegisterClientPlayerServices(saver);
    ASSERT_NE(OpenWith(DebugConsoleWindow::kSceneGroup), nullptr);
    EXPECT_EQ(driver.TextOf("Members/Content/ActionRow[0]/Label"), std::string("前往 ") + Client::kTimelineTestScene);
    ASSERT_TRUE(driver.Click("Members/Content/ActionRow[0]"));
    EXPECT_EQ(saver->saves, 1);
    for (int i = 0; i < 120 && core().IsChangingScene(); ++i) driver.Frames(1);
    EXPECT_TRUE(SceneLoaded(Client::kTimelineTestScene));
    EXPECT_EQ(DebugConsoleWindow::Current(), nullptr);
}

TEST_F(ConsoleWindow, TheMissionEditorIsOneOfTheScenesAtHand) {
    ASSERT_NE(OpenWith(DebugConsoleWindow::kSceneGroup), nullptr);
    // The two test scenes, then the two labs, then the editors.
    EXPECT_EQ(driver.TextOf("Members/Content/ActionRow[4]/Label"), std::string("前往 MissionEditor"));
    ASSERT_TRUE(driver.Click("Members/Content/ActionRow[4]"));
    for (int i = 0; i < 120 && core().IsChangingScene(); ++i) driver.Frames(1);
    driver.Frames(2);
    EXPECT_TRUE(SceneLoaded("MissionEditor"));
    EXPECT_TRUE(ui().IsPanelOpening(Client::UIPanelType::MissionEditorPanel));
}

TEST_F(ConsoleWindow, APlayersGameNeverMakesTheWindow) {
    DeveloperGame(false);
    DebugConsoleOptions::OnStartup();
    driver.Key(DebugConsoleHotkey::kBackquote);
    driver.Key(Engine::Key::F1);
    EXPECT_EQ(DebugConsoleWindow::Current(), nullptr);
    EXPECT_EQ(DebugConsoleWindow::Open(), nullptr);
    EXPECT_EQ(driver.engine().Find("DebugConsole"), nullptr);
}

TEST(ConsoleWindowPicture, TheWindowShowsAGroupsInputsAndActions) {
    OffscreenClient client;
    std::string why;
    if (!client.Start(why)) GTEST_SKIP() << why;
    client.data.Write("settings.json", R"({"dev.testControls": "1"})");
    Common::Settings::Reload();
    struct Cleanup {
        TempDataDir* data;
        ~Cleanup() {
            Devtools::DebugConsoleOptions::Reset();
            data->Write("settings.json", "{}");
            Common::Settings::Reload();
        }
    } cleanup{&client.data};
    Devtools::DebugConsoleOptions::OnStartup();
    auto* window = DebugConsoleWindow::Open();
    ASSERT_NE(window, nullptr);
    window->ShowGroup("装备");
    client.driver->Frames(1);
    // An action refused for want of a pick: its outcome stands in the bottom line.
    ASSERT_TRUE(client.driver->Click("Members/Content/ActionRow[1]"));
    client.driver->Frames(2);
    const auto dir = std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots";
    ASSERT_TRUE(client.driver->Screenshot(dir / "DebugConsole.png"));
    window->ShowGroup(DebugConsole::kDefaultGroup);
    client.driver->Frames(2);
    ASSERT_TRUE(client.driver->Screenshot(dir / "DebugConsole-long.png"));
}

}  // namespace
}  // namespace Varnok::Testing
