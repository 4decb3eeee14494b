/*
 * Drives the landed screen almost wholly by events: AddListeners draws each part from the player
 * and the current stage world, then subscribes handlers that redraw just the part an event
 * touches. A clicked or newly occupied building is passed to the stage world as its current one,
 * and the ChangeCurBuilding event brings it back to CheckCurBuilding. From there it leads either
 * to the pre-battle screen or to the building's operations, by way of two more events. The buttons
 * open other screens, raise events or call the client core, while marching waits for a black
 * screen and ending a run is left to the game-over flow. The world is looked up afresh at each
 * use, and the player held in player_ serves the redraws.
 */
#include "client/screens/expedition/LandMissionPanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/common/BlackScreenPanel.h"
#include "client/screens/common/CommonRewardMessage.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/expedition/CurBuildingInfo.h"
#include "client/screens/expedition/LandMissionWidgets.h"
#include "client/screens/home/ShipPanel.h"
#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "config/Formulas.h"
#include "config/GameConsts.h"
#include "config/StageConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerBuilding.h"
#include "player/PlayerData.h"
#include "player/PlayerEnums.h"
#include "player/PlayerRecords.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "units/Adventurer.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {
namespace {

// The ship building's store of the ship's upgrade items: the gears pay for either core.
constexpr int32_t kEngineCoreItem = 44;

// Compared with the world's configId. Stage -1 also takes away the retreat button, while stage -4
// only hides the objects in hiddenOnNewbieLst.
constexpr int32_t kTutorialStage = -1;
constexpr int32_t kSecondTutorialStage = -4;

// May be null, so a caller tests the result before using it. It is not kept in a member, because
// callbacks can run after the world has changed.
std::shared_ptr<Base::StageWorld> CurWorld() { return Base::WorldPlayerServices().CurWorld(); }

// Takes the building out of an event's parameter. The pointer form of any_cast matches the exact
// stored type and yields null instead of throwing, so both pointer types an event may carry are
// tried in turn. An empty parameter, another type, or a battle building that is not a CellBuilding
// gives null, which the handlers must expect.
std::shared_ptr<Base::CellBuilding> BuildingOf(const std::any& p) {
    if (const auto* b = std::any_cast<Base::BattleBuildingPtr>(&p)) return std::dynamic_pointer_cast<Base::CellBuilding>(*b);
    if (const auto* b = std::any_cast<Base::CellBuildingPtr>(&p)) return *b;
    return nullptr;
}

// Sends the building as the event's first parameter, in the form BuildingOf reads back. The
// building is dereferenced here, so callers check it for null first.
void Raise(Base::EEvent e, const std::shared_ptr<Base::CellBuilding>& building) {
    Base::MsgManager::Instance().DispatchMsg(e, Base::MsgParam::Of(building->Param()));
}

}  // namespace

// The lists are created only when absent, so running this again keeps the existing ones. The save
// notice stays hidden until a SaveInfo event shows it.
void LandMissionPanel::Awake() {
    UIPanel::Awake();
    if (!targetBuildingLst_) targetBuildingLst_ = UIList<Base::CellBuildingPtr, TargetBuildingItem>::Create(targetBuildingLstRoot, false);
    if (!embattledUnitLst_) embattledUnitLst_ = UIList<Base::RoleDataPtr, EmbattledUnitItem>::Create(embattledUnitLstRoot, false);
    if (!teamUnitInfos_) teamUnitInfos_ = UIList<ScoutInfoData, BuildingUnitInfo>::Create(teamUnitLstRoot, false);
    if (!resLst_) resLst_ = UIList<Base::ItemDataPtr, ResItem>::Create(resLstRoot, false);
    if (!eventItemLst_) eventItemLst_ = UIList<Base::ItemDataPtr, EventTaskResItem>::Create(eventItemLstRoot, false);
    if (saveInfoRoot) saveInfoRoot->SetActive(false);
}

// Everything is subscribed before the battle's return is looked at, so the events that raises
// reach this screen.
void LandMissionPanel::AddListeners() {
    // Taken once here for the redraws, which do nothing or show empty values without it. CanMarch,
    // the march callback and EndRun ask for the current player again instead.
    player_ = Base::CurrentPlayerSlot();
    // A march begun before the screen was last left must not keep the button blocked now.
    marching_ = false;
    auto world = CurWorld();
    if (strategyCardRoot) strategyCardRoot->gameObject()->SetActive(false);
    const auto* stage = world ? world->GetStageConfig() : nullptr;
    // The guide is raised once per world, not once per opening of the screen, because the flag
    // lives on the world. It is set before the dispatch so that a handler leading back here cannot
    // raise the guide twice.
    if (stage && !stage->stageGuideName.empty() && !world->stageGuideSetUp) {
        world->stageGuideSetUp = true;
        Base::MsgManager::Instance().DispatchMsg(Base::EEvent::SetUpGuide, Base::MsgParam::Of(stage->stageGuideName));
    }
    // Without a world the id is 0, which matches neither tutorial stage, so nothing is hidden as
    // if for a beginner.
    const int32_t stageId = world ? world->configId : 0;
    for (auto* obj : hiddenOnNewbieLst)
        if (obj) obj->SetActive(stageId != kSecondTutorialStage && stageId != kTutorialStage);
    // Runs after the loop and so has the last word if the retreat button is in that list too: on
    // stage -4 it would be shown again, on stage -1 it stays hidden.
    if (retreatBtnObj) retreatBtnObj->SetActive(stageId != kTutorialStage);
    if (gmBtnObj) gmBtnObj->SetActive(Common::Settings::Get("dev.testControls") == "1");
    RefreshTargets();
    RefreshTeam();

    using Base::EEvent;
    // The first parameter is the building taken, the second the reinforcement groups, if any. A
    // group with a non-zero teamType counts as the player's own. Own 3 and enemy 2 give the
    // success line, then one line with 3 joining and one with 2 coming over.
    AddListener(EEvent::WorldMap_Occupy, [](const Base::MsgParam& p) {
        auto building = BuildingOf(p.p1());
        std::string hint = "占领成功!";
        if (const auto* groups = std::any_cast<std::vector<std::shared_ptr<Base::ReinforceData>>>(&p.p2()); groups && !groups->empty()) {
            hint += "\n";
            for (const auto& g : *groups)
                if (g) hint += Common::StrFormat(static_cast<int32_t>(g->teamType) != 0 ? "我军增援{0}人进驻\n" : "敌军增援{0}人归降\n",
                                                 static_cast<int32_t>(g->roleLst.size()));
        }
        GameHelper::ShowHint(hint);
        // An occupation ends like a click on the building, so the party's building changes through
        // the same path and its operations follow.
        if (building) Raise(EEvent::WorldMap_ClickBuilding, building);
    });
    AddListener(EEvent::StoryCompleted, [](const Base::MsgParam&) { ClientCore::Instance().SavePlayerData(); });
    // A dead end only gives a hint and never becomes the current building. For others the world
    // makes the change, and this screen reacts at the ChangeCurBuilding event, not here.
    AddListener(EEvent::WorldMap_ClickBuilding, [](const Base::MsgParam& p) {
        auto building = BuildingOf(p.p1());
        if (!building) return;
        if (building->id == Base::GameConsts::DeadEnd) {
            GameHelper::ShowHint("此路不通!");
            return;
        }
        if (auto stage = CurWorld()) stage->ChangeCurBuilding(building);
    });
    const auto team = [this](const Base::MsgParam&) { RefreshTeam(); };
    AddListener(EEvent::MemberChange, team);
    AddListener(EEvent::EmbattleChaned, team);
    AddListener(EEvent::MissionTeamWillChangePos, [this](const Base::MsgParam& p) { CheckCurBuilding(BuildingOf(p.p1())); });
    // The number of moves made is part of the stage text and also one of the two limits in
    // CanMarch, so both are redrawn.
    AddListener(EEvent::MoveTimeChange, [this](const Base::MsgParam&) {
        RefreshStageText();
        RefreshMarch();
    });
    AddListener(EEvent::ChangeCurBuilding, [this](const Base::MsgParam&) {
        // The pre-battle screen's march makes its building current on the way into the battle:
        // that building is being fought already, so it is not examined again.
        if (UIManager::Instance().IsPanelOpening(UIPanelType::PreBattleInfoPanel)) return;
        // The building is read from the world, not from the event, so what gets examined is the
        // one current when the handler runs.
        auto stage = CurWorld();
        if (stage && stage->curBuilding) CheckCurBuilding(stage->curBuilding);
    });
    AddListener(EEvent::StartStage, [this](const Base::MsgParam&) { RefreshStageText(); });
    AddListener(EEvent::SimpleBuildingChange, [this](const Base::MsgParam&) { RefreshTargets(); });
    // Besides the redraw this saves the game, which the plainer SimpleBuildingChange above does
    // not do.
    AddListener(EEvent::ChangeNextBuilding, [this](const Base::MsgParam&) {
        RefreshTargets();
        ClientCore::Instance().SavePlayerData();
    });
    // The screen belongs to the landed state, so a change of the ship's state closes it.
    AddListener(EEvent::ShipStateChange, [this](const Base::MsgParam&) { ClosePanel(); });

    RefreshStageText();
    if (heroRoot) heroRoot->Refresh();
    AddListener(EEvent::HeroEquipChange, [this](const Base::MsgParam&) {
        if (heroRoot) heroRoot->RefreshHeroEquipment();
    });
    AddListener(EEvent::EquipmentChanged, [this](const Base::MsgParam&) {
        if (heroRoot) heroRoot->RefreshEquipLst();
        RefreshTeam();
    });
    RefreshGodCheatBtn();
    AddListener(EEvent::ServerHelpDataChanged, [this](const Base::MsgParam&) { RefreshGodCheatBtn(); });

    // The block is prepared and hidden before CollectBattleBuilding runs below. Hiding it later
    // would wipe out the building that call may just have shown.
    if (curBuildingRoot) {
        curBuildingRoot->Init(this);
        curBuildingRoot->gameObject()->SetActive(false);
    }
    AddListener(EEvent::ShowBuildingOperation, [this](const Base::MsgParam& p) { OnShowBuildingOperation(p); });
    AddListener(EEvent::PreBattleStart, [this](const Base::MsgParam& p) { ShowPreBattleInfo(BuildingOf(p.p1())); });

    if (strategyCardRoot) strategyCardRoot->RefreshLst();
    // A hidden block is left alone, since SetUp gives it its building when it is shown. The
    // listener for the strategy cards copies this lambda, because the listener outlives this
    // function.
    const auto buttons = [this](const Base::MsgParam&) {
        if (curBuildingRoot && curBuildingRoot->gameObject()->activeSelf()) curBuildingRoot->RedrawButtons();
    };
    AddListener(EEvent::StrategyCardChanged, [this, buttons](const Base::MsgParam& p) {
        buttons(p);
        if (strategyCardRoot) strategyCardRoot->RefreshLst();
    });
    AddListener(EEvent::BuildingAttrChange, buttons);
    AddListener(EEvent::AdventurerSkillChanged, [this](const Base::MsgParam&) {
        if (heroRoot) heroRoot->RefreshEffectText();
    });

    // Must come after the ShowBuildingOperation and PreBattleStart subscriptions, since
    // CheckCurBuilding answers only through those events. ItemChange is subscribed further down,
    // so it is the direct RefreshRes below that shows the spoils gathered here.
    CollectBattleBuilding();

    RefreshRes();
    AddListener(EEvent::ItemChange, [this](const Base::MsgParam&) { RefreshRes(); });
    AddListener(EEvent::MemberHeal, [this](const Base::MsgParam&) { RefreshTeam(); });
    // Rewinding the fade and restarting the animation lets a second save during the notice play it
    // from the beginning.
    AddListener(EEvent::SaveInfo, [this](const Base::MsgParam&) {
        if (!saveInfoRoot) return;
        saveInfoRoot->SetActive(true);
        Engine::Tween::RewindById(saveInfoRoot, "Fade");
        Engine::Tween::RestartById(saveInfoRoot, "SaveAnim");
    });
    RefreshHelp();
    AddListener(EEvent::ShipItemChanged, [this](const Base::MsgParam&) { RefreshHelp(); });
    RefreshAdsBtn();

    // The area decides which progress block is visible: an abyss area shows the engine points, a
    // farm area that is not an abyss shows the search bar, and another area or no area at all
    // shows neither.
    const auto* area = player_ ? player_->GetAreaConfig() : nullptr;
    const bool abyss = area && area->areaRule == Base::ESpecialAreaRule::Abyss;
    if (searchProcessObj) searchProcessObj->SetActive(!abyss && area && area->areaType == Base::AreaType::Farm);
    if (abyssInfo) {
        abyssInfo->gameObject()->SetActive(abyss);
        if (abyss) {
            abyssInfo->Init(this);
            abyssInfo->Refresh();
        }
    }
    RefreshSearch();
    AddListener(EEvent::SearchPointChange, [this](const Base::MsgParam&) { RefreshSearch(); });
    RefreshMarch();
    AddListener(EEvent::ExplorePointChanged, [this](const Base::MsgParam&) { RefreshMarch(); });
    PlayBGM("story_xxx");
}

// Back from a battle, the battle building's spoils are searched and the building looked at again;
// otherwise the building the party stood at (kept through a load) is shown again.
void LandMissionPanel::CollectBattleBuilding() {
    auto world = CurWorld();
    if (!world) return;
    // This local pointer keeps the building alive after the world's own reference is cleared
    // below.
    auto building = world->battleBuilding;
    if (building && building->id != 0) {
        if (building->HasReward()) {
            // While the redirect is in place, rewards from the gathering appear under the
            // battlefield title. It must be taken off right afterwards, or rewards from elsewhere
            // would carry that title too.
            GameHelper::RedirectCommonReward([](const std::shared_ptr<Base::CommonReward>& reward) {
                if (auto* popup = GameHelper::ShowCommonReward(reward))
                    if (auto* message = popup->GetComponent<CommonRewardMessage>()) message->InitTitle("搜索战场后\r\n——·获得奖励·——");
            });
            building->GatherRewardLst();
            GameHelper::RedirectCommonReward(nullptr);
        }
        // Cleared before the check, so that the next opening of the screen does not treat the same
        // battle as just finished.
        world->battleBuilding = nullptr;
        CheckCurBuilding(building);
        return;
    }
    if (!building && world->curBuilding) CheckCurBuilding(world->curBuilding);
}

// The advert button depends on a timer running out, which none of the events subscribed above
// announces, so it is polled here.
void LandMissionPanel::FixedUpdate() { RefreshAdsBtn(); }

// ---------------- the building ----------------

void LandMissionPanel::CheckCurBuilding(const std::shared_ptr<Base::CellBuilding>& building) {
    if (!building) return;
    // Both conditions are needed for a battle. A building of this owner with no soldiers left goes
    // on to TakeUndefended, and its operations are shown without a fight.
    if (building->owner == Base::GameConsts::EvilGuild && building->HasSoldier()) {
        Raise(Base::EEvent::PreBattleStart, building);
        return;
    }
    // Its entry in the target list turns to the player's side at once.
    if (Base::Expedition::TakeUndefended(*building)) RefreshTargets();
    Raise(Base::EEvent::ShowBuildingOperation, building);
}

void LandMissionPanel::OnShowBuildingOperation(const Base::MsgParam& p) { ShowBuildingOperation(BuildingOf(p.p1())); }

void LandMissionPanel::ShowBuildingOperation(const std::shared_ptr<Base::CellBuilding>& building) {
    if (!building) return;
    // The forced event stays the building's until an option is taken, as one chosen by its button.
    GameHelper::RedirectCommonReward([](const std::shared_ptr<Base::CommonReward>&) {});
    const bool forced = Base::Expedition::GatherBeforeForcedEvent(*building);
    // The empty handler above keeps reward popups from appearing during the gathering. It is
    // removed at once, before any screen opens, or later popups would be swallowed as well.
    GameHelper::RedirectCommonReward(nullptr);
    if (forced) {
        // Taking the front is valid only because a true result means that an event is waiting in
        // the list.
        const int32_t e = building->triggerEventLst.front();
        // The callback holds the building by shared pointer and the event id by value, so it works
        // however long the event screen keeps it. The event is removed by id and not by position,
        // as the list may have changed meanwhile.
        std::function<void()> consume = [building, e] { building->RemoveTriggerEvent(e); };
        UIManager::Instance().OpenPanel(UIPanelType::TriggerEventPanel, e, consume);
        return;
    }
    // With preBattleNotQuit set, the block opens only if the building has an event to offer.
    // Otherwise nothing is opened and the block stays as it was.
    if (!building->preBattleNotQuit || building->HasSomeTypeEvent()) {
        if (!curBuildingRoot) return;
        curBuildingRoot->gameObject()->SetActive(true);
        curBuildingRoot->SetUp(building);
    }
}

void LandMissionPanel::ShowPreBattleInfo(const std::shared_ptr<Base::CellBuilding>& building) {
    if (building) UIManager::Instance().OpenPanel(UIPanelType::PreBattleInfoPanel, building);
}

void LandMissionPanel::RefreshBuilding(const std::shared_ptr<Base::CellBuilding>& building) {
    // A weak pointer, so that waiting for the black screen does not keep the building alive. If
    // the building or the world is gone by then, nothing is replaced.
    std::weak_ptr<Base::CellBuilding> target = building;
    UIManager::Instance().Open<BlackScreenPanel>({1.0f, [target] {
                                                      auto stage = CurWorld();
                                                      if (auto b = target.lock(); stage && b) stage->RefreshBuilding(b);
                                                  }},
                                                 true);
}

// ---------------- the redraws ----------------

void LandMissionPanel::RefreshTargets() {
    Base::DebugInfo::Log("refresh Building");
    if (!targetBuildingLst_) return;
    auto world = CurWorld();
    // Without a world the list is emptied, not left with old targets. The callback gives an item
    // the screen it reports to.
    targetBuildingLst_->Init(world ? world->buildingData.buildings : std::vector<Base::CellBuildingPtr>{},
                             [this](TargetBuildingItem* item) { item->panel = this; });
}

// Splits the party in two: roles placed in the formation, with empty slots skipped, and the
// members outside it. The latter are drawn from copies made here, so a later change to a member
// shows only after another call, which is why the member, formation, equipment and heal events all
// lead here.
void LandMissionPanel::RefreshTeam() {
    if (!player_) return;
    std::vector<Base::RoleDataPtr> formation;
    for (const auto& e : player_->embattleConfigs)
        if (e && e->role) formation.push_back(e->role);
    if (embattledUnitLst_) embattledUnitLst_->Init(formation);
    std::vector<ScoutInfoData> rest;
    for (const auto& unit : player_->GetUnEmbattleMembers())
        if (unit) rest.push_back(ScoutInfoData{std::make_shared<Base::SerializableRoleData>(*unit), true, BuildingUnitInfo::FullyScouted});
    if (teamUnitInfos_) teamUnitInfos_->Init(rest);
}

// Shows the stage name and the moves, such as "3/10" for three made out of ten. Without a world
// the old text stays.
void LandMissionPanel::RefreshStageText() {
    auto world = CurWorld();
    const auto* stage = world ? world->GetStageConfig() : nullptr;
    if (missionInfoText && world)
        missionInfoText->SetText(Common::StrFormat("{0} {1}/{2}", stage ? stage->Name : std::string(), world->moveTime, world->maxMoveTime));
}

void LandMissionPanel::RefreshGodCheatBtn() {
    if (!godCheatBtnObj) return;
    // Being in hiddenOnNewbieLst is enough to keep this button hidden whatever the stage, which
    // also overrides what the loop in AddListeners set. Otherwise the world's requestCount
    // decides.
    if (std::find(hiddenOnNewbieLst.begin(), hiddenOnNewbieLst.end(), godCheatBtnObj) != hiddenOnNewbieLst.end()) {
        godCheatBtnObj->SetActive(false);
        return;
    }
    auto world = CurWorld();
    godCheatBtnObj->SetActive(world && world->requestCount > 0);
}

// Without a player both lists keep what they show. With a player but no warehouse the quest items
// are emptied.
void LandMissionPanel::RefreshRes() {
    if (!player_) return;
    if (resLst_) resLst_->Init(player_->GetResItemDataLst());
    if (eventItemLst_) eventItemLst_->Init(player_->warehouse ? player_->warehouse->GetItemLst(Base::ItemType::EventTaskItem) : std::vector<Base::ItemDataPtr>{});
}

void LandMissionPanel::RefreshHelp() {
    bool upgradable = false;
    if (player_ && player_->shipData && player_->shipData->shipBuilding) {
        const auto& store = player_->shipData->shipBuilding->warehouse;
        // The price of the next core follows from how many of that core the ship building already
        // stores: with 2 magic cores the gears must reach CalcShipResItemCost(2). Being able to
        // pay for either core is enough for the hint. A missing ship or ship building counts as
        // not upgradable, and the hint is then hidden and its text cleared.
        const int32_t gears = store.GetItemCount(Base::SpecialItem::ShipRes_Gear);
        upgradable = gears >= Base::Formulas::CalcShipResItemCost(store.GetItemCount(Base::SpecialItem::MagicCore)) ||
                     gears >= Base::Formulas::CalcShipResItemCost(store.GetItemCount(kEngineCoreItem));
    }
    if (HelpObj) HelpObj->SetActive(upgradable);
    if (helpText) helpText->SetText(upgradable ? "飞船核心可升级!" : "");
}

void LandMissionPanel::RefreshAdsBtn() {
    if (AdsReadyBtnObj && player_ && player_->counterDownData)
        AdsReadyBtnObj->SetActive(Base::Utils::IsTimerExpired(player_->counterDownData->NextSearchTime));
}

void LandMissionPanel::RefreshSearch() {
    if (searchProcess && player_ && player_->searchData)
        searchProcess->UpdateBar(static_cast<float>(player_->searchData->curValue), static_cast<float>(player_->searchData->maxValue));
}

// Static and free of player_, because the black-screen callback calls it when the screen may no
// longer exist. If the area needs 5 explore points, 5 are enough; with 10 moves allowed, a march
// is possible at 9 moves made and refused at 10.
bool LandMissionPanel::CanMarch() {
    auto world = CurWorld();
    auto player = Base::CurrentPlayerSlot();
    const auto* area = player ? player->GetAreaConfig() : nullptr;
    return world && area && world->explorePoint >= area->moveNeedExplorePoint && world->moveTime < world->maxMoveTime;
}

void LandMissionPanel::RefreshMarch() {
    auto world = CurWorld();
    const auto* area = player_ ? player_->GetAreaConfig() : nullptr;
    const int32_t p = world ? world->explorePoint : 0;
    const int32_t n = area ? area->moveNeedExplorePoint : 0;
    if (marchBtnObj) marchBtnObj->SetActive(CanMarch());
    // The bar is capped at full: 2 points of 5 give 0.4, and 7 of 5 give 1.0. A need of 0, or no
    // area, shows a full bar and avoids dividing by zero. A full bar does not by itself bring the
    // march button, as the moves may be used up.
    if (stageProcess) stageProcess->SetValue(n > 0 ? std::min(static_cast<float>(p) / static_cast<float>(n), 1.0f) : 1.0f, false);
    if (stageProcessText) stageProcessText->SetText(Common::StrFormat("{0}/{1}", p, n));
}

// ---------------- the buttons ----------------

// The march is checked at the press and again under the black screen, and a press while one march
// is under way does nothing: one press, one march.
void LandMissionPanel::ClickMarch() {
    if (marching_) return;
    if (!CanMarch()) {
        GameHelper::ShowHint("探索点不足!");
        // The button was still visible although the march is not allowed, so it is brought up to
        // date.
        RefreshMarch();
        return;
    }
    // Set before the black screen opens, because a second press could otherwise slip in before the
    // callback runs.
    marching_ = true;
    // The screen may be gone by the time the screen is black (a scene change): it is looked up then.
    UIManager::Instance().Open<BlackScreenPanel>({1.0f, [] {
                                                      // The flag is released before the checks below, so a
                                                      // march refused at this point does not leave the
                                                      // button blocked.
                                                      if (auto* self = UIManager::Instance().GetCachedPanel<LandMissionPanel>(UIPanelType::LandMissionPanel))
                                                          self->marching_ = false;
                                                      auto player = Base::CurrentPlayerSlot();
                                                      if (!player || !CanMarch()) return;
                                                      Base::Expedition::March(*player);
                                                  }},
                                                 true);
}

// The game-over screen opens over this one and ends the run when the player leaves; cancelled,
// the run goes on here, so this screen stays open under it.
void LandMissionPanel::EndRun(Base::EGameOverType type) {
    auto player = Base::CurrentPlayerSlot();
    // Only a landed ship has a run to end here, so a press that arrives after the state has
    // changed does nothing.
    if (!player || !player->shipData || player->shipData->shipState != Base::EShipState::LandMission) return;
    // A surrender goes through the player's own method, while the other outcomes are announced
    // directly with a GameOver event carrying the type.
    if (type == Base::EGameOverType::Surrender)
        player->PlayerSurrender();
    else
        Base::MsgManager::Instance().DispatchMsg(Base::EEvent::GameOver, Base::MsgParam::Of(type));
}

// The retreat buttons and the exit button differ only in the outcome given to EndRun: Retreat here
// and for the forced retreat, Surrender for leaving the mission.
void LandMissionPanel::ClickRetreat() { EndRun(Base::EGameOverType::Retreat); }

void LandMissionPanel::ClickForceRetreat() { ClickRetreat(); }

void LandMissionPanel::NeedMoreFuel() { GameHelper::ShowHint(kRetreatHint); }

void LandMissionPanel::ClickExitMission() { EndRun(Base::EGameOverType::Surrender); }

void LandMissionPanel::OnClickSave() { ClientCore::Instance().SavePlayerData(); }

void LandMissionPanel::ClickWatchAds() {
    if (!player_ || !player_->counterDownData) return;
    // Checked again at the press, although RefreshAdsBtn hides the button while the timer runs.
    // The advert starts only from the confirmation, whose callback captures nothing and so does
    // not depend on this screen still existing.
    if (!Base::Utils::IsTimerExpired(player_->counterDownData->NextSearchTime)) {
        GameHelper::ShowHint("搜索队尚未返回!");
        return;
    }
    GameHelper::ShowConfirmMessageBox("一段时间内只能搜索一次，可以获得绚辉石x100，确定要观看广告后搜索吗?",
                                      [] { ClientCore::Instance().WatchDailyAds(); });
}

void LandMissionPanel::ClickMember() { UIManager::Instance().OpenPanel(UIPanelType::RoleListPanel, int32_t{0}); }
void LandMissionPanel::ClickSiegeConfig() { UIManager::Instance().OpenPanel(UIPanelType::EmbattlePanel); }
void LandMissionPanel::ClickShip() { UIManager::Instance().OpenPanel(UIPanelType::ConnectShipPanel); }
void LandMissionPanel::ClickWarehouse() { UIManager::Instance().OpenPanel(UIPanelType::ShipWarehousePanel); }
void LandMissionPanel::OnClickUpgrade() { UIManager::Instance().OpenPanel(UIPanelType::TechnologyUpgradePanel); }
void LandMissionPanel::ClickSettings() { UIManager::Instance().OpenPanel(UIPanelType::GameSettingPanel); }
void LandMissionPanel::ClickGodCheat() { UIManager::Instance().OpenPanel(UIPanelType::ServerHelpDataPanel); }

// No screen is opened directly; the exchange is left to whoever listens for the event.
void LandMissionPanel::OnClickTempTrader() { Base::MsgManager::Instance().DispatchMsg(Base::EEvent::RewardExchange); }

// The hero's equipment is redrawn as the list is shown, so it opens with the current state.
void LandMissionPanel::ShowEquipmentLst() {
    if (equipmentRoot) equipmentRoot->SetActive(true);
    if (heroRoot) heroRoot->RefreshHeroEquipment();
}

void LandMissionPanel::ClickShipEncounter() { ClientCore::Instance().StartShipBattle(); }

// A developer's way out; never in a player's game.
void LandMissionPanel::OnClickGM() {
    // Asked again at the press, so the way out does not rest on the button being hidden. That
    // button is also optional in the registration below.
    if (!ShipPanel::TestControlsAllowed()) return;
    Engine::Engine::Get().Quit();
}

// Ties the members and handlers to the names used by the screen's layout. The strings are keys of
// their own and need not match the member's spelling: "AbyssInfo" fills abyssInfo, so renaming a
// member must not change its key. Only the test button and the beginner list are optional, and the
// code copes with a null button and an empty list. The preview passes empty arguments, as this
// screen reads none.
VARNOK_SCREEN(LandMissionPanel) {
    screen.Field("targetBuildingLstRoot", &LandMissionPanel::targetBuildingLstRoot).Required()
        .Field("embattledUnitLstRoot", &LandMissionPanel::embattledUnitLstRoot).Required()
        .Field("teamUnitLstRoot", &LandMissionPanel::teamUnitLstRoot).Required()
        .Field("resLstRoot", &LandMissionPanel::resLstRoot).Required()
        .Field("eventItemLstRoot", &LandMissionPanel::eventItemLstRoot).Required()
        .Field("curBuildingRoot", &LandMissionPanel::curBuildingRoot).Required()
        .Field("heroRoot", &LandMissionPanel::heroRoot).Required()
        .Field("strategyCardRoot", &LandMissionPanel::strategyCardRoot).Required()
        .Field("AbyssInfo", &LandMissionPanel::abyssInfo).Required()
        .Field("missionInfoText", &LandMissionPanel::missionInfoText).Required()
        .Field("stageProcessText", &LandMissionPanel::stageProcessText).Required()
        .Field("helpText", &LandMissionPanel::helpText).Required()
        .Field("stageProcess", &LandMissionPanel::stageProcess).Required()
        .Field("searchProcess", &LandMissionPanel::searchProcess).Required()
        .Field("saveInfoRoot", &LandMissionPanel::saveInfoRoot).Required()
        .Field("equipmentRoot", &LandMissionPanel::equipmentRoot).Required()
        .Field("retreatBtnObj", &LandMissionPanel::retreatBtnObj).Required()
        .Field("HelpObj", &LandMissionPanel::HelpObj).Required()
        .Field("AdsReadyBtnObj", &LandMissionPanel::AdsReadyBtnObj).Required()
        .Field("marchBtnObj", &LandMissionPanel::marchBtnObj).Required()
        .Field("searchProcessObj", &LandMissionPanel::searchProcessObj).Required()
        .Field("godCheatBtnObj", &LandMissionPanel::godCheatBtnObj).Required()
        .Field("gmBtnObj", &LandMissionPanel::gmBtnObj)
        .Field("hiddenOnNewbieLst", &LandMissionPanel::hiddenOnNewbieLst)
        .Bind("ClickMarch", &LandMissionPanel::ClickMarch)
        .Bind("ClickRetreat", &LandMissionPanel::ClickRetreat)
        .Bind("ClickForceRetreat", &LandMissionPanel::ClickForceRetreat)
        .Bind("NeedMoreFuel", &LandMissionPanel::NeedMoreFuel)
        .Bind("ClickExitMission", &LandMissionPanel::ClickExitMission)
        .Bind("OnClickSave", &LandMissionPanel::OnClickSave)
        .Bind("ClickWatchAds", &LandMissionPanel::ClickWatchAds)
        .Bind("ClickMember", &LandMissionPanel::ClickMember)
        .Bind("ClickSiegeConfig", &LandMissionPanel::ClickSiegeConfig)
        .Bind("ClickShip", &LandMissionPanel::ClickShip)
        .Bind("ClickWarehouse", &LandMissionPanel::ClickWarehouse)
        .Bind("OnClickUpgrade", &LandMissionPanel::OnClickUpgrade)
        .Bind("ClickSettings", &LandMissionPanel::ClickSettings)
        .Bind("ClickGodCheat", &LandMissionPanel::ClickGodCheat)
        .Bind("OnClickTempTrader", &LandMissionPanel::OnClickTempTrader)
        .Bind("ShowEquipmentLst", &LandMissionPanel::ShowEquipmentLst)
        .Bind("ClickShipEncounter", &LandMissionPanel::ClickShipEncounter)
        .Bind("OnClickGM", &LandMissionPanel::OnClickGM)
        .Preview([] { return PanelArgs{}; });
}

}  // namespace Varnok::Client
