/*
 * Runs the title and privacy screens and registers their classes with the engine by name. Opening
 * the title screen reads the save to decide whether there is a game to continue, then fetches the
 * notice, the server time and the tips; the buttons stay hidden until the time arrives or the
 * player skips it. The ways into the game meet in EnterRider, once the account calls have
 * answered. File downloads go through DoDownload, whose list of pending URLs also decides when the
 * table hot-load counts as finished. Their replies call back into the panel, so OnDestroy cancels
 * them.
 */
#include "client/StartUpPanel.h"

#include <filesystem>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClient.h"
#include "client/NetClientHelper.h"
#include "client/Resources.h"
#include "client/UIManager.h"
#include "config/ConfigRegistry.h"
#include "core/DebugInfo.h"
#include "core/TimeManager.h"
#include "platform/base/Crypto.h"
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
#include "world/MainGame.h"

#ifndef VARNOK_VERSION
// Used when the build defines no version; the title screen then reads "V0.0.0".
#define VARNOK_VERSION "0.0.0"
#endif

namespace Varnok::Client {
namespace {

namespace fs = std::filesystem;
using Common::Preferences;

Engine::Engine& E() { return Engine::Engine::Get(); }

// Holds one "<table>.txt" per downloaded override. The hot-load writes here, and the listing and
// the delete button read the same folder.
fs::path ConfigFolder() { return Common::PersistentDataPath() / "Config"; }

float PlayClock() { return static_cast<float>(E().time().unscaledTime); }

// The static host of the override tables: HTTPS, or plain HTTP to this machine only.
bool SafeStaticHost(const std::string& url) {
    // After the host and optional port only a slash or the end may follow, so localhost with port
    // 8080 matches over plain HTTP, but a longer host name that merely begins with "localhost"
    // does not. The scheme and host match in either letter case.
    static const std::regex pattern(R"(^(https://[^/\s]+|http://(127\.0\.0\.1|localhost|\[::1\])(:\d+)?)(/.*)?$)",
                                    std::regex::icase);
    return std::regex_match(url, pattern);
}

}  // namespace

// ---- the title screen ----

void StartUpPanel::Awake() {
    // Each run sets up the outside services first; the default settings further down are written
    // only on the first run, marked by "SettingInit".
    UIPanel::Awake();
    // Stays hidden until the ShowConfigTest event, handled in AddListeners, turns it on.
    if (configTestRoot) configTestRoot->SetActive(false);
    // Crash reports and analytics write local files, and stay off unless their settings name an id.
    auto& crash = Engine::OutsideServices::CrashReports();
    // The exception handler is switched on only when Init accepts the configured id.
    if (crash.Init(Common::Settings::Get(Engine::kCrashReportIdSetting))) crash.EnableExceptionHandler(true);
    auto& analytics = Engine::OutsideServices::Analytics();
    analytics.SetBackgroundSessions(true);
    analytics.Init(Common::Settings::Get(Engine::kAnalyticsKeySetting), "android_all", "");
    ClientCore::Instance().InitAds();
    // A later run stops here, so the volumes and save mode the player has chosen since are not
    // reset to the defaults below.
    if (Preferences::GetInt("SettingInit", 0) != 0) {
        Preferences::SetInt("Privacy", 1);
        return;
    }
    Preferences::SetInt("Privacy", 1);
    Preferences::SetInt("SaveMode", 1);
    Preferences::SetInt("SettingInit", 1);
    Preferences::SetInt("BGM", 100);
    Preferences::SetInt("SoundEffect", 100);
    // Comes after the "BGM" value is stored, so that the refresh finds the new volume.
    AudioManager::Instance().BGMRefresh();
}

// The notice passes true to DoDownload, because a failure must replace the "loading" text with the
// error. The tips pass false: a failed download adds nothing to the list and the player is not
// told.
void StartUpPanel::OnOpen() {
    RefreshConfigUseDownload();
    PlayBGM("theme");
    RefreshContinue();
    if (noticeText) noticeText->SetText("获取公告中...");
    DoDownload(NetTransport().ServiceUrl("notice.txt"), [this](const NetResponse& r) {
        if (!noticeText) return;
        // The operators' text is shown as it stands, never read as markup.
        noticeText->richText = false;
        noticeText->SetText(r.ok ? r.body : "获取公告失败!\r\n" + r.error);
    }, true);
    if (versionText) versionText->SetText(std::string("V") + VARNOK_VERSION);
    SyncServerTime();
    ClientCore::Instance().DownloadRewardCode();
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
        tips.push_back(piece);
    }, false);
}

// A finished save backup can change what Read finds on disk, so the continue button and the global
// data are worked out again.
void StartUpPanel::AddListeners() {
    AddListener(Base::EEvent::SaveBackupEnd, [this](const Base::MsgParam&) { RefreshContinue(); });
    AddListener(Base::EEvent::ShowConfigTest, [this](const Base::MsgParam&) {
        if (configTestRoot) configTestRoot->SetActive(true);
    });
}

// Swaps the button row for the waiting display until the time is known. A failure leaves the
// buttons hidden and offers a retry, which runs this method from the start; ClickSkipSync is the
// other way out.
void StartUpPanel::SyncServerTime() {
    if (BtnRootObj) BtnRootObj->SetActive(false);
    if (InitRootObj) InitRootObj->SetActive(true);
    DoDownload(NetTransport().ServiceUrl("api/index/gettime"), [this](const NetResponse& r) {
        if (r.ok) {
            // The server time is stored together with the local clock reading at the moment of the
            // reply, so the two belong to the same instant.
            Base::TimeManager::Instance().SetNewServerTimeSync(GameHelper::ConvertToDateTime(r.body), PlayClock());
            // Success ends in the same state as a skip: waiting display off, buttons on.
            ClickSkipSync();
            return;
        }
        GameHelper::ShowConfirmMessageBox("网络错误，是否重试?", [this] { SyncServerTime(); });
    }, true);
}

void StartUpPanel::DoDownload(const std::string& url, std::function<void(const NetResponse&)> todo, bool failureToo) {
    NetClient::Instance();
    // One entry per request, not per distinct URL: the same URL asked for twice stands here twice,
    // and DownloadEnd takes out one entry for each reply.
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
    // Cancelling needs a living NetClient; TryInstance may return none, and then there is nothing
    // to cancel through.
    if (NetClient::TryInstance())
        for (NetRequestId id : requests_) NetTransport().Cancel(id);
    requests_.clear();
    UIPanel::OnDestroy();
}

// The list also holds the notice, time and tips requests. The flag therefore falls only when the
// last pending download of any kind has ended, whether it succeeded or failed.
void StartUpPanel::DownloadEnd(const std::string& url) {
    for (auto it = downloadLst.begin(); it != downloadLst.end(); ++it)
        if (*it == url) {
            downloadLst.erase(it);
            break;
        }
    if (downloadLst.empty() && isDownloading) {
        isDownloading = false;
        Base::DebugInfo::Log("下载结束,last=" + url);
    }
}

// Reads the save from disk and brings three things in line with it: hasData, the current player
// slot and the continue button. It also loads the device-wide global data, which does not depend
// on there being a player save.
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
            // With the slot empty, ClickContinue falls back to starting a new game.
            Base::CurrentPlayerSlot() = nullptr;
            break;
    }
    // A game restored from the backup still counts as playable, but the player gets the store's
    // message as a passing hint.
    if (result.outcome == Base::SaveLoadResult::Outcome::LoadedBackup) GameHelper::ShowHint(result.message);
    const fs::path globalPath = Common::PersistentDataPath() / "Data" / "Global.txt";
    std::string text = Common::ReadFileText(globalPath).value_or("");
    // A missing, empty or newline-only file is replaced by the text SaveGlobalData returns, so the
    // parse below has something to read.
    if (text.empty() || text == "\n") text = ClientCore::Instance().SaveGlobalData();
    auto global = std::make_shared<Base::GlobalSaveData>();
    try {
        Json::FromJson(text, *global);
    } catch (const std::exception& e) {
        Base::DebugInfo::Warning(std::string("设备设置无法读取，使用默认值: ") + e.what());
        // A fresh object, because the failed parse may already have filled part of the old one.
        global = std::make_shared<Base::GlobalSaveData>();
    }
    Base::MainGame::globalData = global;
    if (continueBtnRoot) continueBtnRoot->SetActive(hasData);
}

void StartUpPanel::RefreshConfigUseDownload() {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code passed in, a folder that does not exist gives an empty loop instead of
    // an exception, and the text on screen becomes empty.
    for (const auto& entry : fs::directory_iterator(ConfigFolder(), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    // Directory order is unspecified, so the names are sorted to keep the display stable.
    std::sort(names.begin(), names.end());
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? "\r\n" : "") + names[i];
    if (scoreText) scoreText->SetText(text);
}

// With no save there is nothing to choose, so a new game starts at once; otherwise the player
// picks between new game and continue. ClickContinue is reached through this dialog and has no
// binding of its own.
void StartUpPanel::ClickRider() {
    if (!hasData) {
        StartNewGame();
        return;
    }
    GameHelper::ShowMultiConfirmMessageBox("请选择", "新游戏", "继续", [this] { StartNewGame(); }, [this] { ClickContinue(); });
}

// isNew is true only when StartNewGame found no account. In the other cases a prepared player
// already sits in the slot. After ClosePanel no member of the panel is used, so keep later
// additions free of them too.
void StartUpPanel::EnterRider(bool isNew) {
    ClosePanel();
    ClientInitiator::Instance().StartRider(isNew);
    // Online state 2: the player is in the game.
    if (auto player = Base::CurrentPlayerSlot())
        NetClientHelper::SendRoleStatus(std::to_string(player->userId), player->accountId, 2);
}

// Asks whether this installation already has an account. If so, the game is reset but the
// account's name, portrait and id are carried into the new player, which is saved before entering
// as not new.
void StartUpPanel::StartNewGame() {
    NetClientHelper::GetAccountInfo(InstallId(), [this](std::optional<Base::AccountInfo> account) {
        if (account) {
            // Must come before the fields are set, since the reset would otherwise undo them.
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
    // An id of 0 marks a player not yet tied to an account, such as a cloud save loaded while no
    // local player existed.
    if (player->accountId == 0) {
        Base::DebugInfo::Log("账号为空，执行绑定");
        NetClientHelper::GetAccountInfo(InstallId(), [this](std::optional<Base::AccountInfo> account) {
            // This path is meant for installations without an account, so finding one stops here
            // and the player stays on the title screen.
            if (account) {
                GameHelper::ShowHint("非法流程！");
                return;
            }
            Base::PlayerData& p = Base::CurrentPlayer();
            // Portrait -1 and an empty name take away the old identity before the game starts; the
            // rest of the player data is kept.
            p.portraitIndex = -1;
            p.userName.clear();
            EnterRider(false);
        });
        return;
    }
    Base::DebugInfo::Log("账号不为空 accountId=" + std::to_string(player->accountId));
    // Logs in first, then sends the events still waiting in logLst, and enters the game only when
    // both have succeeded. With no events waiting, the sync is skipped.
    NetClientHelper::LoginOrCreateAccount(
        player->accountId, "0", player->userName, player->portraitIndex, InstallId(),
        [this](std::optional<Base::AccountInfo> account) {
            if (!account) {
                GameHelper::ShowConfirmMessageBox("登录失败");
                return;
            }
            Base::PlayerData& p = Base::CurrentPlayer();
            if (p.logLst.empty()) {
                EnterRider(false);
                return;
            }
            Base::LogEventPackage package;
            package.logLst = p.logLst;
            // The number of events sent is captured here, because the live list may change before
            // the reply arrives.
            NetClientHelper::SyncChange(p.accountId, 0, 0, 0, Json::ToJson(package), [this, sent = package.logLst.size()](bool ok) {
                if (!ok) {
                    // The events stay waiting; the next attempt sends them again.
                    GameHelper::ShowHint("同步数据失败!");
                    return;
                }
                auto& logs = Base::CurrentPlayer().logLst;
                // Removes only the events that were sent, from the front. With 3 sent and 1
                // appended meanwhile, 1 remains. The min keeps the range valid if the list has
                // become shorter than what was sent.
                logs.erase(logs.begin(), logs.begin() + static_cast<std::ptrdiff_t>(std::min(sent, logs.size())));
                // Saved at once, so the events already delivered do not come back from disk and
                // get sent again.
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
    NetClientHelper::DownloadSaveData([this](const std::string& data) { LoadCloudSave(data); });
}

void StartUpPanel::LoadCloudSave(const std::string& data) {
    // The downloaded game is checked whole before the player is asked; the local game changes
    // only after the player confirms, and its save is kept as a backup first.
    std::string saveText;
    try {
        // Expects a JSON object whose "savedata" string is Base64 of the save text. A missing key,
        // a value of another type or broken JSON throws and ends in the catch below.
        nlohmann::json doc = nlohmann::json::parse(data);
        auto decoded = Common::Base64Decode(doc.at("savedata").get<std::string>());
        saveText.assign(decoded.begin(), decoded.end());
        // Reading a save text can replace the current player, so the slot is remembered and put
        // back: this pass is only a trial.
        auto previous = Base::CurrentPlayerSlot();
        Base::SaveStore::FromSaveText(saveText);  // throws when it is no save of a player data
        Base::CurrentPlayerSlot() = previous;
    } catch (const std::exception& e) {
        GameHelper::ShowMessageBox(std::string("云存档无法读取，本地存档未改动: ") + e.what());
        return;
    }
    // saveText is captured by copy, as the answer comes after this function has returned.
    GameHelper::ShowConfirmMessageBox("用云存档替换本地存档吗？本地存档将先备份。", [this, saveText] {
        const fs::path save = Base::SaveStore().SavePath();
        std::error_code ec;
        if (fs::exists(save, ec)) {
            fs::path backup = save;
            // Appends to the whole file name, so the extension stays in front of the suffix. An
            // earlier backup of this name is overwritten.
            backup += ".cloud-backup";
            fs::copy_file(save, backup, fs::copy_options::overwrite_existing, ec);
            // Leaves before the player slot or the save is touched, so a failed backup changes
            // nothing.
            if (ec) {
                GameHelper::ShowMessageBox("无法备份本地存档，已取消");
                return;
            }
        }
        // Taken before FromSaveText replaces the player. The game comes from the cloud, but the
        // account stays that of the local player, or 0 when there is none.
        const int32_t accountId = Base::CurrentPlayerSlot() ? Base::CurrentPlayerSlot()->accountId : 0;
        auto player = Base::SaveStore::FromSaveText(saveText);
        player->accountId = accountId;
        ClientCore::Instance().SavePlayerData();
        GameHelper::ShowHint("读取存档成功!");
        // Reads the save just written back from disk, which also updates the continue button.
        RefreshContinue();
    });
}

void StartUpPanel::ClickSetting() { UIManager::Instance().OpenPanel(UIPanelType::GameSettingPanel); }
void StartUpPanel::ClickQuit() { E().Quit(0); }
void StartUpPanel::ClickCreators() { GameHelper::ShowMessageBox("Varnok 开发组\r\n感谢所有试玩的玩家！"); }

// Both objects are replaced in memory first and then saved, so the files on disk end up holding
// the default values.
void StartUpPanel::CleanData() {
    Base::MainGame::globalData = std::make_shared<Base::GlobalSaveData>();
    Base::CurrentPlayerSlot() = std::make_shared<Base::PlayerData>();
    ClientCore::Instance().SaveGlobalData();
    ClientCore::Instance().SavePlayerData();
    GameHelper::ShowHint("清理完毕!");
}

void StartUpPanel::ClickTestBattle() { ClientCore::Instance().LoadSceneSingle(ClientCore::kBattleScene); }
void StartUpPanel::ClickTest() { ClientCore::Instance().ChangeSceneAsync("WarScene"); }

// ---- the hot-load of override tables ----

std::string StartUpPanel::ConfigListUrl() { return Common::Settings::Get("net.staticUrl") + "/Config/ConfigHeader/configLst.ini"; }
std::string StartUpPanel::ConfigUrl(const std::string& table) {
    return Common::Settings::Get("net.staticUrl") + "/Config/" + table + ".txt";
}

void StartUpPanel::ClickHotloadConfig() {
    if (isDownloading) {
        GameHelper::ShowHint("已经在下载中!");
        return;
    }
    const std::string url = ConfigListUrl();
    // Checked before isDownloading is raised, so a refused address does not block the next click.
    if (!SafeStaticHost(url)) {
        GameHelper::ShowHint("配置服务器地址不安全，只接受 HTTPS");
        return;
    }
    isDownloading = true;
    GameHelper::ShowHint("开始下载配置!");
    // If the list itself fails, its callback is skipped and DownloadEnd lowers the flag.
    DoDownload(url, [this](const NetResponse& r) { ReadConfigList(r.body); }, false);
}

void StartUpPanel::ReadConfigList(const std::string& bytes) {
    std::string text = bytes;
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first table name and
    // make it unknown.
    if (text.size() > 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    std::set<std::string> known;
    for (const auto& table : Config::RegisteredTables()) known.insert(table.name);
    std::vector<std::string> names;
    std::string piece;
    // Runs one step past the end so that a last name without a line break is still stored.
    // "A\r\nB" gives A at the first break, nothing for the empty piece between the two break
    // characters, and B at i = 4, the size.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            if (!piece.empty()) names.push_back(piece);
            piece.clear();
        } else {
            piece += text[i];
        }
    }
    std::vector<std::string> wanted;
    for (const std::string& name : names) {
        // A name from the list never becomes a path of its own: only the known tables are fetched.
        if (known.count(name)) wanted.push_back(name);
        else Base::DebugInfo::Warning("未知的配置表: " + name);
    }
    // Returns before the flag is raised, because with no download started no DownloadEnd would
    // follow to lower it.
    if (wanted.empty()) return;
    // Raised again: the end of the list download may have lowered it just before this method was
    // called.
    isDownloading = true;
    for (const std::string& name : wanted)
        DoDownload(ConfigUrl(name), [this, name](const NetResponse& r) {
            if (AcceptConfigFile(name, r.body)) RefreshConfigUseDownload();
        }, false);
}

// Writes the file only after the text has been read as that table. If reading throws, an override
// already on disk stays as it was. Returns true only when a file was written.
bool StartUpPanel::AcceptConfigFile(const std::string& name, const std::string& text) {
    for (const auto& table : Config::RegisteredTables()) {
        if (table.name != name) continue;
        try {
            Config::ReadTableText(table, text);
        } catch (const std::exception& e) {
            Base::DebugInfo::Warning("配置表 " + name + " 无法读取，未写入: " + e.what());
            return false;
        }
        Common::WriteFileAtomic(ConfigFolder() / (name + ".txt"), text);
        return true;
    }
    return false;
}

void StartUpPanel::DeleteHotloadConfig() {
    std::error_code ec;
    // Paths are collected before removal, since changing a directory while iterating leaves it
    // unspecified what the iterator still sees.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(ConfigFolder(), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    for (const auto& f : files) fs::remove(f, ec);
    RefreshConfigUseDownload();
}

// ---- the privacy screen ----

void PrivacyPanel::OnOpen() {
    if (uiSelect) uiSelect->SetSelectIdx(1);
}

// Stores nothing itself: the agreement is recorded when StartUpPanel awakes and sets "Privacy" to
// 1, which the scene's start checks on the next run.
void PrivacyPanel::ClickAgree() {
    UIManager::Instance().OpenPanel(UIPanelType::StartUpPanel);
    ClosePanel();
}

void PrivacyPanel::ClickQuit() { E().Quit(0); }

void PrivacyPanel::ClickURL() {
    E().backend().Services().OpenUrl(NetTransport().ServiceUrl("privacy_policy.html"));
}

// ---- registration ----

void RegisterStartUpClasses() {
    using Engine::Registry;
    // The strings are the names the engine looks members up by. Renaming a member does not change
    // its string, and the compiler does not check that the two agree.
    Registry::Register<StartUpPanel>("StartUpPanel", "UIPanel")
        .Field("continueBtnRoot", &StartUpPanel::continueBtnRoot)
        .Field("scoreText", &StartUpPanel::scoreText)
        .Field("noticeText", &StartUpPanel::noticeText)
        .Field("configTestRoot", &StartUpPanel::configTestRoot)
        .Field("versionText", &StartUpPanel::versionText)
        .Field("BtnRootObj", &StartUpPanel::BtnRootObj)
        .Field("InitRootObj", &StartUpPanel::InitRootObj)
        .Bind("ClickRider", &StartUpPanel::ClickRider)
        .Bind("ClickSkipSync", &StartUpPanel::ClickSkipSync)
        .Bind("ClickDownloadData", &StartUpPanel::ClickDownloadData)
        .Bind("ClickSetting", &StartUpPanel::ClickSetting)
        .Bind("ClickQuit", &StartUpPanel::ClickQuit)
        .Bind("ClickCreators", &StartUpPanel::ClickCreators)
        .Bind("CleanData", &StartUpPanel::CleanData)
        .Bind("ClickTestBattle", &StartUpPanel::ClickTestBattle)
        .Bind("ClickTest", &StartUpPanel::ClickTest)
        .Bind("ClickHotloadConfig", &StartUpPanel::ClickHotloadConfig)
        .Bind("DeleteHotloadConfig", &StartUpPanel::DeleteHotloadConfig);
    Registry::Register<PrivacyPanel>("PrivacyPanel", "UIPanel")
        .Field("text", &PrivacyPanel::text)
        .Field("uiSelect", &PrivacyPanel::uiSelect)
        .Bind("ClickAgree", &PrivacyPanel::ClickAgree)
        .Bind("ClickQuit", &PrivacyPanel::ClickQuit)
        .Bind("ClickURL", &PrivacyPanel::ClickURL);
    Registry::Register<NetStatus>("NetStatus", "StatusOverlay")
        .Field("contentText", &NetStatus::contentText)
        .Field("btnRoot", &NetStatus::btnRoot)
        .Bind("OnClickClose", &NetStatus::OnClickClose)
        .Bind("OnClickResend", &NetStatus::OnClickResend);
}

}  // namespace Varnok::Client
