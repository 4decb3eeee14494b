/*
 * Replay entries come from the service's reply through ReadServerReplay into the list that
 * ShowBattleReplays opens, and go on from there to the battle scene or, through
 * UploadBattleReplay, back to the service. The record's uploadFlag steers this: it hides the
 * upload button, stops a second upload and keeps the player's own battle from being added to the
 * list again. Entries and their records are shared pointers, so what a reply changes in one is
 * seen by an open list at its next Redraw.
 */
#include "client/screens/online/BattleReplayLstPanel.h"

#include <exception>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClientHelper.h"
#include "client/ScreenRegistry.h"
#include "client/TypedName.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/online/OutsideText.h"
#include "core/DebugInfo.h"
#include "platform/base/Json.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

// A bare pointer that may be null and is owned by MainGame. Callers fetch it anew inside each
// reply instead of keeping it across the wait.
Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Entries whose upload has been sent and not yet answered.
std::vector<std::weak_ptr<BattleReplayData>>& Uploading() {
    // Weak pointers, so this list keeps no entry alive; the reply callback in UploadBattleReplay
    // holds the strong one until the answer is in.
    static std::vector<std::weak_ptr<BattleReplayData>> entries;
    return entries;
}
bool IsUploading(const BattleReplayDataPtr& entry) {
    for (const auto& e : Uploading())
        if (e.lock() == entry) return true;
    return false;
}
void DoneUploading(const BattleReplayDataPtr& entry) {
    // Takes out the answered entry and, in the same pass, those whose object is already gone.
    std::erase_if(Uploading(), [&](const std::weak_ptr<BattleReplayData>& e) { return e.expired() || e.lock() == entry; });
}

// Null when the list is not open, which the upload's reply takes as a sign to leave the screen
// alone.
BattleReplayLstPanel* OpenList() {
    auto& ui = UIManager::Instance();
    return ui.IsPanelOpening(UIPanelType::BattleReplayLstPanel)
               ? ui.GetCachedPanel<BattleReplayLstPanel>(UIPanelType::BattleReplayLstPanel)
               : nullptr;
}

}  // namespace

std::string ReplayVersion() { return VARNOK_VERSION; }

BattleReplayDataPtr ReadServerReplay(const ServerReplay& replay) {
    try {
        const auto node = nlohmann::json::parse(replay.replayJson);
        // A record that parses but has no info object is dropped without a warning; text that does
        // not parse throws and ends in the catch below. Either way the caller gets null and skips
        // this one entry, and the rest of the list still shows.
        if (!node.is_object() || !node.contains("info") || !node["info"].is_object()) return nullptr;
        auto entry = std::make_shared<BattleReplayData>();
        entry->info = Base::BattleReplayInfo::FromJson(node["info"].dump());
        // Whatever flag the stored record carries is overwritten, because a replay that came from
        // the service is uploaded by definition and must not offer the upload button.
        entry->info->uploadFlag = true;
        if (node.contains("title") && node["title"].is_string()) entry->title = node["title"].get<std::string>();
        // The id is taken from the service's own field, not from the JSON the uploader sent.
        entry->accountId = replay.accountId;
        return entry;
    } catch (const std::exception& e) {
        Base::DebugInfo::Warning(std::string("跳过一个无法读取的回放: ") + e.what());
        return nullptr;
    }
}

void ShowBattleReplays(std::function<bool()> stillWanted) {
    NetClientHelper::GetBattleReplayLst(ReplayVersion(), [stillWanted](const std::vector<ServerReplay>& received) {
        // Asked when the reply arrives, not when the request leaves, since the player may have
        // moved on in between. Without a function the list opens regardless.
        if (stillWanted && !stillWanted()) return;
        std::vector<BattleReplayDataPtr> list;
        for (const auto& r : received)
            if (auto entry = ReadServerReplay(r)) list.push_back(entry);
        // The player's battle goes last and shares the player's record instead of copying it, so a
        // flag set through the entry is also set on that record.
        if (const auto* player = Player(); player && player->replayData && !player->replayData->uploadFlag) {
            auto own = std::make_shared<BattleReplayData>();
            own->info = player->replayData;
            own->title = kOwnReplayTitle;
            list.push_back(own);
        }
        if (list.empty()) {
            GameHelper::ShowHint("暂无作战经历!");
            return;
        }
        UIManager::Instance().OpenPanel(UIPanelType::BattleReplayLstPanel, list);
    });
}

// ---------------------------------------------------------------- one entry

void BattleReplayItem::DrawToDo(const BattleReplayDataPtr& entry) {
    // With no entry the item holds no record, both texts are emptied and the upload button is
    // hidden.
    _replayInfo = entry ? entry->info : nullptr;
    SetOutsideText(title, entry ? entry->title : std::string(), kReplayTitleChars);
    SetOutsideText(idText, entry ? entry->accountId : std::string(), kReplayIdChars);
    uploadObj->SetActive(_replayInfo && !_replayInfo->uploadFlag);
}

void BattleReplayItem::ClickWatchReplay() {
    // A record of another version would play by other rules than the ones it was made with.
    if (_replayInfo && _replayInfo->version != ReplayVersion()) {
        GameHelper::ShowHint("该回放来自其他版本，无法播放!");
        return;
    }
    ClientCore::Instance().StartReplay(_replayInfo);
}

void BattleReplayItem::ClickUpload() {
    // Keeps its own pointer to the entry, because the item may be drawn with another one before
    // the name is typed; the callback then still uploads the entry that was clicked.
    const auto entry = data;
    if (!entry || !entry->info || entry->info->uploadFlag) return;
    GameHelper::ShowInputText([entry](const std::string& name) { UploadBattleReplay(entry, name); }, 16,
                              "给自己的经历取个名字", "");
}

void UploadBattleReplay(const BattleReplayDataPtr& entry, const std::string& name) {
    const auto* player = Player();
    // The checks of ClickUpload are made again here, as time passes while the name box is open,
    // and an upload sent or finished meanwhile must stop this one.
    if (!entry || !entry->info || !player || entry->info->uploadFlag || IsUploading(entry)) return;
    // The title has to be set before the next line turns the entry into JSON, or the record would
    // travel under its old name.
    entry->title = CleanTypedName(name);
    const std::string content = NetClientHelper::EncipheredRecord(Json::ToJson(*entry));
    // Marked before the request goes out, so the mark is already there for the callback to remove,
    // however soon it runs.
    Uploading().push_back(entry);
    NetClientHelper::UploadBattleReplay(player->accountId, entry->info->version, content, [entry](bool ok) {
        // Removed on success and failure alike; after a failure uploadFlag is still false, so the
        // player can try again.
        DoneUploading(entry);
        // Looked up now and not captured at sending, since the panel may have closed or opened
        // while the request was out.
        auto* list = OpenList();
        if (!ok) {
            if (list) GameHelper::ShowHint("上传战报失败!");
            return;
        }
        entry->info->uploadFlag = true;
        if (auto* p = Player(); p && p->replayData) p->replayData->uploadFlag = true;
        ClientCore::Instance().SavePlayerData();
        // The flags are set and saved by now; what follows touches only the screen.
        if (!list) return;
        GameHelper::ShowHint("上传战报成功!");
        // The list is drawn from the same shared entries, so the new title appears and the upload
        // button goes without another fetch.
        list->Redraw();
    });
}

// ---------------------------------------------------------------- the list

void BattleReplayLstPanel::Awake() {
    UIPanel::Awake();
    // Must exist before OnOpen, because Redraw uses it without a null check.
    replayLst_ = UIList<BattleReplayDataPtr, BattleReplayItem>::Create(replayLstRoot, false);
}

void BattleReplayLstPanel::OnOpen() { Redraw(); }

void BattleReplayLstPanel::Redraw() { replayLst_->Init(args.replays, nullptr, nullptr); }

// ---------------------------------------------------------------- descriptions

namespace {

// The player's own battle (a bare record on a new game) and two replays as the service lists them.
PanelArgs ReplayPreview() {
    std::vector<BattleReplayDataPtr> list;
    auto entry = [&](std::string title, std::string id, bool uploaded) {
        auto e = std::make_shared<BattleReplayData>();
        e->info = std::make_shared<Base::BattleReplayInfo>();
        e->info->version = ReplayVersion();
        e->info->uploadFlag = uploaded;
        e->title = std::move(title);
        e->accountId = std::move(id);
        list.push_back(e);
    };
    entry("黑石要塞的守卫", "12", true);
    entry("风暴中的突围", "305", true);
    entry(kOwnReplayTitle, "", false);
    // Relies on the player's own entry being added last, as back() is the one whose bare record is
    // replaced by the real battle.
    if (const auto* player = Player(); player && player->replayData) list.back()->info = player->replayData;
    return PanelArgs{list};
}

}  // namespace

VARNOK_CLASSES(BattleReplayLstPanel) {
    Engine::Registry::Register<BattleReplayItem>("BattleReplayItem", "BaseUIItem")
        .Field("title", &BattleReplayItem::title).Required()
        .Field("idText", &BattleReplayItem::idText).Required()
        .Field("uploadObj", &BattleReplayItem::uploadObj).Required()
        .Bind("ClickWatchReplay", &BattleReplayItem::ClickWatchReplay)
        .Bind("ClickUpload", &BattleReplayItem::ClickUpload);
}

VARNOK_SCREEN(BattleReplayLstPanel) {
    screen.Arg("replays", &BattleReplayLstPanel::Args::replays).Required()
        .Field("replayLstRoot", &BattleReplayLstPanel::replayLstRoot).Required()
        .Preview(ReplayPreview);
}

}  // namespace Varnok::Client
