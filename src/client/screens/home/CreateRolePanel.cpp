/*
 * Leads a new player through making the leader: the opening sequence, the waking story, the memory
 * fragments, then name and portrait, and finally the account login. Confirmed answers go straight
 * into the player data, and Update reads them there to decide when the wake-up button shows. The
 * name check and the login answer through callbacks that reach the panel only while alive_ exists.
 * A successful login closes the panel, stores the account, shows a message or starts the tutorial
 * area, and saves.
 */
#include "client/screens/home/CreateRolePanel.h"

#include <functional>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClientHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/TypedName.h"
#include "client/net/InstallId.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "core/MsgParam.h"
#include "platform/base/Format.h"
#include "platform/engine/CutScene.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "world/Expedition.h"
#include "world/MainGame.h"

namespace Varnok::Client {
namespace {

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

void RaiseStory(int32_t storyId) { Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TriggerEvent, Base::MsgParam::Of(storyId)); }

}  // namespace

void PortraitSelectItem::ClickItem() {
    // panel is set by Init in the owner's Awake; before that a click does nothing.
    if (panel) panel->ChangePortrait(index);
}

void PortraitSelectItem::RefreshSelect(int32_t selected) {
    // With 2 selected, item 2 keeps its colour and the others turn grey.
    if (image) GameHelper::SetImageGrey(image->gameObject(), index != selected);
}

void CreateRolePanel::Awake() {
    // Callbacks hold a weak_ptr to this and lock it before touching the panel. The shared pointer
    // owns only the small cell with the panel's address, not the panel itself.
    alive_ = std::make_shared<CreateRolePanel*>(this);
    selectLst.clear();
    if (portraitLstRoot)
        for (const auto& child : portraitLstRoot->children())
            if (auto* item = child->GetComponent<PortraitSelectItem>()) {
                // Only children carrying a PortraitSelectItem join selectLst; other children of
                // the root are passed over.
                item->Init(this);
                selectLst.push_back(item);
            }
    // The opening's tracks show the lines of the same name.
    for (const auto& track : director->TrackNames())
        if (auto* line = GameHelper::FindEx(openingRoot, track)) director->SetBinding(track, line);
    // The leader's face as the save will draw it.
    for (auto* item : selectLst)
        if (item->image) item->image->SetSprite(GameHelper::GetOtherPlayerPortrait(item->index, false));
}

void CreateRolePanel::OnOpen() {
    // Must be reset before the jumpStory branch below, or StartCreateRole would return at once on
    // a second opening.
    creationStarted_ = false;
    memoryRoot->SetActive(false);
    portraitSelectRoot->SetActive(false);
    nameInputRoot->SetActive(false);
    questionRoot->SetActive(false);
    reasonText->SetText("");
    RefreshNameText();
    if (auto* audio = AudioManager::TryInstance()) audio->StopBGM();
    // -1 means nothing is picked, and OnConfirmPortrait refuses it. The portrait already stored in
    // the player data is not touched here.
    ChangePortrait(-1);
    if (args.option.jumpStory) {
        openingRoot->SetActive(false);
        StartCreateRole();
        return;
    }
    openingRoot->SetActive(true);
    director->Stop();
    director->Play();
}

void CreateRolePanel::AddListeners() {
    AddListener(Base::EEvent::TriggerEventEnd, [this](const Base::MsgParam& p) {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing. The ends of other stories are ignored.
        const auto* story = std::any_cast<int32_t>(&p.p1());
        if (story && *story == kWakeStory) memoryRoot->SetActive(true);
    });
}

void CreateRolePanel::OnClose() {
    // A sequence left playing would start the creation behind a closed screen.
    if (director) director->Stop();
}

void CreateRolePanel::OnDestroy() {
    // From here on, lock() in a pending name or login callback fails and its answer is dropped.
    alive_.reset();
    UIPanel::OnDestroy();
}

void CreateRolePanel::Update() {
    const auto* player = Player();
    // Polled from the player data, so name and portrait can be confirmed in either order. The
    // button hides again if either one is unset.
    wakeupBtnRoot->SetActive(player && player->portraitIndex != -1 && !player->userName.empty());
    if (wakeupBtn) wakeupBtn->interactable = !loginWaiting_;
    memoryBtnRoot->SetActive(collectMemoryCount == kFragmentCount);
}

// Once an opening: the sequence's last signal and its skip button both lead here.
void CreateRolePanel::StartCreateRole() {
    if (creationStarted_) return;
    creationStarted_ = true;
    openingRoot->SetActive(false);
    // Its end shows the fragments; with no story player to play it (or no such story) they show
    // at once, so the leader is never left before an empty screen.
    auto taken = std::make_shared<bool>(false);
    // taken is read as soon as DispatchMsg returns, so a story player has to set it during the
    // dispatch. If it is set, the fragments wait for TriggerEventEnd of kWakeStory; if not, they
    // show right away.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TriggerEvent,
                                             Base::MsgParam::Of(kWakeStory, std::function<void()>{}, taken));
    if (!*taken) memoryRoot->SetActive(true);
}

// The sequence's own last signal must not stop it from inside its frame: only the skip does.
void CreateRolePanel::ClickSkipOpening() {
    director->Stop();
    StartCreateRole();
}

void CreateRolePanel::ClickMemoryFragment(Engine::GameObject* fragment) {
    // A collected fragment is inactive, so clicking it again adds nothing; each one counts once
    // until something activates it again.
    if (!fragment || !fragment->activeSelf()) return;
    ++collectMemoryCount;
    fragment->SetActive(false);
    GameHelper::ShowHint("你记起了一些什么");
}

// The screen's ClickMemoryFragment binding leads here, with the fragment given by its object name
// under memoryRoot. An unknown name is logged and leaves the count alone.
void CreateRolePanel::ClickMemoryFragmentNamed(const std::string& fragmentName) {
    Engine::GameObject* fragment = GameHelper::FindEx(memoryRoot, fragmentName);
    if (!fragment) {
        Base::DebugInfo::Warning("没有记忆碎片 " + fragmentName);
        return;
    }
    ClickMemoryFragment(fragment);
}

// With the fragments gathered the leader can answer who they are.
void CreateRolePanel::ClickRecall() {
    // Update shows the button only at the full count; this check also covers a call that arrives
    // some other way.
    if (collectMemoryCount < kFragmentCount) return;
    memoryRoot->SetActive(false);
    questionRoot->SetActive(true);
}

void CreateRolePanel::ClickMyName() {
    nameInputRoot->SetActive(true);
    const auto* player = Player();
    // Starts from the name kept so far, so text typed and then abandoned is gone the next time the
    // input opens.
    nameInput->SetTextWithoutNotify(player ? player->userName : std::string());
}

void CreateRolePanel::ClickCloseName() { nameInputRoot->SetActive(false); }

void CreateRolePanel::OnConfirmName() {
    if (nameWaiting_) return;  // the name asked about is still being checked
    // The empty test runs on the cleaned text, so input that cleaning reduces to nothing is
    // refused too. A leader must have a name, unlike a unit renamed in ChangeNamePanel.
    const std::string name = CleanTypedName(nameInput->text());
    if (name.empty()) {
        GameHelper::ShowHint("这不是你的名字");
        return;
    }
    if (const std::string refusal = TypedNameRefusal(name); !refusal.empty()) {
        GameHelper::ShowHint(refusal);
        return;
    }
    // Raised before the request, so that an answer arriving within the call itself still finds it
    // set and clears it.
    nameWaiting_ = true;
    std::weak_ptr<CreateRolePanel*> alive = alive_;
    NetClientHelper::CheckPlayerName(name, [alive, name](bool accepted) {
        if (auto self = alive.lock()) (*self)->NameChecked(name, accepted);
    });
}

void CreateRolePanel::NameChecked(const std::string& name, bool accepted) {
    // Cleared for either answer, so a refused name can be followed by another try. The input stays
    // open on refusal.
    nameWaiting_ = false;
    auto* player = Player();
    if (!accepted || !player) {
        GameHelper::ShowHint("该名字已使用或不合法!");
        return;
    }
    nameInputRoot->SetActive(false);
    // Takes the name that was checked, not the input's present text, which may have been edited
    // while the answer was pending.
    player->userName = name;
    RefreshNameText();
    RaiseStory(kNameStory);
}

void CreateRolePanel::RefreshNameText() {
    const auto* player = Player();
    nameText->SetText(player && !player->userName.empty() ? player->userName : std::string("？？？"));
}

void CreateRolePanel::ClickMyPortrait() { portraitSelectRoot->SetActive(true); }

void CreateRolePanel::ChangePortrait(int32_t index) {
    // Only the panel's own choice changes here; the player data gets it in OnConfirmPortrait.
    selectedIdx = index;
    for (auto* item : selectLst) item->RefreshSelect(index);
}

void CreateRolePanel::OnConfirmPortrait() {
    auto* player = Player();
    if (selectedIdx == -1 || !player) {
        GameHelper::ShowHint("这不是你的模样");
        return;
    }
    portraitSelectRoot->SetActive(false);
    player->portraitIndex = selectedIdx;
    RaiseStory(kPortraitStory);
}

void CreateRolePanel::ClickMyProfession() { RaiseStory(kProfessionStory); }

void CreateRolePanel::ClickWakeUp() {
    const auto* player = Player();
    // One login at a time: a second press while the first waits would register twice.
    if (loginWaiting_ || !player || player->portraitIndex == -1 || player->userName.empty()) return;
    // Cleared by LoggedIn or LoginRefused; until then Update keeps the button from being pressed.
    loginWaiting_ = true;
    reasonText->SetText("");
    std::weak_ptr<CreateRolePanel*> alive = alive_;
    // Shared by both callbacks: the second fills it, the first reads it when no account came back.
    // The reason therefore has to arrive before the empty account, or LoginRefused shows just its
    // general text.
    auto reason = std::make_shared<std::string>();
    NetClientHelper::LoginOrCreateAccount(
        0, std::to_string(player->userId), player->userName, player->portraitIndex, InstallId(),
        [alive, reason](std::optional<Base::AccountInfo> account) {
            auto self = alive.lock();
            if (!self) return;
            if (account) (*self)->LoggedIn(*account);
            else (*self)->LoginRefused(*reason);
        },
        [reason](const std::string& why) { *reason = why; });
}

void CreateRolePanel::LoginRefused(const std::string& reason) {
    loginWaiting_ = false;
    GameHelper::ShowHint("创建失败!");
    // With the reason "x" the text reads "创建失败：x"; the hint above stays general.
    reasonText->SetText(reason.empty() ? std::string("创建失败!") : "创建失败：" + reason);
}

void CreateRolePanel::LoggedIn(const Base::AccountInfo& account) {
    loginWaiting_ = false;
    Base::DebugInfo::Log(Common::StrFormat("玩家id={0}", account.id));
    ClosePanel();
    // An account made before names were cleaned may still carry a tag in its name.
    Base::AccountInfo kept = account;
    kept.nickName = CleanTypedName(account.nickName);
    // Stored before the tutorial starts and before the save, so both work with the new account
    // data.
    if (auto* player = Player()) player->UpdateAccountInfo(kept);
    // Without globalData the guide counts as not skipped, and the tutorial area is started.
    // StartArea returns an empty result on success.
    const bool jumpGuide = Base::MainGame::globalData && Base::MainGame::globalData->jumpGuide;
    if (jumpGuide) {
        GameHelper::ShowMessageBox("曾经的回忆在脑海闪过，这是你在被救回庇护所前的经历。");
    } else if (!Base::Expedition::StartArea(kTutorialArea, -1, {}).empty()) {
        // The start put the player back as it was: the new leader stays at the hub.
        GameHelper::ShowHint("关卡数据错误！");
    }
    // Comes last and runs on every branch, so the account is saved whether the tutorial was
    // skipped, started or refused.
    ClientCore::Instance().SavePlayerData();
}

VARNOK_CLASSES(CreateRolePanel) {
    Engine::Registry::Register<PortraitSelectItem>("PortraitSelectItem")
        .Field("image", &PortraitSelectItem::image).Required()
        .Field("index", &PortraitSelectItem::index)
        .Bind("ClickItem", &PortraitSelectItem::ClickItem);
}

VARNOK_SCREEN(CreateRolePanel) {
    // openingRoot, memoryRoot and nameText, among others, are used above without null checks, so a
    // layout has to supply them.
    screen.Arg("option", &CreateRolePanel::Args::option)
        .Field("director", &CreateRolePanel::director).Required()
        .Field("openingRoot", &CreateRolePanel::openingRoot).Required()
        .Field("memoryRoot", &CreateRolePanel::memoryRoot).Required()
        .Field("questionRoot", &CreateRolePanel::questionRoot).Required()
        .Field("nameInputRoot", &CreateRolePanel::nameInputRoot).Required()
        .Field("nameInput", &CreateRolePanel::nameInput).Required()
        .Field("portraitSelectRoot", &CreateRolePanel::portraitSelectRoot).Required()
        .Field("portraitLstRoot", &CreateRolePanel::portraitLstRoot).Required()
        .Field("wakeupBtnRoot", &CreateRolePanel::wakeupBtnRoot).Required()
        .Field("wakeupBtn", &CreateRolePanel::wakeupBtn).Required()
        .Field("memoryBtnRoot", &CreateRolePanel::memoryBtnRoot).Required()
        .Field("nameText", &CreateRolePanel::nameText).Required()
        .Field("reasonText", &CreateRolePanel::reasonText).Required()
        .Bind("StartCreateRole", &CreateRolePanel::StartCreateRole)
        .Bind("ClickSkipOpening", &CreateRolePanel::ClickSkipOpening)
        .Bind("ClickMemoryFragment", &CreateRolePanel::ClickMemoryFragmentNamed)
        .Bind("ClickRecall", &CreateRolePanel::ClickRecall)
        .Bind("ClickMyName", &CreateRolePanel::ClickMyName)
        .Bind("OnConfirmName", &CreateRolePanel::OnConfirmName)
        .Bind("ClickCloseName", &CreateRolePanel::ClickCloseName)
        .Bind("ClickMyPortrait", &CreateRolePanel::ClickMyPortrait)
        .Bind("OnConfirmPortrait", &CreateRolePanel::OnConfirmPortrait)
        .Bind("ClickMyProfession", &CreateRolePanel::ClickMyProfession)
        .Bind("ClickWakeUp", &CreateRolePanel::ClickWakeUp)
        .Preview([] { return PanelArgs{CreateRoleOption{true}}; });
}

}  // namespace Varnok::Client
