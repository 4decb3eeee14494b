/*
 * Runs the title screen: it loads the local save and device settings, fetches the notice, server
 * time and tips, and leads the player into the game. RefreshContinue sets hasData, which decides
 * whether ClickRider offers to continue or goes straight to a new game. SyncServerTime hides the
 * buttons until the time arrives or the player skips it. Both ways in, StartNewGame and
 * ClickContinue, first ask the account service and end in EnterRider, which closes the screen. The
 * screen's own downloads go through DoDownload, which keeps their ids so OnDestroy can cancel
 * them.
 */
#include "client/screens/title/StartUpPanel.h"

#include <filesystem>

#include "client/ClientCore.h"
#include "client/CloudSave.h"
#include "client/GameHelper.h"
#include "client/NetClient.h"
#include "client/NetClientHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/TableHotload.h"
#include "client/UIManager.h"
#include "core/DebugInfo.h"
#include "core/TimeManager.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Paths.h"
#include "platform/base/Preferences.h"
#include "platform/base/Settings.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Services.h"
#include "client/net/InstallId.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"
#include "config/ProfessionConfig.h"
#include "core/Random.h"
#include "units/UnitGeneration.h"

#ifndef VARNOK_VERSION
// Stands in when the build defines no version; the title screen then shows V0.0.0.
#define VARNOK_VERSION "0.0.0"
#endif

namespace Varnok::Client {
namespace {

namespace fs = std::filesystem;
using Common::Preferences;

Engine::Engine& E() { return Engine::Engine::Get(); }

// Unscaled, so pausing or slowing the game does not shift the clock that the server time is tied
// to.
float PlayClock() { return static_cast<float>(E().time().unscaledTime); }

}  // namespace

// ---- the title screen ----

void StartUpPanel::Awake() {
    UIPanel::Awake();
    // Stays hidden until a ShowConfigTest event turns it on.
    if (configTestRoot) configTestRoot->SetActive(false);
    // Crash reports and analytics write local files, and stay off unless their settings name an id.
    auto& crash = Engine::OutsideServices::CrashReports();
    // The handler goes in only when Init accepts the id.
    if (crash.Init(Common::Settings::Get(Engine::kCrashReportIdSetting))) crash.EnableExceptionHandler(true);
    auto& analytics = Engine::OutsideServices::Analytics();
    analytics.SetBackgroundSessions(true);
    analytics.Init(Common::Settings::Get(Engine::kAnalyticsKeySetting), "android_all", "");
    ClientCore::Instance().InitAds();
    // SettingInit marks that the defaults below were written once. Later starts return here, so
    // the player's own volumes are not set back to 100. Privacy is set on both paths, because
    // agreeing on the privacy screen is what opens this one.
    if (Preferences::GetInt("SettingInit", 0) != 0) {
        Preferences::SetInt("Privacy", 1);
        return;
    }
    Preferences::SetInt("Privacy", 1);
    Preferences::SetInt("SaveMode", 1);
    Preferences::SetInt("SettingInit", 1);
    Preferences::SetInt("BGM", 100);
    Preferences::SetInt("SoundEffect", 100);
    // Comes after the volumes are stored, so the refresh can pick up the new value.
    AudioManager::Instance().BGMRefresh();
}

void StartUpPanel::OnOpen() {
    RefreshConfigUseDownload();
    PlayBGM("theme");
    RefreshContinue();
    if (noticeText) noticeText->SetText("获取公告中...");
    // Asks for failures too: otherwise a failed request would leave the loading text standing for
    // good.
    DoDownload(NetTransport().ServiceUrl("notice.txt"), [this](const NetResponse& r) {
        if (!noticeText) return;
        // The operators' text is shown as it stands, never read as markup.
        noticeText->richText = false;
        noticeText->SetText(r.ok ? r.body : "获取公告失败!\r\n" + r.error);
    }, true);
    if (versionText) versionText->SetText(std::string("V") + VARNOK_VERSION);
    SyncServerTime();
    ClientCore::Instance().DownloadRewardCode();
    // Failures are not passed on here, so the body of an error reply is never split up and shown
    // as tips.
    DoDownload(NetTransport().ServiceUrl("random_tips.txt"), [](const NetResponse& r) {
        std::string piece;
        auto& tips = ClientCore::Instance().randomTipLst;
        for (char c : r.body) {
            if (c == '\r' || c == '\n') {
                tips.push_back(piece);
                piece.clear();
            } else {
                piece += c;
            }
        }
        // The loop pushes a piece only when it meets a line break, so the text after the last
        // break is added here: "a\nb" gives "a" in the loop and "b" now.
        tips.push_back(piece);
    }, false);
}

void StartUpPanel::AddListeners() {
    // The save on disk may differ after a backup ends, so it is read again and the continue button
    // follows it.
    AddListener(Base::EEvent::SaveBackupEnd, [this](const Base::MsgParam&) { RefreshContinue(); });
    AddListener(Base::EEvent::ShowConfigTest, [this](const Base::MsgParam&) {
        if (configTestRoot) configTestRoot->SetActive(true);
    });
}

// Swaps the buttons for the waiting view until the time is known. Success leaves through
// ClickSkipSync, the same method the skip button calls; failure offers a retry that runs this
// method from the start.
void StartUpPanel::SyncServerTime() {
    if (BtnRootObj) BtnRootObj->SetActive(false);
    if (InitRootObj) InitRootObj->SetActive(true);
    DoDownload(NetTransport().ServiceUrl("api/index/gettime"), [this](const NetResponse& r) {
        if (r.ok) {
            // The server time is paired with the local clock at the moment the reply is handled,
            // so later times can be worked out from how far that clock has moved.
            Base::TimeManager::Instance().SetNewServerTimeSync(GameHelper::ConvertToDateTime(r.body), PlayClock());
            ClickSkipSync();
            return;
        }
        GameHelper::ShowConfirmMessageBox("网络错误，是否重试?", [this] { SyncServerTime(); });
    }, true);
}

void StartUpPanel::DoDownload(const std::string& url, std::function<void(const NetResponse&)> todo, bool failureToo) {
    NetClient::Instance();
    // Listed before the request starts, so DownloadEnd finds the entry whenever the reply comes.
    downloadLst.push_back(url);
    // A screen that goes away cancels its downloads (OnDestroy), so a reply never finds it gone.
    requests_.push_back(NetTransport().Get(url, [this, url, todo = std::move(todo), failureToo](const NetResponse& r) {
        DownloadEnd(url);
        if (!r.ok) {
            Base::DebugInfo::Warning(url + "下载失败");
            if (failureToo && todo) todo(r);
            return;
        }
        if (todo) todo(r);
        Base::DebugInfo::Log(url + "下载成功");
    }));
}

void StartUpPanel::OnDestroy() {
    // TryInstance may give null, and then there is nothing to cancel. The ids of answered requests
    // are never taken out of requests_, so Cancel receives those as well.
    if (NetClient::TryInstance())
        for (NetRequestId id : requests_) NetTransport().Cancel(id);
    requests_.clear();
    UIPanel::OnDestroy();
}

// Removes one entry only. An address requested twice is listed twice, and each reply takes away
// one. The loop must stop after erase, which invalidates the iterator.
void StartUpPanel::DownloadEnd(const std::string& url) {
    for (auto it = downloadLst.begin(); it != downloadLst.end(); ++it)
        if (*it == url) {
            downloadLst.erase(it);
            break;
        }
}

// Reads the save from disk and sets everything that depends on it, so it can be called again
// whenever the files change. A backup counts as a save, but the player is told that it was used.
void StartUpPanel::RefreshContinue() {
    hasData = false;
    Base::SaveLoadResult result = Base::SaveStore().Read();
    switch (result.outcome) {
        case Base::SaveLoadResult::Outcome::Loaded:
        case Base::SaveLoadResult::Outcome::LoadedBackup:
            hasData = true;
            break;
        case Base::SaveLoadResult::Outcome::Broken:
            // The broken save was set aside; the player hears of it and may start anew.
            Base::CurrentPlayerSlot() = nullptr;
            GameHelper::ShowMessageBox(result.message);
            break;
        case Base::SaveLoadResult::Outcome::NoSave:
            // An empty slot is what makes ClickContinue fall back to a new game instead of using a
            // player left from before.
            Base::CurrentPlayerSlot() = nullptr;
            break;
    }
    if (result.outcome == Base::SaveLoadResult::Outcome::LoadedBackup) GameHelper::ShowHint(result.message);
    const fs::path globalPath = Common::PersistentDataPath() / "Data" / "Global.txt";
    std::string text = Common::ReadFileText(globalPath).value_or("");
    // A missing, empty or newline-only file is replaced: SaveGlobalData supplies the text that is
    // parsed next.
    if (text.empty() || text == "\n") text = ClientCore::Instance().SaveGlobalData();
    auto global = std::make_shared<Base::GlobalSaveData>();
    try {
        Json::FromJson(text, *global);
    } catch (const std::exception& e) {
        Base::DebugInfo::Warning(std::string("设备设置无法读取，使用默认值: ") + e.what());
        // FromJson may have filled some fields before it threw, so the half-read object is dropped
        // for a new one with defaults. Bad device settings therefore never stop the title screen.
        global = std::make_shared<Base::GlobalSaveData>();
    }
    Base::MainGame::globalData = global;
    if (continueBtnRoot) continueBtnRoot->SetActive(hasData);
}

void StartUpPanel::RefreshConfigUseDownload() {
    const std::vector<std::string> names = TableHotload::OverrideTables();
    std::string text;
    // The break goes before each name except the first, so two tables give "A\r\nB". With no
    // overrides the text is empty, which clears an older list.
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? "\r\n" : "") + names[i];
    if (scoreText) scoreText->SetText(text);
}

void StartUpPanel::ClickRider() {
    if (!hasData) {
        StartNewGame();
        return;
    }
    GameHelper::ShowMultiConfirmMessageBox("请选择", "新游戏", "继续", [this] { StartNewGame(); }, [this] { ClickContinue(); });
}

// Last step of every way into the game from this screen. Nothing after ClosePanel uses a member,
// and callers should return right after this call too.
void StartUpPanel::EnterRider(bool isNew) {
    ClosePanel();
    ClientInitiator::Instance().StartRider(isNew);
    // Online state 2: the player is in the game.
    if (auto player = Base::CurrentPlayerSlot())
        NetClientHelper::SendRoleStatus(std::to_string(player->userId), player->accountId, 2);
}

// If the service knows an account for this install, the new game takes over its name, portrait and
// id and enters with isNew false. Without one it enters with isNew true and sets no identity here.
void StartUpPanel::StartNewGame() {
    NetClientHelper::GetAccountInfo(InstallId(), [this](std::optional<Base::AccountInfo> account) {
        if (account) {
            // The reset must come first: the account's fields are written into the player that is
            // current afterwards, and saved so that the link to the account survives a restart.
            ClientInitiator::Instance().ResetGame();
            Base::PlayerData& player = Base::CurrentPlayer();
            player.userName = account->nickName;
            player.portraitIndex = account->portrait;
            player.accountId = account->id;
            ClientCore::Instance().SavePlayerData();
            EnterRider(false);
            return;
        }
        EnterRider(true);
    });
}

void StartUpPanel::ClickContinue() {
    auto player = Base::CurrentPlayerSlot();
    if (!player) {
        StartNewGame();
        return;
    }
    // An id of 0 means the save was never tied to an account. If the service already has an
    // account for this install, the save is refused with a hint. Otherwise name and portrait are
    // blanked and the game is entered with the existing progress.
    if (player->accountId == 0) {
        Base::DebugInfo::Log("账号为空，执行绑定");
        NetClientHelper::GetAccountInfo(InstallId(), [this](std::optional<Base::AccountInfo> account) {
            if (account) {
                GameHelper::ShowHint("非法流程！");
                return;
            }
            Base::PlayerData& p = Base::CurrentPlayer();
            p.portraitIndex = -1;
            p.userName.clear();
            EnterRider(false);
        });
        return;
    }
    Base::DebugInfo::Log("账号不为空 accountId=" + std::to_string(player->accountId));
    // Log in first, then send the waiting events, then enter. A failure in either request keeps
    // the player on the title screen, and another tap starts over.
    NetClientHelper::LoginOrCreateAccount(
        player->accountId, "0", player->userName, player->portraitIndex, InstallId(),
        [this](std::optional<Base::AccountInfo> account) {
            if (!account) {
                GameHelper::ShowConfirmMessageBox("登录失败");
                return;
            }
            Base::PlayerData& p = Base::CurrentPlayer();
            // With no events waiting there is nothing to send, so the sync request is left out.
            if (p.logLst.empty()) {
                EnterRider(false);
                return;
            }
            Base::LogEventPackage package;
            package.logLst = p.logLst;
            // The number of events sent is remembered because the list may grow before the reply.
            // With 5 sent and 2 added meanwhile, only the first 5 are erased and the 2 new ones
            // wait for the next sync.
            NetClientHelper::SyncChange(p.accountId, 0, 0, 0, Json::ToJson(package), [this, sent = package.logLst.size()](bool ok) {
                if (!ok) {
                    // The events stay waiting; the next attempt sends them again.
                    GameHelper::ShowHint("同步数据失败!");
                    return;
                }
                auto& logs = Base::CurrentPlayer().logLst;
                // The min keeps the erase inside the list should it have become shorter than what
                // was sent.
                logs.erase(logs.begin(), logs.begin() + static_cast<std::ptrdiff_t>(std::min(sent, logs.size())));
                // Saved straight after the erase; otherwise a restart would load the old list and
                // send the same events again.
                ClientCore::Instance().SavePlayerData();
                EnterRider(false);
            });
        });
}

void StartUpPanel::ClickSkipSync() {
    if (InitRootObj) InitRootObj->SetActive(false);
    if (BtnRootObj) BtnRootObj->SetActive(true);
}

void StartUpPanel::ClickDownloadData() {
    NetClientHelper::DownloadSaveData([this](const std::string& data, const TransferCode& code) {
        // RefreshContinue is handed over as the follow-up, so the continue button reflects the
        // downloaded save.
        LoadCloudSave(data, [this] { RefreshContinue(); }, code);
    });
}

void StartUpPanel::ClickSetting() { UIManager::Instance().OpenPanel(UIPanelType::GameSettingPanel); }
void StartUpPanel::ClickQuit() { E().Quit(0); }
// The icons are the Game Icons set under CC BY 3.0, which asks for its authors and licence here.
void StartUpPanel::ClickCreators() {
    GameHelper::ShowMessageBox(
        "Varnok 开发组 · 感谢所有试玩的玩家！\r\n图标：Game Icons（game-icons.net），\r\nLorc、Delapouite 及该站所列的其他作者，\r\n以 CC BY 3.0 许可使用");
}

void StartUpPanel::CleanData() {
    // Both objects are replaced in memory before the two save calls, so that the blank data is
    // what gets written.
    Base::MainGame::globalData = std::make_shared<Base::GlobalSaveData>();
    Base::CurrentPlayerSlot() = std::make_shared<Base::PlayerData>();
    ClientCore::Instance().SaveGlobalData();
    ClientCore::Instance().SavePlayerData();
    GameHelper::ShowHint("清理完毕!");
}

void StartUpPanel::ClickTestBattle() { ClientCore::Instance().LoadSceneSingle(ClientCore::kBattleScene); }
namespace {

// A profession row of a rank drawn from -1, 0 and 1, of any guild; none when the rank has no row.
const Config::ProfessionConfig* DrawDemoProfession() {
    // Both ends are included, so the draw has three outcomes.
    const int32_t rank = Base::Utils::RandomTool::GetRandomIncludeMax(-1, 1);
    const auto rows = Config::ProfessionConfigManager::Instance().GetConfigsByGuild(-1, rank);
    if (rows.empty()) return nullptr;
    return Base::Utils::RandomTool::GetRandomListItemNoSync(rows);
}

}  // namespace

// Sets up a battle of up to four random enemies against a made-up party of up to four. A draw that
// finds no profession row adds nobody, so either side can be smaller.
void StartUpPanel::ClickDemo() {
    auto building = Base::CellBuilding::Create(1, 1, 0);
    std::vector<int32_t> slots = {0, 1, 2, 3, 4, 5};
    std::map<int32_t, std::shared_ptr<Base::Adventurer>> enemies;
    for (int i = 0; i < 4; ++i) {
        // The draw is an index into the free slots, not a slot number, and taken slots are removed
        // so no two enemies share one. Drawing 2 from 0 to 5 takes slot 2 and leaves 0, 1, 3, 4,
        // 5; drawing 2 again then takes slot 3.
        const int32_t k = Base::Utils::RandomTool::GetRandom(0, static_cast<int32_t>(slots.size()));
        const int32_t slot = slots[static_cast<std::size_t>(k)];
        slots.erase(slots.begin() + k);
        if (const auto* row = DrawDemoProfession()) enemies[slot] = Base::Utils::GetAdventurer(*row, 1, 1, true);
    }
    for (const auto& [slot, unit] : enemies) building->AddRole(*unit, slot);

    auto player = std::make_shared<Base::PlayerData>();
    player->NewDemoData();
    // The line-up is cleared after NewDemoData, so nothing that call placed in it stays and the
    // members joining below start from an empty one.
    player->GetOriginsEmbattleData().clear();
    // The demo player takes the place of the loaded one in memory. This method writes no save
    // itself.
    Base::CurrentPlayerSlot() = player;
    for (int i = 0; i < 4; ++i)
        if (const auto* row = DrawDemoProfession()) player->MemberJoin(Base::Utils::GetAdventurer(*row, 1, 1, true), false);
    ClientCore::Instance().StartDemoBattle(building);
}

void StartUpPanel::ClickTest() { ClientCore::Instance().ChangeSceneAsync("WarScene"); }

// ---- the hot-load of override tables ----

void StartUpPanel::ClickHotloadConfig() { hotload.Start(); }

void StartUpPanel::DeleteHotloadConfig() {
    TableHotload::DeleteOverrides();
    // Redraws the list of override tables, which would otherwise still name the deleted ones.
    RefreshConfigUseDownload();
}

// ---- registration ----

VARNOK_SCREEN(StartUpPanel) {
    screen.Field("continueBtnRoot", &StartUpPanel::continueBtnRoot).Required()
        .Field("scoreText", &StartUpPanel::scoreText).Required()
        .Field("noticeText", &StartUpPanel::noticeText).Required()
        .Field("configTestRoot", &StartUpPanel::configTestRoot).Required()
        .Field("versionText", &StartUpPanel::versionText).Required()
        .Field("BtnRootObj", &StartUpPanel::BtnRootObj).Required()
        .Field("InitRootObj", &StartUpPanel::InitRootObj).Required()
        .Bind("ClickRider", &StartUpPanel::ClickRider)
        .Bind("ClickSkipSync", &StartUpPanel::ClickSkipSync)
        .Bind("ClickDownloadData", &StartUpPanel::ClickDownloadData)
        .Bind("ClickSetting", &StartUpPanel::ClickSetting)
        .Bind("ClickQuit", &StartUpPanel::ClickQuit)
        .Bind("ClickCreators", &StartUpPanel::ClickCreators)
        .Bind("CleanData", &StartUpPanel::CleanData)
        .Bind("ClickTestBattle", &StartUpPanel::ClickTestBattle)
        .Bind("ClickTest", &StartUpPanel::ClickTest)
        .Bind("ClickDemo", &StartUpPanel::ClickDemo)
        .Bind("ClickHotloadConfig", &StartUpPanel::ClickHotloadConfig)
        .Bind("DeleteHotloadConfig", &StartUpPanel::DeleteHotloadConfig);
}

}  // namespace Varnok::Client
