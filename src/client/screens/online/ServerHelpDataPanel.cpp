/*
 * Lists the heroes on offer to the current stage run and lets the player ask for one more or hire
 * the selected one. The offers live in the run's serverHelpDataLst, so the panel only draws them
 * and holds a selection. Replies arrive later, when the run may have changed or the screen may be
 * closed: callbacks therefore hold the run and the alive_ token weakly and check them before use.
 * A hire goes from ConfirmHire through the advert to HireOfferedHero, which stands outside the
 * panel so that it can finish without it.
 */
#include "client/screens/online/ServerHelpDataPanel.h"

#include <algorithm>
#include <charconv>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClientHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/screens/expedition/PreBattleInfoPanel.h"
#include "client/screens/online/OutsideText.h"
#include "client/screens/online/UploadRolePanel.h"
#include "config/GameConsts.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {

namespace {

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }
std::shared_ptr<Base::StageWorld> World() { return Base::WorldPlayerServices().CurWorld(); }

constexpr int32_t kDefaultServerHelpAds = 521704186;
// 300 seconds in the ticks of GetCurrentTimeTick, so SelectWantHero can add it to the current time
// directly.
constexpr int64_t kRequestWaitTicks = 5 * 60 * Common::DateTime::TicksPerSecond;
constexpr std::size_t kPlayerNameChars = 16;
constexpr std::size_t kAccountIdChars = 12;

// One static empty list, so HelpDataLst can return a reference even when there is no run.
const std::vector<ServerHelpOffer>& NoOffers() {
    static const std::vector<ServerHelpOffer> none;
    return none;
}

// True while the saved end time lies ahead. A true result also proves that the player and
// counterDownData exist, which RefreshCountDown relies on.
bool RequestWaitRuns() {
    const auto* player = Player();
    return player && player->counterDownData &&
           GameHelper::GetCurrentTimeTick() < player->counterDownData->NextCustomServerHelpTime;
}

// A hire sent and not yet answered.
bool& HireInFlight() {
    // Kept outside the panel, so closing and reopening the screen does not allow a second hire
    // while the first is unanswered.
    static bool inFlight = false;
    return inFlight;
}

// Looks the screen up anew at each call, so a reply never works on a panel pointer kept from
// before the request; null when the screen is not open.
ServerHelpDataPanel* OpenScreen() {
    auto& ui = UIManager::Instance();
    return ui.IsPanelOpening(UIPanelType::ServerHelpDataPanel)
               ? ui.GetCachedPanel<ServerHelpDataPanel>(UIPanelType::ServerHelpDataPanel)
               : nullptr;
}

}  // namespace

int32_t ServerHelpAdsCode() {
    const std::string text = Base::AdsConst::ServerHelp();
    int32_t code = 0;
    // The whole text has to be a number that fits: "12a" stops before the end, an empty text gives
    // an error and a value beyond int32 is out of range, and all three fall back to the default.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    return error == std::errc() && end == text.data() + text.size() ? code : kDefaultServerHelpAds;
}

void HireOfferedHero(const ServerHelpOffer& offer) {
    if (!offer || !offer->data || !offer->choosedData || !offer->choosedData->roleData || HireInFlight()) return;
    HireInFlight() = true;
    // Held weakly, so a pending reply does not keep a finished run alive. The offer is captured as
    // a shared pointer and stays valid even if the run's list is replaced meanwhile.
    std::weak_ptr<Base::StageWorld> run = World();
    NetClientHelper::ConfirmHireRole(offer->data->userId, [offer, run](bool ok) {
        // Cleared before any check, so whichever way the reply ends, the next hire can start.
        HireInFlight() = false;
        auto* player = Player();
        const auto world = run.lock();
        if (!ok) {
            if (OpenScreen()) GameHelper::ShowHint("借调失败!");
            return;
        }
        // The run may have moved on, or spent its hire, while the reply was on its way.
        if (!player || !world || world != World() || world->requestCount <= 0) return;
        const auto& record = offer->choosedData->roleData;
        if (player->GetRoleCopy(record->guid)) return;
        // The marks are set before MemberJoin, which is given this very record. The record is
        // shared with the offer, so the offer in the run's list carries them too.
        record->isCitySoldier = false;
        record->isHire = true;
        record->ToolsmanLife = Base::GameConsts::ServerHelpRoleLife1;
        // Lowered before the message goes out, so a listener that reads requestCount sees the
        // value after this hire.
        --world->requestCount;
        Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ServerHelpDataChanged);
        player->MemberJoin(*record, true);
        if (auto* screen = OpenScreen()) screen->ClosePanel();
        ClientCore::Instance().SavePlayerData();
    });
}

// ---------------------------------------------------------------- one offer

void ServerHelpDataItem::DrawToDo(const ServerHelpOffer& offer) {
    const auto* data = offer ? offer->data.get() : nullptr;
    // Another player's name and words: plain text, never text tags.
    userIdText->richText = false;
    // Name and id are bounded one by one and joined afterwards: SetOutsideText on the joined text
    // would drop the "\n" as a control character and put both on one line.
    userIdText->SetText(data ? BoundedOutsideText(data->userName, kPlayerNameChars) + "\n" +
                                   BoundedOutsideText(data->userId, kAccountIdChars)
                             : std::string());
    const auto& chosen = offer ? offer->choosedData : nullptr;
    SetOutsideText(descText, chosen ? chosen->desc : std::string(), kHeroCommentChars);
    timeText->SetText("游玩时间:" + GameHelper::GetPlayTimeStr(offer ? offer->time : 0));
    // An offer without a chosen hero leaves helpRole null; RefreshRole then hides the picture and
    // shows the error text, and ClickInfo does nothing.
    helpRole = chosen && chosen->roleData ? Base::Utils::GetAdventurerFromData(*chosen->roleData) : nullptr;
    RefreshRole();
}

void ServerHelpDataItem::RefreshRole() {
    roleImg->gameObject()->SetActive(helpRole != nullptr);
    if (!helpRole) {
        nameText->SetText("错误数据");
        return;
    }
    SetUnitPortrait(roleImg, helpRole.get(), false);
    // The limit of 24 covers the whole line: "Lv.15 " already takes 6 characters and leaves 18 for
    // the name.
    SetOutsideText(nameText, Common::StrFormat("Lv.{0} {1}", helpRole->Level, helpRole->Name), 24);
}

void ServerHelpDataItem::ClickInfo() {
    if (helpRole) UIManager::Instance().OpenTopPanel(UIPanelType::RoleSimpleInfoPanel, helpRole);
}

// ---------------------------------------------------------------- the screen

void ServerHelpDataPanel::Awake() {
    UIPanel::Awake();
    helpDataItemLst_ = UIList<ServerHelpOffer, ServerHelpDataItem>::Create(helpLstRoot, true);
    // When the countdown runs out, the request controls come back without the screen being
    // reopened.
    counterDownItem->CounterDownEndEvent = [this] { RefreshCountDown(); };
}

void ServerHelpDataPanel::OnOpen() {
    // A new token for each opening, so a reply to an earlier opening stays expired after a reopen.
    // That reply will not clear requesting_ either, which is why it is reset here.
    alive_ = std::make_shared<int>(0);
    requesting_ = false;
    InitDataLst();
}

void ServerHelpDataPanel::OnClose() { alive_.reset(); }

// The reference points into the run's own list, so use it at once and do not keep it across a
// change of run.
const std::vector<ServerHelpOffer>& ServerHelpDataPanel::HelpDataLst() const {
    const auto world = World();
    return world ? world->serverHelpDataLst : NoOffers();
}

ServerHelpOffer ServerHelpDataPanel::Selected() const {
    return helpDataItemLst_ ? helpDataItemLst_->singleSelectedData : nullptr;
}

void ServerHelpDataPanel::InitDataLst() {
    RefreshCountDown();
    const auto world = World();
    const auto* player = Player();
    // The service is asked only while the run has no offers, so reopening the screen shows the
    // same draw again. An empty reply leaves the list empty, and the next opening asks once more.
    if (!world || !player || !world->serverHelpDataLst.empty()) {
        AfterInitLst();
        return;
    }
    // Draws the empty list now, so nothing stale is on the screen while the request is under way.
    AfterInitLst();
    std::weak_ptr<int> alive = alive_;
    std::weak_ptr<Base::StageWorld> run = world;
    NetClientHelper::GetRandomHeroLst(player->userId, player->accountId, [this, alive, run](const std::vector<ServerHelpOffer>& offers) {
        // The offers belong to the run that asked, open screen or not.
        const auto asked = run.lock();
        if (!asked || asked != World()) return;
        asked->serverHelpDataLst = offers;
        ClientCore::Instance().SavePlayerData();
        // Only the redraw depends on the open screen; the offers are already stored and saved.
        if (!alive.expired()) AfterInitLst();
    });
}

void ServerHelpDataPanel::AfterInitLst() {
    // The selection is cleared before the redraw, because the old one may not be in the new list.
    helpDataItemLst_->SetSingleSelected(nullptr);
    RefreshLst();
}

void ServerHelpDataPanel::RefreshLst() {
    helpDataItemLst_->Init(HelpDataLst(), nullptr,
                           [this](const ServerHelpOffer& offer, ServerHelpDataItem*) { HandleOnSelectItem(offer); });
}

void ServerHelpDataPanel::HandleOnSelectItem(const ServerHelpOffer& offer) {
    helpDataItemLst_->SetSingleSelected(offer);
    // The list is filled again so that its rows are redrawn with the new selection.
    RefreshLst();
}

void ServerHelpDataPanel::RefreshCountDown() {
    const bool waiting = RequestWaitRuns();
    if (waiting) counterDownItem->Init(Player()->counterDownData->NextCustomServerHelpTime);
    // State 1 shows the wait, state 0 the request controls.
    stateSelect->SetSelectIdx(waiting ? 1 : 0);
}

void ServerHelpDataPanel::ClickRequest() {
    if (RequestWaitRuns()) {
        GameHelper::ShowHint("请求过于频繁，请稍后再试!");
        RefreshCountDown();
        return;
    }
    const std::string text = inputField->text();
    int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Only a complete int32 passes: "12 " stops before the end and "3000000000" is out of range,
    // and both get the same hint as an empty field.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        GameHelper::ShowHint("请输入数字id！");
        return;
    }
    // A second click while a request is unanswered is ignored. The flag falls with the reply, so a
    // failed request can be repeated at once: the five-minute wait starts only when a hero is
    // picked.
    if (requesting_) return;
    requesting_ = true;
    std::weak_ptr<int> alive = alive_;
    NetClientHelper::RequestRoleHelp(id, [this, alive](ServerHelpOffer offer) {
        if (alive.expired()) return;
        requesting_ = false;
        if (!offer) {
            GameHelper::ShowHint("请求失败或无此Id");
            return;
        }
        if (CheckHelpData(offer)) {
            SelectWantHero(offer);
            return;
        }
        GameHelper::ShowHint("已请求或者已借调!");
    });
}

// True when the offer may go on to the hero choice. An offer with no chosen hero has no guid to
// compare and passes; otherwise it fails if the run's list already holds an offer whose chosen
// hero has the same guid.
bool ServerHelpDataPanel::CheckHelpData(const ServerHelpOffer& offer) const {
    if (!offer || !offer->choosedData || !offer->choosedData->roleData) return true;
    const std::string& guid = offer->choosedData->roleData->guid;
    return std::none_of(HelpDataLst().begin(), HelpDataLst().end(), [&](const ServerHelpOffer& o) {
        return o && o->choosedData && o->choosedData->roleData && o->choosedData->roleData->guid == guid;
    });
}

void ServerHelpDataPanel::SelectWantHero(const ServerHelpOffer& offer) {
    if (!offer || !offer->data) return;
    std::vector<Base::RoleDataPtr> records;
    // Entries without role data are left out, so the chooser gets only records it can build a unit
    // from.
    for (const auto& entry : offer->data->newRoleLst)
        if (entry && entry->roleData) records.push_back(entry->roleData);
    std::weak_ptr<int> alive = alive_;
    std::weak_ptr<Base::StageWorld> run = World();
    // Runs when a hero is picked in the chooser, perhaps long after it opened, so the run and the
    // player are checked again. Until then neither the list nor the wait has changed, and leaving
    // the chooser without a pick costs nothing.
    ChooseRoleAction pick = [this, alive, run, offer](const std::shared_ptr<Base::Adventurer>& unit, TavernRoleBtn*) {
        const auto world = run.lock();
        auto* player = Player();
        if (!unit || !world || world != World() || !player || !player->counterDownData) return;
        offer->ManualChoose(*unit);
        world->serverHelpDataLst.push_back(offer);
        player->counterDownData->NextCustomServerHelpTime = GameHelper::GetCurrentTimeTick() + kRequestWaitTicks;
        // The offer and the wait are stored before this check, so a pick counts even if this
        // screen has closed; only the redraw is skipped.
        if (alive.expired()) return;
        RefreshLst();
        RefreshCountDown();
    };
    UIManager::Instance().OpenPanel(UIPanelType::ChooseRolePanel, Base::Utils::RoleDataLstToAdventurerLst(records), pick,
                                    std::function<void(Engine::Text*)>([](Engine::Text* info) {
                                        if (info) info->SetText("请选择要借调的角色");
                                    }));
}

// The checks run before the advert, so no video is watched for a hire that cannot work.
// HireOfferedHero repeats those on the run's count and the hero's guid, since both can change
// before the reply.
void ServerHelpDataPanel::ConfirmHire() {
    const auto offer = Selected();
    const auto* player = Player();
    const auto world = World();
    if (!offer || !offer->data || !player) {
        GameHelper::ShowHint("请重新打开界面拉取联网数据");
        return;
    }
    if (offer->data->newRoleLst.empty() || !offer->choosedData || !offer->choosedData->roleData) {
        GameHelper::ShowHint("请选择正确的借调角色");
        return;
    }
    // The offer carries its owner's id as text and the player's is a number, hence the conversion.
    if (offer->data->userId == std::to_string(player->accountId)) {
        GameHelper::ShowHint("不能借调自己的角色!");
        return;
    }
    if (player->GetRoleCopy(offer->choosedData->roleData->guid)) {
        GameHelper::ShowHint("已借调该角色！");
        return;
    }
    if (!world || world->requestCount <= 0) {
        GameHelper::ShowHint("本次远征已无借调次数!");
        return;
    }
    // The offer is captured by value, so a later change of selection does not change which hero is
    // hired.
    ClientCore::Instance().WatchAds([offer] { HireOfferedHero(offer); }, ServerHelpAdsCode());
}

namespace {

// A stage run of the new game's first area with two offers made from its barracks roles, so the
// picture needs no service.
PanelArgs ServerHelpPreview() {
    PreBattlePreviewBuilding();
    const auto world = World();
    const auto* player = Player();
    // Offers already in the run are kept, so a repeated preview does not add the same two again.
    if (!world || !player || !world->serverHelpDataLst.empty()) return PanelArgs{};
    int32_t n = 0;
    for (const auto& record : player->cityRoleLst) {
        if (!record || n == 2) break;
        auto offer = std::make_shared<Base::ServerHelpUserData>();
        // Two different owners: n = 0 gives id "12" and n = 1 gives "305", with times of 7200 and
        // 10800.
        offer->data->userId = std::to_string(12 + 293 * n);
        offer->data->userName = n == 0 ? "远方的指挥官" : "北境守望者";
        offer->time = 3600 * (n + 2);
        auto entry = std::make_shared<Base::ServerHelpRoleData>();
        // A copy, because the new guid and any hire marks would otherwise land on the player's own
        // barracks role.
        entry->roleData = std::make_shared<Base::SerializableRoleData>(*record);
        entry->roleData->guid = "preview-offer-" + std::to_string(n);
        entry->desc = n == 0 ? "擅长突击，带上他吧" : "稳如磐石";
        offer->data->newRoleLst.push_back(entry);
        offer->choosedData = entry;
        world->serverHelpDataLst.push_back(offer);
        ++n;
    }
    return PanelArgs{};
}

}  // namespace

VARNOK_CLASSES(ServerHelpDataPanel) {
    Engine::Registry::Register<ServerHelpDataItem>("ServerHelpDataItem", "BaseUIItem")
        .Field("userIdText", &ServerHelpDataItem::userIdText).Required()
        .Field("nameText", &ServerHelpDataItem::nameText).Required()
        .Field("timeText", &ServerHelpDataItem::timeText).Required()
        .Field("descText", &ServerHelpDataItem::descText).Required()
        .Field("roleImg", &ServerHelpDataItem::roleImg).Required()
        .Bind("ClickInfo", &ServerHelpDataItem::ClickInfo);
}

VARNOK_SCREEN(ServerHelpDataPanel) {
    screen.Field("inputField", &ServerHelpDataPanel::inputField).Required()
        .Field("helpLstRoot", &ServerHelpDataPanel::helpLstRoot).Required()
        .Field("stateSelect", &ServerHelpDataPanel::stateSelect).Required()
        .Field("counterDownItem", &ServerHelpDataPanel::counterDownItem).Required()
        .Bind("ClickRequest", &ServerHelpDataPanel::ClickRequest)
        .Bind("ConfirmHire", &ServerHelpDataPanel::ConfirmHire)
        .Preview(ServerHelpPreview);
}

}  // namespace Varnok::Client
