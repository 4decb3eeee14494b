/*
 * Lets the player lend home-base heroes to other players and collect the reward for how often they
 * were borrowed. The rows are shared slot records: a pick, a comment or a removal edits the record
 * in place, and nothing goes to the service until OnClickManage sends the filled ones. OnOpen
 * first draws blank slots, then asks the service for the current offer and rebuilds the list from
 * it with InitLst and Refresh. Replies arrive later, so the callbacks hold a weak copy of alive_
 * and test it before they touch the panel.
 */
#include "client/screens/online/UploadRolePanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClientHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/screens/online/OutsideText.h"
#include "config/GameConsts.h"
#include "core/EEvent.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "units/RewardDrop.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {

// Null while no player is loaded. The pointer does not own the player, so callbacks call this
// again instead of keeping the pointer from before a request.
Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

constexpr const char* kEmptySlot = "请选择";

// Never negative: InitLst casts this to size_t, where -1 would become a huge count and its fill
// loop would not end. Without a player or ship data it is 0.
int32_t UploadLimit() {
    const auto* player = Player();
    return player && player->shipData ? std::max(0, player->shipData->MaxUploadCount()) : 0;
}

// Makes a new record on each call. Slots are edited in place, so one shared blank record would
// show the same hero in every empty row.
Base::ServerHelpRolePtr EmptySlot() {
    auto slot = std::make_shared<Base::ServerHelpRoleData>();
    slot->desc = kEmptySlot;
    return slot;
}

// A borrow reward asked for and not yet answered: the service pays each borrow once.
bool& ClaimInFlight() {
    // Static and not a panel member, so closing and reopening the screen while a claim is pending
    // does not allow a second one.
    static bool inFlight = false;
    return inFlight;
}

}  // namespace

// The tests run upwards and the first match wins, so this relies on the limits in GameConsts
// rising. Each limit belongs to the tier above it: a count equal to ServerHelpTimeMin is no longer
// under it and already gets the ServerHelpRewardMin pool.
BorrowRewardTier BorrowRewardFor(int32_t count) {
    using C = Base::GameConsts;
    using P = Base::RewardPoolConst;
    if (count < C::ServerHelpTimeMin) return {0, "还需要努力。"};
    if (count < C::ServerHelpTime0) return {P::ServerHelpRewardMin, "是有一小份您的包裹，但我觉得现在领取还早。"};
    if (count < C::ServerHelpTime1) return {P::ServerHelpReward0, "信使托我给您带了一份包裹，我觉得还可以再努努力。"};
    if (count < C::ServerHelpTime2) return {P::ServerHelpReward1, "其他战区的指挥官为您准备了谢礼，感谢您的及时支援。"};
    return {P::ServerHelpReward2, "指挥所感激您的巨大贡献，倾尽所有表达了他们的谢意。"};
}

// ---------------------------------------------------------------- one slot

void UploadRoleItem::DrawToDo(const Base::ServerHelpRolePtr& slot) {
    SetOutsideText(descText, slot ? slot->desc : std::string(), kHeroCommentChars);
    // The hero is rebuilt from the record at each draw, so a change to roleData shows only after
    // another DrawToDo. A null slot or one without a hero gives null, which RefreshRole takes as
    // empty.
    helpRole = slot && slot->roleData ? Base::Utils::GetAdventurerFromData(*slot->roleData) : nullptr;
    RefreshRole();
}

void UploadRoleItem::RefreshRole() {
    roleImg->gameObject()->SetActive(helpRole != nullptr);
    if (helpRole) {
        SetUnitPortrait(roleImg, helpRole.get(), false);
        SetOutsideText(nameText, Common::StrFormat("Lv.{0} {1}", helpRole->Level, helpRole->Name), 24);
    } else {
        nameText->SetText("");
    }
    // Index 0 is the look of a filled slot, 1 that of an empty one.
    select->SetSelectIdx(helpRole ? 0 : 1);
    GetRefsGameObject("RemoveBtn")->SetActive(helpRole != nullptr);  // an empty slot has nothing to remove
}

void UploadRoleItem::ChangeDesc() {
    const auto slot = data;
    if (!slot) return;
    // The slot may be gone from the screen by the time the text comes: the record still takes it.
    GameHelper::ShowInputText(
        [slot](const std::string& text) {
            // Cut to the comment limit before it is stored, because this same field is what
            // OnClickManage uploads.
            slot->desc = BoundedOutsideText(text, kHeroCommentChars);
            auto& ui = UIManager::Instance();
            if (ui.IsPanelOpening(UIPanelType::UploadRolePanel))
                if (auto* panel = ui.GetCachedPanel<UploadRolePanel>(UIPanelType::UploadRolePanel)) panel->Refresh();
        },
        static_cast<int32_t>(kHeroCommentChars), "请简要评价该角色", "");
}

void UploadRoleItem::OnClickRemove() {
    if (!data) return;
    // Clears the record, not the row: the panel's list holds the same object, so OnClickManage
    // then skips it for having no roleData.
    data->roleData = nullptr;
    data->desc = kEmptySlot;
    DrawToDo(data);
}

// ---------------------------------------------------------------- the screen

void UploadRolePanel::Awake() {
    UIPanel::Awake();
    selectedLst_ = UIList<Base::ServerHelpRolePtr, UploadRoleItem>::Create(selectedLstRoot, false);
}

void UploadRolePanel::OnOpen() {
    uploadRoleLst.clear();
    invitedData = std::make_shared<Base::ServerHelpUserData>();
    // A reply to an earlier opening returns before it clears this flag, so without the reset here
    // the deploy button could stay blocked after a reopen.
    deploying_ = false;
    // Any weak copy taken in an earlier opening expires at this point, even though the panel
    // object itself may be the same one.
    alive_ = std::make_shared<int>(0);
    InitLst();
    Refresh();
    const auto* player = Player();
    if (!player) return;
    std::weak_ptr<int> alive = alive_;
    NetClientHelper::RequestRoleHelp(player->accountId, [this, alive](std::shared_ptr<Base::ServerHelpUserData> offer) {
        if (alive.expired()) return;
        // A missing offer becomes an empty one, so the screen shows zero borrows and blank slots.
        invitedData = offer ? offer : std::make_shared<Base::ServerHelpUserData>();
        InitLst();
        Refresh();
    });
}

void UploadRolePanel::AddListeners() {
    // The slot limit comes from the ship's data and may have changed with the technology, so the
    // blank slots are counted out anew.
    AddListener(Base::EEvent::TechnologyChange, [this](const Base::MsgParam&) {
        InitLst();
        Refresh();
    });
}

void UploadRolePanel::OnClose() { alive_.reset(); }

// Offered heroes come first, then blanks up to the limit: two heroes with a limit of 5 give three
// blanks. With more heroes than the limit none is cut here; OnClickManage refuses to send too
// many.
void UploadRolePanel::InitLst() {
    uploadRoleLst.clear();
    if (invitedData && invitedData->data)
        for (const auto& entry : invitedData->data->newRoleLst)
            if (entry) uploadRoleLst.push_back(entry);
    const auto limit = static_cast<std::size_t>(UploadLimit());
    while (uploadRoleLst.size() < limit) uploadRoleLst.push_back(EmptySlot());
}

void UploadRolePanel::Refresh() {
    const int32_t deployed = invitedData && invitedData->data ? static_cast<int32_t>(invitedData->data->newRoleLst.size()) : 0;
    invitedText->SetText(Common::StrFormat("借调次数:{0}", invitedData ? invitedData->invitedCount : 0));
    uploadText->SetText(Common::StrFormat("已部署:{0}/{1}", deployed, UploadLimit()));
    const auto* player = Player();
    upgradeBtnObj->SetActive(!(player && player->IsTechnologyMax(UploadTechId)));
    selectedLst_->Init(uploadRoleLst, nullptr,
                       [this](const Base::ServerHelpRolePtr& slot, UploadRoleItem* item) { HandleOnClickItem(slot, item); });
}

void UploadRolePanel::HandleOnClickItem(const Base::ServerHelpRolePtr& slot, UploadRoleItem*) {
    const auto* player = Player();
    if (!slot || !player) return;
    std::vector<Base::RoleDataPtr> candidates;
    for (const auto& role : player->cityRoleLst) {
        if (!role) continue;
        // Compared by guid, since the slot holds a separate copy of the role. The hero already in
        // the clicked slot counts as placed too, so it is not offered again.
        const bool placed = std::any_of(uploadRoleLst.begin(), uploadRoleLst.end(), [&](const Base::ServerHelpRolePtr& s) {
            return s && s->roleData && s->roleData->guid == role->guid;
        });
        if (!placed) candidates.push_back(role);
    }
    std::weak_ptr<int> alive = alive_;
    ChooseRoleAction pick = [this, alive, slot](const std::shared_ptr<Base::Adventurer>& unit, TavernRoleBtn*) {
        if (!unit) return;
        // Stores a snapshot of the chosen hero in the shared slot. This needs no panel, so it
        // comes before the alive test; only the redraw depends on the screen still being open. The
        // comment is reset as well, since the old one described another hero.
        slot->roleData = std::make_shared<Base::SerializableRoleData>(*unit);
        slot->desc = "等待借调";
        if (!alive.expired()) Refresh();
    };
    UIManager::Instance().OpenPanel(UIPanelType::ChooseRolePanel, Base::Utils::RoleDataLstToAdventurerLst(candidates), pick,
                                    std::function<void(Engine::Text*)>([](Engine::Text* info) {
                                        if (info) info->SetText("选择要部署的角色");
                                    }));
}

void UploadRolePanel::OnClickManage() {
    const auto* player = Player();
    if (!player || deploying_) return;
    std::vector<Base::ServerHelpRolePtr> entries;
    for (const auto& slot : uploadRoleLst)
        if (slot && slot->roleData) entries.push_back(slot);
    if (entries.empty()) {
        GameHelper::ShowHint("请选择角色!");
        return;
    }
    if (static_cast<int32_t>(entries.size()) > UploadLimit()) {
        GameHelper::ShowHint(Common::StrFormat("最多部署{0}名角色!", UploadLimit()));
        return;
    }
    // Set only after all the checks, so an early return leaves the button usable. From here until
    // the reply further taps do nothing.
    deploying_ = true;
    std::weak_ptr<int> alive = alive_;
    NetClientHelper::UploadRole(player->accountId, player->userName, entries, [this, alive](bool ok) {
        if (alive.expired()) return;
        deploying_ = false;
        if (!ok) {
            GameHelper::ShowHint("部署失败！");
            return;
        }
        Refresh();
        GameHelper::ShowHint("部署成功！");
    });
}

void UploadRolePanel::OnClickUpgradeUpload() { UIManager::Instance().OpenPanel(UIPanelType::TechnologyUpgradePanel, UploadTechId); }

void UploadRolePanel::OnClickGetInvitedTime() {
    const auto* player = Player();
    if (!player) return;
    std::weak_ptr<int> alive = alive_;
    // Asks for the count afresh, so the tier follows the service's answer and not the number drawn
    // at opening. The pool is fixed when the box is built, and the claim uses that value.
    NetClientHelper::GetRoleInvitedTime(player->userId, player->accountId, [this, alive](int32_t count) {
        if (alive.expired()) return;
        const BorrowRewardTier tier = BorrowRewardFor(count);
        GameHelper::ShowMultiConfirmMessageBox(
            Common::StrFormat("被借调次数:{0}\r\n{1}", count, tier.message), "领取奖励", "离开",
            [this, alive, pool = tier.pool] {
                if (pool == 0) {
                    GameHelper::ShowHint("尚未有奖励可领取！");
                    return;
                }
                const auto* p = Player();
                if (!p || ClaimInFlight()) return;
                ClaimInFlight() = true;
                NetClientHelper::GetServerHelpTimeReward(p->userId, p->accountId, [this, alive, pool](bool ok) {
                    // Cleared before anything can return, otherwise a reply to a closed screen
                    // would block claims until the game restarts.
                    ClaimInFlight() = false;
                    auto* claimer = Player();
                    if (ok && claimer) {
                        // Paid and saved before the alive test: the reward belongs to the player,
                        // not to the screen, and must arrive even if the panel was closed
                        // meanwhile.
                        claimer->AddGlobalReward(Base::Utils::GetRewardDrop(pool, 0));
                        ClientCore::Instance().SavePlayerData();
                    }
                    if (alive.expired()) return;
                    if (invitedData) invitedData->invitedCount = 0;
                    Refresh();
                });
            });
    });
}

VARNOK_CLASSES(UploadRolePanel) {
    // The four fields are required because the row's methods use them without a null test.
    Engine::Registry::Register<UploadRoleItem>("UploadRoleItem", "BaseUIItem")
        .Field("nameText", &UploadRoleItem::nameText).Required()
        .Field("descText", &UploadRoleItem::descText).Required()
        .Field("roleImg", &UploadRoleItem::roleImg).Required()
        .Field("select", &UploadRoleItem::select).Required()
        .Bind("ChangeDesc", &UploadRoleItem::ChangeDesc)
        .Bind("OnClickRemove", &UploadRoleItem::OnClickRemove);
}

VARNOK_SCREEN(UploadRolePanel) {
    screen.Field("invitedText", &UploadRolePanel::invitedText).Required()
        .Field("uploadText", &UploadRolePanel::uploadText).Required()
        .Field("upgradeBtnObj", &UploadRolePanel::upgradeBtnObj).Required()
        .Field("selectedLstRoot", &UploadRolePanel::selectedLstRoot).Required()
        .Bind("OnClickManage", &UploadRolePanel::OnClickManage)
        .Bind("OnClickUpgradeUpload", &UploadRolePanel::OnClickUpgradeUpload)
        .Bind("OnClickGetInvitedTime", &UploadRolePanel::OnClickGetInvitedTime)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
