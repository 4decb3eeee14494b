// The game's start on the headless engine: privacy consent on the first start, the title screen
// with its save, device settings and four downloads, and the start button's login into the main
// mode, as a new game and as the saved one, in local mode and against varnok-server. Then the
// downloads' rules (gift codes, table overrides), the simulated rewarded videos, and screenshots
// of the privacy box, the title screen and the network overlay under the offscreen driver.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "platform/engine/Services.h"
#include "client/ClientCore.h"
#include "client/CloudSave.h"
#include "client/NetClient.h"
#include "client/ClientServices.h"
#include "client/Resources.h"
#include "client/screens/title/PrivacyPanel.h"
#include "client/screens/title/StartUpPanel.h"
#include "client/TableHotload.h"
#include "client/net/InstallId.h"
#include "core/Encryptor.h"
#include "core/TimeManager.h"
#include "platform/base/Files.h"
#include "platform/base/Preferences.h"
#include "platform/base/Settings.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "support/ClientFixture.h"
#include "support/OffscreenTest.h"
#include "support/ServiceBackends.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
namespace fs = std::filesystem;

// Creates the parent folders first, because an output stream opens no file in a folder that does
// not exist. Binary mode keeps "\r\n" byte for byte on each platform, and the temporary stream
// closes at the end of its statement, so the text is on disk when the function returns.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Runs each of its tests once per service mode. The string parameter picks the backend, and the
// tests themselves are the same for both modes.
class TitleScreen : public ClientTest, public ::testing::WithParamInterface<std::string> {
protected:
    // Installs the backend's transport before a test boots the client, so requests sent while the
    // title opens already reach it.
    void SetUp() override {
        RegisterClientServices();
        backend = ServiceBackend::Make(GetParam());
        SetNetTransport(backend->GameTransport());
    }
    // Looks the panel up anew on each call instead of keeping a pointer. The tests dereference the
    // result at once, so call it only after the title screen has opened.
    StartUpPanel* Title() { return ui().GetCachedPanel<StartUpPanel>(UIPanelType::StartUpPanel); }
    template <class F>
    bool Until(F done) {
        // Tests the condition before each frame, so one that already holds costs no frame. The
        // limit is 1500 frames; in "live" mode the 4 ms pause lets the server work in real time,
        // which makes a timeout take at least 1500 x 4 ms = 6 seconds.
        for (int i = 0; i < 1500 && !done(); ++i) {
            driver.Frames(1);
            if (GetParam() == "live") std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        // Asks once more, so a condition met by the very last frame still counts. The callable
        // therefore has to bear repeated calls.
        return done();
    }
    // Waits for both halves of the scene change: a moment when the new scene is loaded but the
    // title is not yet gone does not count as arrived.
    bool InRider() { return Until([&] { return SceneLoaded("RiderScene") && !SceneLoaded("StartUp"); }); }
    std::unique_ptr<ServiceBackend> backend;
};

TEST_P(TitleScreen, FirstStartAsksConsentThenTheTitleLoadsDownloadsAndStartsANewGame) {
    // The served files must be in place before Boot, since the title fetches them as it opens. The
    // notice carries a colour tag on purpose, to show below that it is displayed literally.
    WriteText(backend->DataDir() / "files" / "notice.txt", "<color=red>维护</color> 今晚十点");
    WriteText(backend->DataDir() / "files" / "random_tips.txt", "提示一\r\n提示二");
    // Passing false leaves the consent open, so the boot stops at the privacy box instead of the
    // title.
    Boot(false);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::PrivacyPanel));
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::StartUpPanel));
    ASSERT_TRUE(driver.Click("AgreeBtn"));
    driver.Frames(2);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::StartUpPanel));
    // Agreeing leaves these three flags at 1 and both volumes at 100, so a first start is not
    // silent.
    for (const char* key : {"Privacy", "SaveMode", "SettingInit"}) EXPECT_EQ(Common::Preferences::GetInt(key), 1) << key;
    EXPECT_EQ(Common::Preferences::GetInt("BGM"), 100);
    EXPECT_EQ(Common::Preferences::GetInt("SoundEffect"), 100);
    EXPECT_EQ(AudioManager::Instance().bgmName, "theme");

    // Notice (as text, never markup), server time, gift codes, tips.
    ASSERT_TRUE(Until([&] { return NetTransport().Pending() == 0 && Title()->downloadLst.empty(); }));
    driver.Frames(2);
    Engine::Text* notice = Title()->noticeText;
    EXPECT_EQ(notice->text(), "<color=red>维护</color> 今晚十点");
    EXPECT_FALSE(notice->richText);
    EXPECT_TRUE(Base::TimeManager::Instance().syncServerTimer);
    EXPECT_TRUE(core().syncRewardCodeFlag);
    // The file's one "\r\n" yields an empty entry between the two tips, so two lines come back as
    // three entries. Whoever picks a tip from this list has to expect empty ones.
    EXPECT_EQ(core().randomTipLst, (std::vector<std::string>{"提示一", "", "提示二"}));
    EXPECT_TRUE(Title()->BtnRootObj->activeSelf());
    EXPECT_FALSE(Title()->continueBtnRoot->activeSelf()) << "no save yet";
    EXPECT_TRUE(fs::exists(data.Path() / "Data" / "Global.txt"));
    Settle();

    // No save: the start button begins a new game at once (the device has no account).
    ASSERT_TRUE(driver.Click("StartBtn"));
    ASSERT_TRUE(InRider());
    // Checks the slot itself, which is empty until a player exists; reading through
    // CurrentPlayer() would presuppose one.
    ASSERT_TRUE(Base::CurrentPlayerSlot());
    EXPECT_TRUE(ClientInitiator::Instance().isGameRun);
}

TEST_P(TitleScreen, ContinueLogsTheSavedAccountInSendsTheWaitingEventsAndEntersTheMainMode) {
    // Called by hand because the player and the save are made before Boot. A repeated call changes
    // nothing.
    Base::MainGame::InitGame();
    // An account made before on this device, and a save that knows it.
    auto raw = CallService(*backend, "login/newLogin",
                           {{"uuid", "0"}, {"id", "0"}, {"nickName", "老玩家"}, {"avatar", "2"}, {"machinecode", InstallId()}});
    // A reply without an id becomes 0, which the assertion below rejects, so the test stops here
    // instead of saving a player with no account.
    const auto accountId = static_cast<int32_t>(IntMember(raw["data"], "id").value_or(0));
    ASSERT_GT(accountId, 0);
    auto player = Base::StartNewGame();
    player->accountId = accountId;
    player->userName = "老玩家";
    // Leaves one event waiting in the save; the end of the test expects it gone after the login.
    player->AddLogEventData({5, "首次登录"});
    Base::SaveStore().Write(*player);
    // Empties the slot that StartNewGame filled, so the player seen after the login must have come
    // from the file.
    Base::CurrentPlayerSlot() = nullptr;

    Boot();
    // A live server may answer the clock after Boot's frames: the buttons show only then.
    ASSERT_TRUE(Until([&] { return NetTransport().Pending() == 0 && Title()->downloadLst.empty(); }));
    driver.Frames(2);
    ASSERT_TRUE(Title()->hasData);
    EXPECT_TRUE(Title()->continueBtnRoot->activeSelf());
    // The buttons show once the title's downloads ended, which a busy server can make wait.
    ASSERT_TRUE(Until([&] { return NetTransport().Pending() == 0 && Title()->BtnRootObj->activeSelf(); }));
    // With a save present the start button does not enter the game at once: a dialog opens, and
    // its second button continues the saved game.
    ASSERT_TRUE(driver.Click("StartBtn"));
    driver.Frames(2);
    ASSERT_TRUE(driver.Click("Confirm2Btn"));  // "继续"
    // Puts the object tree and the log into the failure message, since a headless run leaves
    // nothing else to look at.
    if (!InRider()) {
        std::string lines;
        for (const auto& l : log.Lines()) lines += l.message + "\n";
        FAIL() << driver.Dump() << lines;
    }
    EXPECT_EQ(Base::CurrentPlayer().userName, "老玩家");
    EXPECT_TRUE(Base::CurrentPlayer().logLst.empty()) << "taken off only after the report succeeded";
    // Reads the file again: the reported event must be gone from the saved game too, or it would
    // be sent once more after the next start.
    EXPECT_TRUE(Base::SaveStore().Read().player->logLst.empty());
}

// The names are passed to ServiceBackend::Make, and Until compares against "live" to decide
// whether to pause, so renaming one means changing both places.
INSTANTIATE_TEST_SUITE_P(Modes, TitleScreen, ::testing::Values("local", "live"));

// Sets up no services of its own, so a test that needs them calls RegisterClientServices before
// Boot.
class StartUp : public ClientTest {
protected:
    // Clicks the top-most visible element of that name (several overlays may carry one).
    bool ClickTopMost(const std::string& name) {
        Engine::GameObject* top = driver.engine().Find("Canvas/Top");
        if (!top) return false;
        // Walks the children from last to first, as later siblings are drawn over earlier ones.
        // The first active child that holds the element is thus the one the player sees on top.
        for (auto it = top->children().rbegin(); it != top->children().rend(); ++it)
            if ((*it)->activeSelf() && (*it)->Find(name)) {
                (*it)->SetName("TopMostOverlay");
                // The overlay is renamed to make the click path unique: two videos both have a
                // "CloseBtn", but only one is "TopMostOverlay/CloseBtn". The new name stays, so
                // let the clicked overlay close before calling again.
                return driver.Click("TopMostOverlay/" + name);
            }
        return false;
    }
};

TEST_F(StartUp, AnUnreadableSaveIsSetAsideAndTheTitleStillOpens) {
    // Planted before Boot, because the title looks for a save while it opens.
    WriteText(data.Path() / "Data" / "SaveGame.txt", "not a save at all");
    Boot();
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::StartUpPanel));
    auto* title = ui().GetCachedPanel<StartUpPanel>(UIPanelType::StartUpPanel);
    EXPECT_FALSE(title->hasData);
    EXPECT_FALSE(fs::exists(data.Path() / "Data" / "SaveGame.txt"));
    bool setAside = false;
    // Searches for "broken" anywhere in the file name, so the rest of the name may change freely.
    for (const auto& e : fs::directory_iterator(data.Path() / "Data"))
        setAside = setAside || e.path().filename().string().find("broken") != std::string::npos;
    EXPECT_TRUE(setAside);
}

TEST_F(StartUp, NoNetworkShowsTheFailuresAndSkipStillLetsThePlayerStart) {
    data.Write("settings.json", R"({"net.mode":"off"})");
    Common::Settings::Reload();
    SetNetTransport(nullptr);
    Boot();
    auto* title = ui().GetCachedPanel<StartUpPanel>(UIPanelType::StartUpPanel);
    driver.Frames(3);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // text after the first line is left open.
    EXPECT_EQ(title->noticeText->text().rfind("获取公告失败!\r\n", 0), 0u);
    EXPECT_NE(driver.Dump().find("网络错误，是否重试?"), std::string::npos);
    // A failed download keeps the buttons hidden; skipping the sync is what brings them up without
    // a network.
    EXPECT_FALSE(title->BtnRootObj->activeSelf());
    title->ClickSkipSync();
    EXPECT_TRUE(title->BtnRootObj->activeSelf());
    // Settings are held in memory until reloaded, so writing the file alone would leave the
    // network mode "off".
    data.Write("settings.json", "{}");
    Common::Settings::Reload();
}

TEST_F(StartUp, ACloudSaveReplacesTheLocalGameOnlyAfterConsentKeepingABackup) {
    RegisterClientServices();
    Boot();
    auto local = Base::StartNewGame();
    local->userName = "本地";
    local->accountId = 9;
    Base::SaveStore().Write(*local);

    // Unreadable: refused with a message, nothing local changes.
    int replaced = 0;
    LoadCloudSave(R"({"savedata":"bm90IGEgc2F2ZQ=="})", [&] { ++replaced; });
    driver.Frames(2);
    EXPECT_NE(driver.Dump().find("云存档无法读取"), std::string::npos);
    EXPECT_EQ(Base::CurrentPlayer().userName, "本地");
    Settle();
    // Closes the dialogs left by the refusal, at most five, ending when no such button is found.
    // Otherwise the later click on "Confirm1Btn" could hit an old message instead of the consent
    // question.
    for (int i = 0; i < 5 && driver.Click("Confirm1Btn"); ++i) driver.Frames(2);

    // Built directly and not through StartNewGame, which would make it the current player and
    // spoil the check that the local game is untouched.
    Base::PlayerData cloudPlayer;
    cloudPlayer.NewPlayerData();
    cloudPlayer.userName = "云端";
    const std::string saveText = Base::SaveStore::SaveText(cloudPlayer);
    const std::string reply = nlohmann::json{{"savedata", Base64(saveText)}}.dump();
    LoadCloudSave(reply, [&] { ++replaced; });
    driver.Frames(2);
    EXPECT_EQ(Base::CurrentPlayer().userName, "本地") << "nothing changes before the player agrees";
    EXPECT_EQ(replaced, 0);
    ASSERT_TRUE(driver.Click("Confirm1Btn"));
    driver.Frames(2);
    EXPECT_EQ(Base::CurrentPlayer().userName, "云端");
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(Base::CurrentPlayer().accountId, 9) << "the device's account stays";
    auto backup = Base::SaveStore().SavePath();
    // Appends to the file name itself; the "/" operator would have made a path below the save
    // file.
    backup += ".cloud-backup";
    ASSERT_TRUE(fs::exists(backup));
    EXPECT_EQ(Base::SaveStore::FromSaveText(*Common::ReadFileText(backup))->userName, "本地");
    EXPECT_EQ(Base::SaveStore().Read().player->userName, "云端");
}

TEST_F(StartUp, GiftCodesReadEveryGoodLineAndSkipTheRest) {
    Boot();
    const auto& cipher = Base::Utils::SaveCipher();
    // Each line is encrypted on its own, and both "\r\n" and "\n" end a line. Of the entries,
    // "zero|0" has no usable reward, "%%%" does not decode and "def|x" has no number, so only abc
    // = 12 and ghi = 7 remain. The bad lines do not stop the later good one, nor keep the sync
    // flag from being set.
    const std::string text = cipher.EncodeString("abc|12") + "\r\n\r\n" + cipher.EncodeString("zero|0") + "\n" + "%%%" +
                             "\n" + cipher.EncodeString("def|x") + "\n" + cipher.EncodeString("ghi|7");
    core().ReadRewardCodes(text);
    EXPECT_TRUE(core().syncRewardCodeFlag);
    EXPECT_EQ(core().code2RewardDic, (std::map<std::string, int32_t>{{"abc", 12}, {"ghi", 7}}));
}

TEST_F(StartUp, TableOverridesOnlyForKnownTablesThatLoad) {
    Boot();
    auto* title = ui().GetCachedPanel<StartUpPanel>(UIPanelType::StartUpPanel);
    const fs::path folder = data.Path() / "Config";
    // The name becomes part of a file path, so a name that is no known table is refused before its
    // content matters. The check for "settings" in the data folder below shows that nothing was
    // written outside Config.
    EXPECT_FALSE(TableHotload::AcceptConfigFile("../settings", R"({"data":[]})"));
    EXPECT_FALSE(TableHotload::AcceptConfigFile("ItemConfig", "not json"));
    EXPECT_FALSE(TableHotload::AcceptConfigFile("ItemConfig", R"({"rows":[]})"));
    EXPECT_FALSE(TableHotload::AcceptConfigFile("ItemConfig", R"({"data":[{"ID":1},{"ID":1}]})"));  // no table
    EXPECT_FALSE(fs::exists(folder / "ItemConfig.txt"));
    const std::string good = *Common::ReadAssetText("Config/ItemConfig");
    EXPECT_TRUE(TableHotload::AcceptConfigFile("ItemConfig", good));
    // The accepted text is stored unchanged, byte for byte.
    EXPECT_EQ(Common::ReadFileText(folder / "ItemConfig.txt"), good);
    EXPECT_FALSE(fs::exists(data.Path() / "settings"));
    EXPECT_EQ(title->scoreText->text(), "");  // refreshed by the download's end, not here
    title->RefreshConfigUseDownload();
    EXPECT_EQ(title->scoreText->text(), "ItemConfig");

    // The list: a byte-order mark, blank lines and unknown names; only known tables are fetched.
    data.Write("settings.json", R"({"net.staticUrl":"https://static.example"})");
    Common::Settings::Reload();
    title->hotload.ReadConfigList("\xEF\xBB\xBFItemConfig\r\n\r\n../../etc/passwd\nBuffConfig\n");
    EXPECT_TRUE(title->hotload.Downloading());
    std::vector<std::string> tables;
    // The title's own downloads may stand in the same list, so only addresses of the static host
    // are compared.
    for (const auto& url : title->downloadLst)
        if (url.find("static.example") != std::string::npos) tables.push_back(url);
    EXPECT_EQ(tables, (std::vector<std::string>{"https://static.example/Config/ItemConfig.txt",
                                                "https://static.example/Config/BuffConfig.txt"}));
    // A plain-HTTP static host elsewhere is refused.
    data.Write("settings.json", R"({"net.staticUrl":"http://static.example"})");
    Common::Settings::Reload();
    // The fetch callback fails the test when called, so a refusal has to happen before the first
    // request, not after a reply.
    TableHotload refused([&](const std::string& url, NetCompletion) { ADD_FAILURE() << "fetched " << url; }, {});
    refused.Start();
    EXPECT_FALSE(refused.Downloading());
    title->DeleteHotloadConfig();
    EXPECT_FALSE(fs::exists(folder / "ItemConfig.txt"));
    data.Write("settings.json", "{}");
    Common::Settings::Reload();
}

TEST_F(StartUp, EachRewardedVideoGetsItsOwnRewardAndOnlyWhenWatchedToTheEnd) {
    RegisterClientServices();
    Boot();
    Base::StartNewGame();
    int first = 0, second = 0;
    // Both videos are requested before a frame runs, each with its own callback, so a reward paid
    // to the wrong request would show in the counters.
    core().WatchAds([&] { ++first; }, 111);
    core().WatchAds([&] { ++second; }, 222);
    driver.Seconds(1);
    EXPECT_NE(driver.Dump().find("广告（模拟）"), std::string::npos);
    // The upper video (the second) closed early: no reward for it; the first watched to the end.
    ASSERT_TRUE(ClickTopMost("CloseBtn"));
    driver.Frames(2);
    EXPECT_EQ(second, 0);
    // The first video has now been open for about 1 + 6 = 7 seconds, long enough to count as
    // watched; one second was not.
    driver.Seconds(6);
    ASSERT_TRUE(ClickTopMost("CloseBtn"));
    driver.Frames(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Only the video watched to the end counts as watched, while both requests count as requested.
    EXPECT_EQ(Base::CurrentPlayer().watchAdsCount, 1);
    EXPECT_EQ(Base::CurrentPlayer().requestAdsCount, 2);
    // The cool-down follows a reward.
    core().WatchAds([&] { ++first; }, 111);
    driver.Frames(1);
    EXPECT_NE(driver.Dump().find("广告冷却中!"), std::string::npos);
}

// ---- screenshots ----

class StartUpScreenshot : public OffscreenTest {
protected:
    // Leaves early when no engine could be started, since the lines below dereference it. Classes
    // and scenes must be registered before Boot loads the first scene.
    void SetUp() override {
        StartOffscreen();
        if (!engine) return;
        RegisterClientClasses();
        RegisterClientScenes(engine->scenes());
        SetNetTransport(nullptr);
        Common::Preferences::Reload();
    }
    // Destroys the engine and its scenes before the transport is touched. Resetting an empty
    // pointer does nothing, so this also holds after an early return from SetUp.
    void TearDown() override {
        engine.reset();
        SetNetTransport(nullptr);
    }
    // Runs 12 steps of 1/60 s, about 0.2 s of game time, without answering the consent question.
    void Boot() {
        engine->scenes().LoadSceneAsync(kBootScene, Engine::LoadMode::Single);
        for (int i = 0; i < 12; ++i) engine->Step(1.0 / 60);
    }
    TempDataDir data;
};

TEST_F(StartUpScreenshot, ThePrivacyBoxTheTitleScreenAndTheNetworkOverlay) {
    Boot();
    ASSERT_TRUE(UIManager::Instance().IsPanelOpening(UIPanelType::PrivacyPanel));
    ASSERT_TRUE(Shoot("startup-privacy"));
    // Calls the handler directly, since this fixture has no driver to click with; half a second of
    // steps then brings up the title.
    UIManager::Instance().GetCachedPanel<PrivacyPanel>(UIPanelType::PrivacyPanel)->ClickAgree();
    for (int i = 0; i < 30; ++i) engine->Step(1.0 / 60);
    ASSERT_TRUE(UIManager::Instance().IsPanelOpening(UIPanelType::StartUpPanel));
    ASSERT_TRUE(Shoot("startup-title"));
    GameHelper::SetNetStatus(1);
    GameHelper::SetNetStatus(2);
    ASSERT_TRUE(Shoot("startup-network-error"));
}

}  // namespace
}  // namespace Varnok::Testing
