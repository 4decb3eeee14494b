/*
 * Drives the settings screen: opening it shows the first page under settingRoot, writes the
 * account id and asks for the play time, after which the buttons act on the current player. The
 * chosen tab decides which page is curSetting, and Save and Reset go to that page alone. The sound
 * page writes slider moves straight to the preferences and keeps the volumes of its last Init so
 * that Reset can put them back. The repair, the backup and the quit work on the live player data
 * and store it through SaveGame. The play-time reply may come late, so it checks session_ before
 * it draws.
 */
#include "client/screens/management/GameSettingPanel.h"

#include <algorithm>
#include <map>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClientHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/TransferCode.h"
#include "client/UIManager.h"
#include "client/net/InstallId.h"
#include "config/ConfigManager.h"
#include "config/HQBuildingConfig.h"
#include "core/Guid.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/base/Preferences.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/ShipData.h"

namespace Varnok::Client {

namespace {

// The one id behind both halves of the repair: NeedsHeadquartersRepair looks for it and
// FixSaveData builds it, so the check and the cure cannot drift apart.
constexpr int32_t kRepairedBuilding = 2;
constexpr int32_t kFirstStory = 1;

Engine::Engine& E() { return Engine::Engine::Get(); }

// Returned by value, so a handler that keeps the result holds the player data alive until it ends,
// even if the slot is given another player meanwhile.
std::shared_ptr<Base::PlayerData> Player() { return Base::CurrentPlayerSlot(); }

// Does nothing without a player, so the quit can call it unconditionally.
void SaveGame() {
    if (Player()) ClientCore::Instance().SavePlayerData();
}

}  // namespace

// ---- the sound page ----

void SoundSetting::Awake() {
    if (bgmSlider)
        bgmSlider->onValueChanged.AddListener([](float v) {
            // The cast drops the fraction: a slider at 37.8 stores 37. BGMRefresh is given no
            // volume, so the preference has to be written before it is called.
            Common::Preferences::SetInt("BGM", static_cast<int32_t>(v));
            AudioManager::Instance().BGMRefresh();
        });
    if (vfxSlider)
        vfxSlider->onValueChanged.AddListener([](float v) { Common::Preferences::SetInt("SoundEffect", static_cast<int32_t>(v)); });
}

// ChangeTab calls this each time the page is shown, so the snapshot moves on: open at 40, slide to
// 70, leave the tab and come back, and Reset now returns to 70, not 40.
void SoundSetting::Init() {
    bgmInit = Common::Preferences::GetInt("BGM");
    vfxInit = Common::Preferences::GetInt("SoundEffect");
    Reset();
}

// Serves both as the undo of the button and as the last step of Init, so filling the page and
// restoring it take the same path.
void SoundSetting::Reset() {
    if (bgmSlider) bgmSlider->SetValue(static_cast<float>(bgmInit));
    if (vfxSlider) vfxSlider->SetValue(static_cast<float>(vfxInit));
    // The sliders tell only a change: the stored values are written back either way.
    Common::Preferences::SetInt("BGM", bgmInit);
    Common::Preferences::SetInt("SoundEffect", vfxInit);
    AudioManager::Instance().BGMRefresh();
}

// ---- the screen ----

std::vector<BaseSetting*> GameSettingPanel::SettingLst() const {
    // Gathered anew on each call from the direct children only; a child without a BaseSetting is
    // passed over. The child order matters, since OnOpen shows the first page found.
    std::vector<BaseSetting*> pages;
    if (!settingRoot) return pages;
    for (const auto& child : settingRoot->children())
        if (auto* page = child->GetComponent<BaseSetting>()) pages.push_back(page);
    return pages;
}

void GameSettingPanel::OnOpen() {
    // A new token for this opening. Replacing the old one also expires the weak pointers handed
    // out by an earlier opening, so a reply meant for that one is dropped.
    session_ = std::make_shared<char>();
    const auto pages = SettingLst();
    if (!pages.empty()) ChangeTab(pages.front()->tabName);
    if (transferCodeRoot) transferCodeRoot->SetActive(false);
    auto player = Player();
    const int32_t accountId = player ? player->accountId : 0;
    userIdText->SetText(Common::StrFormat("玩家ID:{0}", accountId));
    // A placeholder until the reply overwrites it; with account id 0 no request is made and it
    // stays.
    playTimeText->SetText("获取中");
    // A player with no account yet has no play time to ask for.
    if (accountId == 0) return;
    // The callback holds the token weakly: a shared copy would keep it alive past OnClose and the
    // check would always pass. The panel is touched only after that check.
    std::weak_ptr<char> session = session_;
    NetClientHelper::GetUserPlaySeconds(player->userId, accountId, [this, session](int32_t seconds) {
        if (session.expired()) return;
        playTimeText->SetText(GameHelper::GetPlayTimeStr(seconds));
    });
}

void GameSettingPanel::OnClose() {
    session_.reset();
    // The code is shown again only when asked for at the next opening.
    if (transferCodeText) transferCodeText->SetText("");
}

void GameSettingPanel::ChangeTab(std::string tab) {
    curTab = tab;
    // Walks all the pages rather than just the wanted one, because the page shown before has to be
    // hidden.
    for (BaseSetting* page : SettingLst()) {
        const bool shown = page->tabName == tab;
        page->gameObject()->SetActive(shown);
        if (!shown) continue;
        page->Init();
        curSetting = page;
    }
}

void GameSettingPanel::Save() {
    if (!curSetting) return;
    curSetting->Save();
    // The page stores its values as they change; the button only confirms it.
    GameHelper::ShowHint("设置已保存");
}

void GameSettingPanel::Reset() {
    if (curSetting) curSetting->Reset();
}

void GameSettingPanel::QuitGame() {
    // The save and the quit run only from the box's confirm callback, in that order, as nothing
    // can be stored once the program is ending.
    GameHelper::ShowConfirmMessageBox("是否退出游戏？", [] {
        SaveGame();
        E().Quit(0);
    });
}

void GameSettingPanel::AdsStatus() { UIManager::Instance().OpenPanel(UIPanelType::AdsStatusPanel); }

void GameSettingPanel::ClickReward() { UIManager::Instance().OpenPanel(UIPanelType::RewardCodePanel); }

bool GameSettingPanel::NeedsHeadquartersRepair(const Base::PlayerData& player) {
    // Null entries in the building list are skipped. Completed stories 1 and 2 with no building 2
    // give true; without story 1 the missing building is normal and the answer is false.
    const bool built = std::any_of(player.buildingLst.begin(), player.buildingLst.end(),
                                   [](const Base::HQBuildingPtr& b) { return b && b->id == kRepairedBuilding; });
    const auto& stories = player.completedStoryLst;
    return !built && std::find(stories.begin(), stories.end(), kFirstStory) != stories.end();
}

void GameSettingPanel::FixSaveData() {
    auto player = Player();
    if (!player) return;
    const auto* row = Config::ConfigManager<Config::HQBuildingConfig>::Instance().GetConfig(kRepairedBuilding);
    // The config row is needed as well, since ForceBuild takes it by reference.
    if (row && NeedsHeadquartersRepair(*player)) {
        player->ForceBuild(*row, -1);
        GameHelper::ShowHint("修复成功!");
    } else {
        GameHelper::ShowHint("无需修复!");
    }
    // Relinking is tried only when the two lists differ in length: 3 countdowns against 2 tasks
    // run it, 2 against 2 do not.
    if (player->GetCounterDownData().GuildTaskCounterDownLst.size() != player->guildTaskLst.size()) FixedTask(*player);
    SaveGame();
}

void GameSettingPanel::FixedTask(Base::PlayerData& player) {
    auto& countdowns = player.GetCounterDownData().GuildTaskCounterDownLst;
    // Finds the tasks of one id whose guid is still empty. The result is a snapshot of shared
    // pointers, so giving those tasks a guid later does not shrink a list already taken.
    auto unlinkedTasksOf = [&player](int32_t id) {
        std::vector<Base::GuildTaskPtr> tasks;
        for (const auto& task : player.guildTaskLst)
            if (task && task->guid.empty() && task->Id == id) tasks.push_back(task);
        return tasks;
    };
    // 1. Unlinked countdowns of a task that has no unlinked task go; the rest are noted by task id
    //    (ids in the order first met, countdowns in list order, as indices into the kept list).
    std::vector<int32_t> ids;
    // Counts the unlinked countdowns per task id. operator[] starts a new id at 0, which is how
    // the first meeting is recognised and the id enters ids just once.
    std::map<int32_t, int32_t> noted;
    std::vector<Base::GuildTaskCounterDown> kept;
    for (const auto& c : countdowns) {
        // A countdown that already names a task by guid is kept without further checks.
        if (!c.TaskGuid.empty()) {
            kept.push_back(c);
            continue;
        }
        if (unlinkedTasksOf(c.TaskId).empty()) continue;
        if (noted[c.TaskId]++ == 0) ids.push_back(c.TaskId);
        kept.push_back(c);
    }
    countdowns = std::move(kept);
    for (int32_t id : ids) {
        if (id == 0) continue;
        const auto tasks = unlinkedTasksOf(id);
        // 2. The surplus of unlinked countdowns over unlinked tasks goes, the first ones first.
        int32_t surplus = noted[id] - static_cast<int32_t>(tasks.size());
        for (auto it = countdowns.begin(); surplus > 0 && it != countdowns.end();) {
            if (it->TaskId == id && it->TaskGuid.empty()) {
                // erase returns the position after the removed entry, so the iterator is advanced
                // by hand only in the other branch; doing both would skip an entry.
                it = countdowns.erase(it);
                --surplus;
            } else {
                ++it;
            }
        }
        // 3. Each such task gets a new guid, and the countdowns of its id, in order, carry them.
        std::size_t i = 0;
        for (auto& c : countdowns) {
            if (c.TaskId != id) continue;
            if (i >= tasks.size()) break;
            tasks[i]->guid = Base::Utils::GetGuid();
            c.TaskGuid = tasks[i]->guid;
            ++i;
        }
        // Tasks beyond the last countdown still get a guid: with 3 tasks and 2 countdowns, i
        // arrives here as 2 and the third task is given its own.
        for (; i < tasks.size(); ++i) tasks[i]->guid = Base::Utils::GetGuid();
    }
}

void GameSettingPanel::OpenSaveManager() {
    saveManagerRoot->SetActive(true);
    saveText->SetText("存档");
}

void GameSettingPanel::BackSaveData() {
    auto player = Player();
    if (!player) return;
    // The backup is the game as it is now: the live state is written into the save's form first,
    // and saved, so the copy and the save on disk agree.
    player->SaveDatas();
    SaveGame();
    E().backend().Services().SetClipboard(Json::ToJson(*player));
    GameHelper::ShowHint("备份完毕");
}

void GameSettingPanel::UploadSaveData() {
    // The callback captures nothing of the panel, so the result can be announced even after the
    // screen was closed.
    NetClientHelper::UploadSaveData([](bool ok) { GameHelper::ShowHint(ok ? "上传成功!" : "上传失败!"); });
}

void GameSettingPanel::CopyPlayerId() {
    // Copies the bare number, without the label that OnOpen puts before it.
    if (auto player = Player()) E().backend().Services().SetClipboard(std::to_string(player->accountId));
}

void GameSettingPanel::ShowTransferCode() {
    auto player = Player();
    // Built again from the account id and token on each request, not kept in the panel. An empty
    // result means no code can be made, and the screen is left as it was.
    const std::string code = MakeTransferCode(player ? player->accountId : 0, AccountToken());
    if (code.empty()) {
        GameHelper::ShowHint("尚无账号，无法生成转移码!");
        return;
    }
    // The screen gets the form made by ShownTransferCode, while CopyTransferCode puts the code
    // itself on the clipboard.
    transferCodeText->SetText(ShownTransferCode(code));
    if (transferCodeRoot) transferCodeRoot->SetActive(true);
}

void GameSettingPanel::CopyTransferCode() {
    auto player = Player();
    // Made independently of ShowTransferCode, so copying works without the code ever being shown.
    const std::string code = MakeTransferCode(player ? player->accountId : 0, AccountToken());
    if (code.empty()) {
        GameHelper::ShowHint("尚无账号，无法生成转移码!");
        return;
    }
    E().backend().Services().SetClipboard(code);
    GameHelper::ShowHint("转移码已复制");
}

VARNOK_CLASSES(GameSettingPanel) {
    Engine::Registry::Register<BaseSetting>("BaseSetting").Field("tabName", &BaseSetting::tabName).Required();
    Engine::Registry::Register<SoundSetting>("SoundSetting", "BaseSetting")
        .Field("bgmSlider", &SoundSetting::bgmSlider).Required()
        .Field("vfxSlider", &SoundSetting::vfxSlider).Required();
}

VARNOK_SCREEN(GameSettingPanel) {
    screen.Field("userIdText", &GameSettingPanel::userIdText).Required()
        .Field("playTimeText", &GameSettingPanel::playTimeText).Required()
        .Field("saveText", &GameSettingPanel::saveText).Required()
        .Field("settingRoot", &GameSettingPanel::settingRoot).Required()
        .Field("saveManagerRoot", &GameSettingPanel::saveManagerRoot).Required()
        .Field("transferCodeRoot", &GameSettingPanel::transferCodeRoot).Required()
        .Field("transferCodeText", &GameSettingPanel::transferCodeText).Required()
        .Bind("ChangeTab", &GameSettingPanel::ChangeTab)
        .Bind("Save", &GameSettingPanel::Save)
        .Bind("Reset", &GameSettingPanel::Reset)
        .Bind("QuitGame", &GameSettingPanel::QuitGame)
        .Bind("AdsStatus", &GameSettingPanel::AdsStatus)
        .Bind("FixSaveData", &GameSettingPanel::FixSaveData)
        .Bind("OpenSaveManager", &GameSettingPanel::OpenSaveManager)
        .Bind("BackSaveData", &GameSettingPanel::BackSaveData)
        .Bind("UploadSaveData", &GameSettingPanel::UploadSaveData)
        .Bind("CopyPlayerId", &GameSettingPanel::CopyPlayerId)
        .Bind("ClickReward", &GameSettingPanel::ClickReward)
        .Bind("ShowTransferCode", &GameSettingPanel::ShowTransferCode)
        .Bind("CopyTransferCode", &GameSettingPanel::CopyTransferCode)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
