// Scene changes behind the loading screen, single-mode loads and the start-up road.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "client/GameHelper.h"
#include "client/Popups.h"
#include "client/screens/common/LoadingPanel.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::EEvent;
using Base::MsgManager;

class SceneChange : public ClientTest {};

TEST_F(SceneChange, BootLoadsStartUpWithOneClientCoreAndTheTitleScreen) {
    Boot();
    EXPECT_TRUE(SceneLoaded("StartUp"));
    EXPECT_FALSE(SceneLoaded("Boot"));
    // The core outlives scene loads, so a scene that brought its own would leave two of them.
    EXPECT_EQ(driver.engine().FindObjectsOfType<ClientCore>(true).size(), 1u);
    EXPECT_EQ(core().activeSceneName, "StartUp");
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::StartUpPanel));
    EXPECT_TRUE(log.Contains("Init ActiveScene = StartUp"));
    // The core and the screen manager survive the load that replaced the boot scene.
    EXPECT_TRUE(driver.IsVisible("StartBtn"));
}

// The window, sound and HTTP libraries come with their modules, which a headless start never loads.
TEST_F(SceneChange, AHeadlessStartMapsNoWindowSoundOrHttpLibrary) {
    Boot();
    // On Linux this lists the files mapped into the process, so a shared library shows up whether
    // it was linked in or loaded at run time.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        EXPECT_EQ(line.find("libSDL2"), std::string::npos) << line;
        EXPECT_EQ(line.find("libcurl"), std::string::npos) << line;
    }
}

TEST_F(SceneChange, ToRiderSceneCleansThenWakesTheNewSceneBeforeTheOldGoesThenRunsTheFollowUp) {
    Boot();
    ui().OpenPanel(UIPanelType::GuildPanel);
    int cleanCalls = 0, keptCalls = 0;
    // Its address serves merely as the key under which the listeners are registered.
    int owner = 0;
    // The two listeners differ in the last flag alone. The true marks one that cleaning drops, so
    // a later dispatch tells them apart.
    MsgManager::Instance().AddListener(&owner, EEvent::SaveInfo, [&](const Base::MsgParam&) { ++cleanCalls; }, -1, true);
    MsgManager::Instance().AddListener(&owner, EEvent::SaveInfo, [&](const Base::MsgParam&) { ++keptCalls; }, -1, false);
    GameHelper::ShowTip("提示", nullptr);
    ASSERT_TRUE(TooltipController::Instance().isHovering());

    bool startUpLoadedWhenRiderWoke = false;
    // The order has to be sampled at the moment RiderScene reports loaded. After the frames below
    // StartUp is gone whichever way round it went.
    driver.engine().scenes().sceneLoaded.AddListener([&](Engine::Scene* s, Engine::LoadMode) {
        if (s->name() == "RiderScene") startUpLoadedWhenRiderWoke = SceneLoaded("StartUp");
    });
    int followUps = 0;
    ASSERT_TRUE(core().ChangeSceneAsync("RiderScene", [&] {
        ++followUps;
        // Checked inside the follow-up, since a check after the frames could not tell whether the
        // old scene left before or after it ran.
        EXPECT_FALSE(SceneLoaded("StartUp"));
    }));
    // Cleaned at once: the cache holds only the loading screen, the tip is hidden, the clean
    // listeners are gone.
    EXPECT_EQ(ui().CachedNames(), std::vector<std::string>{"LoadingPanel"});
    EXPECT_FALSE(TooltipController::Instance().isHovering());
    // Sent before any frame has run, so the cleaning must already have happened within
    // ChangeSceneAsync.
    MsgManager::Instance().DispatchMsg(EEvent::SaveInfo);
    EXPECT_EQ(cleanCalls, 0);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::LoadingPanel));

    driver.Frames(12);
    EXPECT_TRUE(startUpLoadedWhenRiderWoke);
    EXPECT_EQ(followUps, 1);
    EXPECT_FALSE(SceneLoaded("StartUp"));
    EXPECT_TRUE(SceneLoaded("RiderScene"));
    EXPECT_EQ(core().activeSceneName, "RiderScene");
    EXPECT_EQ(core().ActiveScene(), driver.engine().scenes().GetSceneByName("RiderScene"));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::LoadingPanel));
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::ShipPanel));
    // The flag must drop at the end, because a change asked for while it is up is refused.
    EXPECT_FALSE(core().IsChangingScene());
}

TEST_F(SceneChange, AChangeAskedForWhileOneRunsIsRefusedWithAnErrorLine) {
    Boot();
    int followUps = 0;
    ASSERT_TRUE(core().ChangeSceneAsync("RiderScene", [&] { ++followUps; }));
    // The refused request is dropped along with its follow-up, not queued: followUps ends at 1,
    // and BattleScene does not load later by itself.
    EXPECT_FALSE(core().ChangeSceneAsync("BattleScene", [&] { ++followUps; }));
    EXPECT_TRUE(log.Contains("场景切换尚未完成"));
    driver.Frames(12);
    EXPECT_EQ(followUps, 1);
    EXPECT_FALSE(SceneLoaded("BattleScene"));
    // Once done, the next change goes ahead.
    EXPECT_TRUE(core().ChangeSceneAsync("BattleScene"));
    driver.Frames(12);
    EXPECT_TRUE(SceneLoaded("BattleScene"));
    EXPECT_FALSE(SceneLoaded("RiderScene"));
}

TEST_F(SceneChange, TheLoadingScreenWaitsForItsOwnSceneNotTheFirstThatReportsLoaded) {
    Boot();
    // Another scene loaded beside, finishing first.
    driver.engine().scenes().LoadSceneAsync("WorldScene", Engine::LoadMode::Additive);
    // Gives WorldScene a frame's head start, so that it reports loaded while the loading screen is
    // still waiting for RiderScene.
    driver.Frames(1);
    ASSERT_TRUE(core().ChangeSceneAsync("RiderScene"));
    auto* loading = ui().GetCachedPanel<LoadingPanel>(UIPanelType::LoadingPanel);
    ASSERT_NE(loading, nullptr);
    bool sawWorldWhileLoading = false;
    driver.engine().scenes().sceneLoaded.AddListener([&](Engine::Scene* s, Engine::LoadMode) {
        // Makes sure that WorldScene's report really arrived during the Loading phase. Had it come
        // earlier or later, the checks below would prove nothing.
        if (s->name() == "WorldScene") sawWorldWhileLoading = loading->loadingPhase == ELoadingPhase::Loading;
    });
    driver.Frames(12);
    EXPECT_TRUE(sawWorldWhileLoading);
    // WorldScene stays, as the change unloads the scene the core had recorded and not whatever
    // else is loaded.
    EXPECT_TRUE(SceneLoaded("WorldScene"));
    EXPECT_TRUE(SceneLoaded("RiderScene"));
    EXPECT_FALSE(SceneLoaded("StartUp"));
    EXPECT_EQ(core().activeSceneName, "RiderScene");
}

TEST_F(SceneChange, SingleModeLoadsReplaceEverySceneWithoutCleaningAndBecomeTheSceneTheNextChangeUnloads) {
    Boot();
    ui().OpenPanel(UIPanelType::GuildPanel);
    int calls = 0;
    int owner = 0;
    // Registered with true, so a cleaning would drop it. The call counted further down shows that
    // a single-mode load does not clean.
    MsgManager::Instance().AddListener(&owner, EEvent::SaveInfo, [&](const Base::MsgParam&) { ++calls; }, -1, true);
    core().LoadSceneSingle("EndlessScene");
    driver.Frames(8);
    EXPECT_EQ(driver.engine().scenes().LoadedScenes().size(), 1u);
    EXPECT_TRUE(SceneLoaded("EndlessScene"));
    // The screen opened before the load is still open, and the loading screen does not come up on
    // this road.
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::GuildPanel));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::LoadingPanel));
    MsgManager::Instance().DispatchMsg(EEvent::SaveInfo);
    EXPECT_EQ(calls, 1);
    // The recorded scene never names one that is gone.
    EXPECT_EQ(core().ActiveScene(), driver.engine().scenes().GetSceneByName("EndlessScene"));
    // EndlessScene is unloaded by this change only if the single-mode load recorded it as the
    // current scene.
    ASSERT_TRUE(core().ChangeSceneAsync("RiderScene"));
    driver.Frames(12);
    EXPECT_FALSE(SceneLoaded("EndlessScene"));
    EXPECT_TRUE(SceneLoaded("RiderScene"));
}

TEST_F(SceneChange, TheTitleScreensStartButtonRunsTheMainModeIntoTheHomeBase) {
    Boot();
    ASSERT_TRUE(driver.Click("StartBtn"));
    driver.Frames(14);
    EXPECT_TRUE(SceneLoaded("RiderScene"));
    EXPECT_TRUE(ClientInitiator::Instance().isGameRun);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::ShipPanel));
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::TopPanel));
    // A second mode start in the same run is refused silently.
    ClientInitiator::Instance().StartEndless(true);
    // Nothing reports the refusal, so the frames give a load that had wrongly begun time to finish
    // and be seen.
    driver.Frames(8);
    EXPECT_FALSE(SceneLoaded("EndlessScene"));
}

TEST_F(SceneChange, ClosingTheWindowQuitsTheLoopCleanly) {
    Boot();
    // The quit is queued before the loop starts, so Run has to pick it up and return by itself,
    // with 0 as its result.
    driver.backend().SendQuit();
    EXPECT_EQ(driver.engine().Run(), 0);
    // Quitting forgets the singletons; nothing is left to reach a component that goes away.
    EXPECT_FALSE(ClientCore::HasInstance());
    EXPECT_FALSE(UIManager::HasInstance());
}

}  // namespace
}  // namespace Varnok::Testing

namespace Varnok::Testing {
namespace {

TEST(ClientCoreAlone, ACoreWithoutTheGamesScenesLogsInsteadOfFailing) {
    // Stands before the driver and the core so that it already listens when the core logs during
    // its creation.
    LogCapture log;
    // The false leaves out the game's scenes, so StartUp cannot be found.
    ScreenDriver driver({1280, 720}, false);
    // The client classes are registered before the first call to Instance, which creates the core.
    Client::RegisterClientClasses();
    Client::ClientCore& core = Client::ClientCore::Instance();
    EXPECT_TRUE(log.Contains("没有这个场景: StartUp"));
    EXPECT_FALSE(core.ChangeSceneAsync("RiderScene"));
    // A change that could not begin must not leave the flag up, or later changes would be refused
    // as well.
    EXPECT_FALSE(core.IsChangingScene());
}

}  // namespace
}  // namespace Varnok::Testing
