/*
 * Runs the home screen. OnOpen takes the current player, creates the two lists once and fetches
 * the scene's cameras; AddListeners then ties game events to the refresh methods and draws
 * everything a first time, so it needs OnOpen to have run before it. Refreshes read the shared
 * playerData and rebuild what they show instead of patching it. Dragging moves the virtual camera
 * and then re-places the building overlays. The tips run on two clocks: FixedUpdate picks a new
 * tip and Update writes it out letter by letter.
 */
#include "client/screens/home/ShipPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClientHelper.h"
#include "client/SceneInitiators.h"
#include "client/ScreenRegistry.h"
#include "client/UIDrag.h"
#include "client/UIManager.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/screens/home/BuildingBtn.h"
#include "battle/BattleBuilding.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "config/StoryTaskConfig.h"
#include "core/DebugInfo.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/engine/Animation.h"
#include "platform/engine/CameraRig.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/WorldUtils.h"

namespace Varnok::Client {
namespace {

// Counts characters, not bytes, so a tip of 48 characters takes 2 seconds in any script.
constexpr float kTipCharsPerSecond = 24;

// The byte length of the first n characters of a UTF-8 text.
std::size_t Utf8Prefix(const std::string& s, std::size_t n) {
    std::size_t i = 0;
    while (i < s.size() && n > 0) {
        // Steps over a lead byte and then its continuation bytes (10xxxxxx), so the cut never
        // splits a character of well-formed text. For "a任b" and n = 2, i goes to 1 and then to 4.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --n;
    }
    // An n beyond the end of the text gives the full size, so callers may overshoot.
    return i;
}
// Counts the bytes that start a character: "a任b" has 5 bytes and gives 3. On well-formed text this
// agrees with the steps Utf8Prefix takes.
std::size_t Utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

// ---------------- small items ----------------

void RedPointItem::SetRedPoint(int32_t count) {
    if (root) root->SetActive(count > 0);
    if (countText) countText->SetText(Common::ToText(count));
}

std::string TravellerDataItem::TypeText(const Base::TravellerData& traveller) {
    switch (traveller.type) {
        case Base::ETravellerType::Task: return "任务";
        case Base::ETravellerType::Reward: return "奖励";
        case Base::ETravellerType::Member: return "道谢";
        // An unlisted type gives an empty text, which DrawToDo still writes, so no earlier label
        // stays on the row.
        default: return {};
    }
}

void TravellerDataItem::DrawToDo(const std::shared_ptr<Base::TravellerData>& traveller) {
    if (!traveller) return;
    if (simpleUnitInfo) {
        // The data is stored in the unit info first and drawn from there, so what it holds and
        // what it shows agree.
        simpleUnitInfo->data = SimpleUnitInfoData(traveller->roleData);
        simpleUnitInfo->DrawToDo(simpleUnitInfo->data);
    }
    if (nameText) nameText->SetText(TypeText(*traveller));
}

void RoomCellItem::DrawToDo(const RoomCell& cell) {
    if (!nameText) return;
    // A technology at level 3 reads as its name followed by "Lv.3"; a slot without one gets the
    // vacant label.
    nameText->SetText(cell.technology ? Common::StrFormat("{0}Lv.{1}", cell.technology->GetName(), cell.technology->level) : "空地");
}

// ---------------- the hub ----------------

void ShipPanel::Awake() {
    UIPanel::Awake();
    if (debugRoot) debugRoot->SetActive(false);
    if (dragPanel) {
        // The handler holds a plain pointer to this panel, so dragPanel must not raise drags after
        // the panel is destroyed.
        dragPanel->DragEvent = [this](UIDrag*, Engine::PointerEventData& e) { HandleDrag(e.position, e.delta); };
    }
}

bool ShipPanel::TestControlsAllowed() {
    // Only the exact text "1" passes; a missing setting or any other value is refused with a
    // logged warning.
    if (Common::Settings::Get("dev.testControls") == "1") return true;
    Base::DebugInfo::Warning("Test controls are off in this game");
    return false;
}

void ShipPanel::OnOpen() {
    // Set first, because RefreshHouseKeeper below and the listeners later read this copy. It keeps
    // the player alive while the panel holds it.
    playerData = Base::MainGame::playerData;
    // The lists are created on the first opening and kept for later ones; until then the refresh
    // methods return without drawing.
    if (!resLst_) resLst_ = UIList<Base::ItemDataPtr, ResItem>::Create(resLstRoot, false);
    if (!travellerLst_) travellerLst_ = UIList<std::shared_ptr<Base::TravellerData>, TravellerDataItem>::Create(travellerLstRoot, false);
    RefreshHouseKeeper();
    if (dialogRoot) dialogRoot->SetActive(false);
    SpeakTip();
    // Without a scene initiator both cameras are null, and HandleDrag then ignores every drag.
    auto* initiator = RiderSceneInitiator::TryInstance();
    mainCamera = initiator ? initiator->mainCamera : nullptr;
    cm = initiator ? initiator->cm : nullptr;
}

void ShipPanel::AddListeners() {
    // Captures only this, so it can be copied into several registrations and outlive the local
    // variable.
    const auto refreshLists = [this](const Base::MsgParam&) {
        RefreshResources();
        RefreshTravellers();
    };
    for (auto e : {Base::EEvent::RoomOpChange, Base::EEvent::MemberChange,
                   Base::EEvent::World_StageWorldChanged, Base::EEvent::ItemChange})
        AddListener(e, refreshLists);
    AddListener(Base::EEvent::ShipStateChange, [this](const Base::MsgParam&) {
        RefreshResources();
        RefreshTravellers();
        // LandMissionTeam leaves the panel open; it is this state that closes it. Closing comes
        // last, after the lists are refreshed.
        if (playerData && playerData->shipData && playerData->shipData->shipState == Base::EShipState::LandMission) ClosePanel();
    });
    AddListener(Base::EEvent::HQBuildingChanged, [this](const Base::MsgParam&) {
        // The scene's buildings are refreshed before the overlays, because RefreshBuildingBtns
        // builds one overlay per building object the initiator lists.
        if (auto* initiator = RiderSceneInitiator::TryInstance()) initiator->RefreshBuilding();
        RefreshBuildingBtns();
    });
    const auto updateAll = [this](const Base::MsgParam&) {
        for (auto* btn : BuildingBtnLst) btn->UpdateState();
    };
    // The technologies change both the lists and the overlays: one handler does both.
    AddListener(Base::EEvent::TechnologyChange, [this, refreshLists, updateAll](const Base::MsgParam& p) {
        refreshLists(p);
        updateAll(p);
    });
    AddListener(Base::EEvent::TechCountDownChange, updateAll);
    AddListener(Base::EEvent::ProductionChange, [this](const Base::MsgParam& p) {
        // The pointer form of any_cast gives null instead of throwing when the event carries
        // something other than an int32_t, and the event is then ignored.
        const auto* pos = std::any_cast<int32_t>(&p.p1());
        if (!pos) return;
        // Only the overlay at the reported position is updated. Overlays without a building, or
        // whose building has no HQBuilding, are passed over.
        for (auto* btn : BuildingBtnLst)
            if (btn->TargetBuilding && btn->TargetBuilding->HQBuilding && btn->TargetBuilding->HQBuilding->GetPosIndex() == *pos)
                btn->UpdateState();
    });
    // The headquarters carries the warzone notice, so a finished warzone or area redraws it.
    const auto refreshHQ = [this](const Base::MsgParam&) {
        for (auto* btn : BuildingBtnLst)
            if (btn->BuildingId() == static_cast<int32_t>(Base::EHQBuildingType::HQ)) RedPointManager::Instance().RefreshBuildingBtn(*btn);
    };
    AddListener(Base::EEvent::WarzoneCompleted, refreshHQ);
    AddListener(Base::EEvent::AreaCompleted, refreshHQ);
    AddListener(Base::EEvent::StoryCompleted, [](const Base::MsgParam&) { ClientCore::Instance().SavePlayerData(); });
    AddListener(Base::EEvent::TravellerChanged, [this](const Base::MsgParam&) { RefreshTravellers(); });
    AddListener(Base::EEvent::Redpoint_HouseKeeper, [this](const Base::MsgParam&) { RefreshHouseKeeper(); });

    // The listeners run only on later events, so the first drawing is done by hand here.
    RefreshResources();
    RefreshTravellers();
    RefreshBuildingBtns();
    PlayBGM("city");
    OpenFirstStory();
    ClientCore::Instance().DownloadServerActivityReward();

    // Registered before the mail request below, so a change raised by even an immediate reply is
    // heard.
    AddListener(Base::EEvent::MailChanged, [this](const Base::MsgParam&) {
        if (mailRedPoint) mailRedPoint->SetRedPoint(playerData ? static_cast<int32_t>(playerData->mailLst.size()) : 0);
    });
    // The badge starts hidden and takes its count from the next MailChanged.
    if (mailRedPoint) mailRedPoint->SetRedPoint(0);
    if (playerData) {
        // The pending request holds the player weakly, so it does not keep a replaced game in
        // memory. The callback does not use the panel either, so it may run after the panel has
        // closed.
        std::weak_ptr<Base::PlayerData> asked = playerData;
        NetClientHelper::SyncMailLst(playerData->accountId, [asked](const std::vector<Base::MailPtr>& mails) {
            // A reply for a game replaced meanwhile is dropped.
            if (auto player = asked.lock(); player && player == Base::MainGame::playerData) player->SetMailLst(mails);
        });
    }
}

void ShipPanel::OpenFirstStory() {
    if (!playerData) return;
    // An index of -1 sends the player to role creation. The early return keeps a story from
    // starting at the same time; the story is looked up again the next time AddListeners runs.
    if (playerData->portraitIndex == -1) {
        UIManager::Instance().OpenPanel(UIPanelType::CreateRolePanel);
        return;
    }
    // NextCityStory gives 0 when no story is due.
    if (const int32_t first = Base::Utils::NextCityStory(); first != 0) Base::Utils::TriggerStory(first, nullptr);
}

void ShipPanel::OnClose() {
    // Forgetting the shown tips lets the next opening choose from the full set again.
    showedTipLst.clear();
    if (dialogAnim) dialogAnim->Rewind();
    if (shopkeeperAnim) shopkeeperAnim->Rewind();
}

// One full production is enough to show the mark. Null entries are skipped, and without a player
// the mark is hidden.
void ShipPanel::RefreshHouseKeeper() {
    bool full = false;
    if (playerData)
        for (const auto& p : playerData->GetGatherProductionLst()) full = full || (p && p->IsFull());
    if (houseKeeperRedpoint) houseKeeperRedpoint->SetActive(full);
}

void ShipPanel::RefreshResources() {
    if (!resLst_) return;
    std::vector<Base::ItemDataPtr> shown;
    if (playerData)
        for (const auto& item : playerData->GetGlobalScoreItemLst()) {
            // The header takes only items whose config row has the HQHead display type; null items
            // and items without a row are left out.
            const auto* row = item ? Config::ItemConfigManager::GetConfig(item->ID()) : nullptr;
            if (row && row->displayType == Base::ItemDisplayType::HQHead) shown.push_back(item);
        }
    // Runs with an empty list too, so a missing player clears the header instead of leaving old
    // amounts in it.
    resLst_->Init(shown);
}

void ShipPanel::RefreshTravellers() {
    if (!travellerLst_) return;
    const auto travellers = playerData ? playerData->travellerLst : std::vector<std::shared_ptr<Base::TravellerData>>{};
    if (travellerRoot) travellerRoot->SetActive(!travellers.empty());
    // The callback gets its traveller as an argument and captures nothing, so it does not depend
    // on the panel's state.
    travellerLst_->Init(travellers, nullptr,
                        [](const std::shared_ptr<Base::TravellerData>& t, TravellerDataItem*) {
                            UIManager::Instance().OpenPanel(UIPanelType::TravellerInfoPanel, t);
                        });
}

// Destroys all overlays and builds them anew from the scene. Pointers taken from BuildingBtnLst
// earlier are invalid after this call.
void ShipPanel::RefreshBuildingBtns() {
    if (!buildingBtnRoot || !buildingBtnPrefab) return;
    auto& engine = Engine::Engine::Get();
    // Loops over a copy of the child list, so Destroy may change the original meanwhile, and the
    // copied shared pointers keep each child alive until the loop ends.
    for (const auto& child : std::vector<std::shared_ptr<Engine::GameObject>>(buildingBtnRoot->children())) engine.Destroy(child.get());
    // Cleared before the early return below, so the list never keeps pointers to destroyed
    // overlays when there is no scene.
    BuildingBtnLst.clear();
    auto* initiator = RiderSceneInitiator::TryInstance();
    if (!initiator) return;
    for (auto* model : initiator->cityInitPosObjLst) {
        // A null entry uses up no number: for the entries A, null, B the overlays are named
        // BuildingBtn0 and BuildingBtn1.
        if (!model) continue;
        Engine::GameObject* obj = CloneObject(buildingBtnPrefab);
        // Named after its slot, so each overlay is found by name.
        obj->SetName("BuildingBtn" + std::to_string(BuildingBtnLst.size()));
        obj->SetParent(buildingBtnRoot);
        obj->SetActive(true);
        obj->localPosition = {0, 0, 0};
        auto* btn = obj->GetComponent<BuildingBtn>();
        if (!btn) continue;
        // The target has to be set before the three calls below, which work on the overlay's
        // building. Init is also what FollowCamera repeats after each camera move.
        btn->TargetBuilding = model;
        btn->Init();
        btn->UpdateState();
        RedPointManager::Instance().RefreshBuildingBtn(*btn);
        BuildingBtnLst.push_back(btn);
    }
}

void ShipPanel::HandleDrag(Engine::Vec2 position, Engine::Vec2 delta) {
    auto* camera = mainCamera ? mainCamera->GetComponent<Engine::Camera>() : nullptr;
    if (!camera || !cm) return;
    // The drag reports the pointer's current position and its last step, so the difference is
    // where the pointer was before.
    const Engine::Vec2 previous = position - delta;
    // Both points go through the same camera before it moves, so their difference comes from the
    // pointer alone.
    const Engine::Vec3 from = GameHelper::ScreenPointToWorldPoint(camera, previous.x, previous.y);
    const Engine::Vec3 to = GameHelper::ScreenPointToWorldPoint(camera, position.x, position.y);
    // Only x moves, held within the limits: with limits -5 and 5, a sum of 7 becomes 5. std::clamp
    // requires the lower limit not to exceed the upper one, and the default of 0 and 0 pins the
    // camera at 0.
    cm->localPosition.x = std::clamp(cm->localPosition.x + (to.x - from.x), cameraPositionLimit.x, cameraPositionLimit.y);
    FollowCamera();
}

// The real camera takes the virtual one's place now, so the overlays fit the new view at once.
void ShipPanel::FollowCamera() {
    if (auto* brain = mainCamera ? mainCamera->GetComponent<Engine::CameraBrain>() : nullptr) brain->LateUpdate();
    for (auto* btn : BuildingBtnLst) btn->Init();
}

// ---------------- the shopkeeper's tips ----------------

void ShipPanel::SpeakTip() {
    // Picks a tip not yet shown in this round and restarts the bubble. Tips are compared by text,
    // so two equal entries count as shown together.
    const auto& tips = ClientCore::Instance().randomTipLst;
    std::vector<std::string> candidates;
    for (const auto& t : tips)
        if (std::find(showedTipLst.begin(), showedTipLst.end(), t) == showedTipLst.end()) candidates.push_back(t);
    // Once every tip has been shown a new round starts with all of them. With tips A, B and C the
    // fourth call chooses among all three again, so it can repeat the third one.
    if (candidates.empty()) {
        showedTipLst.clear();
        candidates = tips;
    }
    tipText_ = candidates.empty() ? std::string() : Base::Utils::RandomTool::GetRandomListItem(candidates, Base::Utils::RandomTool::Shown());
    // The shopkeeper keeps quiet rather than show an empty bubble.
    if (dialogRoot) dialogRoot->SetActive(!tipText_.empty());
    showedTipLst.push_back(tipText_);
    // The count and the visible text are reset together, so Update writes the new tip from its
    // first character.
    writtenChars_ = 0;
    if (dialogText) dialogText->SetText("");
    if (dialogAnim) dialogAnim->Restart();
    if (shopkeeperAnim) shopkeeperAnim->Restart();
}

void ShipPanel::FixedUpdate() {
    // Adds up fixed steps until kTipSeconds is reached: at a step of 0.02 that is about 1500
    // steps. Only this method restarts the count, so a tip spoken by OnOpen does not.
    pastTime += Engine::Engine::Get().time().fixedDeltaTime;
    if (pastTime >= kTipSeconds) {
        pastTime = 0;
        SpeakTip();
    }
}

void ShipPanel::Update() {
    const std::size_t total = Utf8Length(tipText_);
    // Stops the work once the whole tip is written; an empty tip has a total of 0 and returns at
    // once.
    if (!dialogText || writtenChars_ >= static_cast<float>(total)) return;
    // The count keeps its fraction between frames. At 60 frames a second it grows by 0.4, so 0.4,
    // 0.8 and 1.2 show the first character on the third frame.
    writtenChars_ += Engine::Engine::Get().time().unscaledDeltaTime * kTipCharsPerSecond;
    // The last step may pass the total; Utf8Prefix then stops at the end and the full tip is
    // written.
    dialogText->SetText(tipText_.substr(0, Utf8Prefix(tipText_, static_cast<std::size_t>(writtenChars_))));
}

// ---------------- buttons ----------------

void ShipPanel::LandMissionTeam() {
    // The player is tested first, so the formations are read only when there is one. No player and
    // no formation give the same hint.
    if (!playerData || playerData->EmbattleConfigs().empty()) {
        GameHelper::ShowHint("请先编成小队!");
        return;
    }
    Base::Expedition::StartLandMission(*playerData);
}

void ShipPanel::ClickTeam() { UIManager::Instance().OpenPanel(UIPanelType::EmbattlePanel); }
void ShipPanel::ClickSiegeConfig() { UIManager::Instance().OpenPanel(UIPanelType::EmbattlePanel); }
void ShipPanel::ClickLeader() { UIManager::Instance().OpenPanel(UIPanelType::LeaderLstPanel); }

void ShipPanel::ClickBook() {
    Base::AdventurerList units;
    for (const auto* row : Config::ProfessionConfigManager::Instance().GetBookProfessionConfigLst()) {
        if (!row) continue;
        // These units exist only for the book: they are handed to the panel and never added to the
        // player.
        auto unit = Base::Utils::GetAdventurer(*row, 12, 1, true);
        // Replaces the unit's own name with the profession's, so the book lists professions and
        // not individual people.
        unit->Name = row->Name;
        unit->isCitySoldier = true;
        units.push_back(unit);
    }
    // The book's mode of the role list (2), no title.
    UIManager::Instance().OpenPanel(UIPanelType::RoleListPanel, int32_t{2}, std::string(), units, std::vector<Base::EmbattlePtr>{});
}

void ShipPanel::ClickUpgrade() { UIManager::Instance().OpenPanel(UIPanelType::TechnologyUpgradePanel); }
void ShipPanel::ClickUnlock() { UIManager::Instance().OpenPanel(UIPanelType::ProfessionUnlockPanel); }
void ShipPanel::ClickShowAdsStatus() { UIManager::Instance().OpenPanel(UIPanelType::AdsStatusPanel); }

void ShipPanel::ClickWatchAdsDaily() {
    // The ad starts only from the confirmation callback; pressing the button alone just asks.
    GameHelper::ShowConfirmMessageBox("一段时间内只能搜索一次，可以获得炫辉石，概率获得号角(训练场门票)，确定要观看广告后搜索吗?",
                                      [] { ClientCore::Instance().WatchDailyAds(); });
}

void ShipPanel::ClickSettings() { UIManager::Instance().OpenPanel(UIPanelType::GameSettingPanel); }
void ShipPanel::ClickMail() { UIManager::Instance().OpenPanel(UIPanelType::EmailPanel); }
void ShipPanel::ClickArea() { UIManager::Instance().OpenPanel(UIPanelType::AreaSelectPanel); }
void ShipPanel::OnClickManage() { UIManager::Instance().OpenPanel(UIPanelType::HousekeeperPanel); }

void ShipPanel::ClickHelpUs() {
    std::string base = Common::Settings::Get("net.baseUrl");
    if (base.empty()) {
        // The game plays with its own service in-process: there is no page to open.
        GameHelper::ShowHint("暂未开放");
        return;
    }
    // Adds the separator only when the setting lacks it, so both spellings of the base give the
    // same address. Calling back() is valid because the empty case returned above.
    if (base.back() != '/') base += '/';
    // Without a player the page is still opened, with 0 as the account.
    const int32_t account = playerData ? playerData->accountId : 0;
    Engine::Engine::Get().backend().Services().OpenUrl(base + Common::StrFormat("index/donate?customer_id={0}", account));
}

void ShipPanel::ClickSave() { ClientCore::Instance().SavePlayerData(); }

void ShipPanel::ClickTest() {
    if (!TestControlsAllowed()) return;
    const auto rows = Config::ProfessionConfigManager::Instance().GetCampRandomProfessionLst();
    // An empty list leaves nothing to draw from, so the random pick below must not be reached.
    if (rows.empty()) return;
    Base::AdventurerList units;
    // The three picks are independent, so the same profession can come up more than once.
    for (int i = 0; i < 3; ++i) units.push_back(Base::Utils::GetAdventurer(*Base::Utils::RandomTool::GetRandomListItemNoSync(rows), 1, 1, true));
    UIManager::Instance().OpenPanel(UIPanelType::SelectMultiRolePanel, units, int32_t{2});
}

void ShipPanel::ClickAdsGMReward() {
    // The control check comes first, so a refused press is logged even when there is no player.
    if (!TestControlsAllowed() || !playerData) return;
    auto reward = std::make_shared<Base::CommonReward>();
    reward->AddItem(Base::SpecialItem::ADCard, 999);
    reward->AddItem(40, 999);
    playerData->AddGlobalReward(reward);
}

void ShipPanel::ClickTestBattle() {
    if (!TestControlsAllowed()) return;
    StartTestBattle();
}

void ShipPanel::StartTestBattle() {
    auto building = Base::CellBuilding::Create(1, 1, 0);
    // A profession without a config row is skipped with a warning and the battle goes on with the
    // rest. If 2000 were missing, two warnings would follow and only 2102 would take part.
    const auto add = [&](int32_t profession, int32_t index) {
        const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(profession);
        if (!row) {
            Base::DebugInfo::Warning(Common::StrFormat("No profession {0} for the test battle", profession));
            return;
        }
        building->AddRole(*Base::Utils::GetAdventurer(*row, 5, 1, true), index);
    };
    // Each role has its own index here; profession 2000 is used twice, at 5 and at 3.
    add(2102, 4);
    add(2000, 5);
    add(2000, 3);
    // Started only after all roles are in, since the building is handed over as it stands.
    ClientCore::Instance().StartPlayerBattle(building);
}

void ShipPanel::ClickLabScene() {
    if (!TestControlsAllowed()) return;
    // Changes scene without saving; ClickSave and the StoryCompleted listener are the places here
    // that save.
    ClientCore::Instance().ChangeSceneAsync("LabScene");
}

VARNOK_CLASSES(ShipPanel) {
    // RedPointItem names no base item because it is a plain component, while the two list rows
    // below derive from UIListItem.
    Engine::Registry::Register<RedPointItem>("RedPointItem")
        .Field("root", &RedPointItem::root).Required()
        .Field("countText", &RedPointItem::countText).Required();
    Engine::Registry::Register<TravellerDataItem>("TravellerDataItem", "BaseUIItem")
        .Field("simpleUnitInfo", &TravellerDataItem::simpleUnitInfo).Required()
        .Field("nameText", &TravellerDataItem::nameText).Required();
    Engine::Registry::Register<RoomCellItem>("RoomCellItem", "BaseUIItem").Field("nameText", &RoomCellItem::nameText).Required();
}

VARNOK_SCREEN(ShipPanel) {
    // Fields and buttons are found by these texts, so renaming one here breaks a layout that still
    // uses the old name. travellerRoot alone is not Required. ClickFlyToTarget, ClickActivity and
    // TestOneDay have empty bodies but stay bound, so buttons naming them still resolve. The
    // preview passes no arguments, as OnOpen reads none.
    screen.Field("resLstRoot", &ShipPanel::resLstRoot).Required()
        .Field("travellerLstRoot", &ShipPanel::travellerLstRoot).Required()
        .Field("travellerRoot", &ShipPanel::travellerRoot)
        .Field("buildingBtnPrefab", &ShipPanel::buildingBtnPrefab).Required()
        .Field("buildingBtnRoot", &ShipPanel::buildingBtnRoot).Required()
        .Field("dragPanel", &ShipPanel::dragPanel).Required()
        .Field("cameraPositionLimit", &ShipPanel::cameraPositionLimit).Required()
        .Field("dialogRoot", &ShipPanel::dialogRoot).Required()
        .Field("dialogText", &ShipPanel::dialogText).Required()
        .Field("dialogAnim", &ShipPanel::dialogAnim).Required()
        .Field("shopkeeperAnim", &ShipPanel::shopkeeperAnim).Required()
        .Field("houseKeeperRedpoint", &ShipPanel::houseKeeperRedpoint).Required()
        .Field("mailRedPoint", &ShipPanel::mailRedPoint).Required()
        .Field("debugRoot", &ShipPanel::debugRoot).Required()
        .Bind("LandMissionTeam", &ShipPanel::LandMissionTeam)
        .Bind("ClickTeam", &ShipPanel::ClickTeam)
        .Bind("ClickSiegeConfig", &ShipPanel::ClickSiegeConfig)
        .Bind("ClickLeader", &ShipPanel::ClickLeader)
        .Bind("ClickBook", &ShipPanel::ClickBook)
        .Bind("ClickUpgrade", &ShipPanel::ClickUpgrade)
        .Bind("ClickUnlock", &ShipPanel::ClickUnlock)
        .Bind("ClickShowAdsStatus", &ShipPanel::ClickShowAdsStatus)
        .Bind("ClickWatchAdsDaily", &ShipPanel::ClickWatchAdsDaily)
        .Bind("ClickSettings", &ShipPanel::ClickSettings)
        .Bind("ClickMail", &ShipPanel::ClickMail)
        .Bind("ClickArea", &ShipPanel::ClickArea)
        .Bind("OnClickManage", &ShipPanel::OnClickManage)
        .Bind("ClickHelpUs", &ShipPanel::ClickHelpUs)
        .Bind("ClickSave", &ShipPanel::ClickSave)
        .Bind("ClickTest", &ShipPanel::ClickTest)
        .Bind("ClickAdsGMReward", &ShipPanel::ClickAdsGMReward)
        .Bind("ClickTestBattle", &ShipPanel::ClickTestBattle)
        .Bind("ClickLabScene", &ShipPanel::ClickLabScene)
        .Bind("ClickFlyToTarget", &ShipPanel::ClickFlyToTarget)
        .Bind("ClickActivity", &ShipPanel::ClickActivity)
        .Bind("TestOneDay", &ShipPanel::TestOneDay)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
