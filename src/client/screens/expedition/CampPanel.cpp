/*
 * Fills the camp screen from the building it was opened for and carries out hires there.
 * RefreshTeam is the hub: it clears the selection, rebuilds the recruit rows from the building's
 * role records and the party rows from the player's data, and runs on opening, on member or actor
 * messages and after a hire. Clicking a recruit leads to SelectRole, which builds the price text
 * and the buttons; the hire button leads to Hire, which leaves the rules to the expedition code,
 * then redraws and saves. The lists must exist before RefreshTeam runs. The advert refresh keeps
 * only a weak reference to the building, so it can finish after the panel has closed.
 */
#include "client/screens/expedition/CampPanel.h"

#include <algorithm>

#include "battle/UnitFormulas.h"
#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/screens/expedition/PreBattleInfoPanel.h"
#include "client/screens/home/RoleListPanel.h"
#include "config/Formulas.h"
#include "core/EEvent.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldServices.h"

namespace Varnok::Client {

namespace {

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Whether the building still stands in the current stage.
bool InCurrentStage(const Base::CellBuildingPtr& building) {
    // Matches by pointer, not by content, so another object with equal data does not count as the
    // same building. A null building or no current world gives false.
    auto world = Base::WorldPlayerServices().CurWorld();
    if (!building || !world) return false;
    if (world->curBuilding == building) return true;
    const auto& all = world->buildingData.buildings;
    return std::find(all.begin(), all.end(), building) != all.end();
}

}  // namespace

// Health is stored as a rate, so the current figure is worked out from the maximum on each draw.
// At rate 0 the stun mark replaces the health text, but only if the row has a mark; without one
// the text stays visible.
void UnitInfoItem::DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) {
    if (!unit) return;
    const int32_t maxHp = unit->GetFixedMaxHP();
    hpText->SetText(Common::StrFormat("HP:{0}/{1}", Base::Formulas::GetCurHP(maxHp, unit->HPRate), maxHp));
    SetUnitPortrait(image, unit.get(), true);
    nameText->SetText(unit->Name);
    const bool stunned = stunFlagObj && unit->HPRate == 0;
    // Both visibilities are set on every draw, not just when stunned, so a row drawn again for a
    // healthy unit loses the mark and regains its health text.
    if (stunFlagObj) stunFlagObj->SetActive(stunned);
    hpText->gameObject()->SetActive(!stunned);
}

void CampPanel::OnOpen() {
    RedrawGold();
    interactRoot->SetActive(false);
    // Each list is created once and kept for later openings. All three must be ready before
    // RefreshTeam, which uses the first two without a test; the button list is needed as soon as a
    // recruit is picked.
    if (!roleLst_) roleLst_ = UIList<AdventurerPtr, UnitInfoItem>::Create(roleBtnListRoot, true);
    if (!uiList_) uiList_ = UIList<AdventurerPtr, RoleListItem>::Create(scrollRoot, false);
    if (!btnLst_) btnLst_ = UIList<TeamInteractDataPtr, TeamInteractBtnItem>::Create(btnRoot, false);
    RefreshTeam();
}

void CampPanel::AddListeners() {
    AddListener(Base::EEvent::ItemChange, [this](const Base::MsgParam&) { RedrawGold(); });
    // Without a building only the gold text follows messages; the team rows are then drawn once,
    // on opening.
    if (!args.building) return;
    AddListener(Base::EEvent::BuildingActorChange, [this](const Base::MsgParam&) { RefreshTeam(); });
    AddListener(Base::EEvent::MemberChange, [this](const Base::MsgParam&) { RefreshTeam(); });
}

void CampPanel::OnClose() {
    selectedActor = nullptr;
    recruits.clear();
    party.clear();
}

void CampPanel::RedrawGold() {
    auto* player = Player();
    goldText->SetText("金币" + std::to_string(player ? player->Gold() : 0));
}

void CampPanel::RefreshTeam() {
    // The selection goes first because the picked unit may no longer be on offer once the rows are
    // rebuilt. This also hides the hire block until another row is clicked.
    SelectRole(nullptr);
    recruits.clear();
    if (args.building)
        for (const auto& record : args.building->nonBattleRoles)
            if (record && record->actorType != Base::EActorType::Chest)
                if (auto unit = Base::Utils::GetAdventurerFromData(*record)) recruits.push_back(unit);
    roleLst_->Init(recruits, nullptr, [this](const AdventurerPtr& unit, UnitInfoItem*) { SelectRole(unit); });

    party.clear();
    if (auto* player = Player()) {
        if (IsToolsman()) {
            for (const auto& record : player->shipData->toolsmanLst)
                if (record)
                    if (auto unit = Base::Utils::GetAdventurerFromData(*record)) party.push_back(unit);
        } else {
            // Only hired members outside the formation are listed: with three hired and one of
            // them in the formation, two rows appear.
            for (const auto& member : player->GetShipMembers())
                if (member && member->IsHire && !player->IsMemberEmbattle(member->guid)) party.push_back(member);
        }
    }
    uiList_->Init(party);
}

void CampPanel::SelectRole(const AdventurerPtr& unit) {
    selectedActor = unit;
    // Null means no selection: the block is hidden and the row highlight cleared. The list is
    // tested here because this path may be reached before OnOpen has created it.
    if (!unit) {
        interactRoot->SetActive(false);
        if (roleLst_) roleLst_->SetSingleSelected(nullptr);
        return;
    }
    interactRoot->SetActive(true);
    levelText->SetText("Lv." + std::to_string(unit->Level));
    // This price is for display only. Hire passes no price on, so changing this line changes the
    // text and not what is charged.
    const int32_t price = Base::UnitFormulas::CalcAdventurerPrice(*unit);
    dialogText->SetText(Common::StrFormat("需要{0}金币", price));
    // The closures hold the unit by shared pointer, so it outlives a rebuild of the recruit rows
    // while its buttons remain.
    buttons_ = {
        std::make_shared<TeamInteractData>("招募", [this, unit] { Hire(unit); }),
        std::make_shared<TeamInteractData>(
            "详情", [unit] { UIManager::Instance().OpenTopPanel(UIPanelType::RoleSimpleInfoPanel, unit); }),
        std::make_shared<TeamInteractData>("离开", [this] { ClosePanel(); }),
    };
    // A successful hire runs inside this click and comes back to SelectRole with null, which
    // returns before buttons_ is reassigned. The closure being run is therefore not replaced under
    // itself on that path.
    btnLst_->Init(buttons_, nullptr, [](const TeamInteractDataPtr& data, TeamInteractBtnItem*) {
        if (data && data->clickToDoEvent) data->clickToDoEvent();
    });
    roleLst_->SetSingleSelected(unit);
    retinueText->SetText("");
}

bool CampPanel::Hire(const AdventurerPtr& unit) {
    auto* player = Player();
    if (!player || !unit || !args.building) return false;
    // Every refusal returns before the redraw and the save below. A recruit that is not offered is
    // refused without a hint; the other refusals tell the player why.
    switch (Base::Expedition::HireAtBuilding(*player, *args.building, unit, IsToolsman())) {
        case Base::Expedition::HireResult::Hired: break;
        case Base::Expedition::HireResult::NotOffered: return false;
        case Base::Expedition::HireResult::NoGold: GameHelper::ShowHint("金币不足"); return false;
        case Base::Expedition::HireResult::PartyFull: GameHelper::ShowHint("队伍已满!"); return false;
        case Base::Expedition::HireResult::NoRoom: GameHelper::ShowHint("已无空位!"); return false;
    }
    RefreshTeam();
    ClientCore::Instance().SavePlayerData();
    return true;
}

// Adds a record to the building's list unless one with the same guid is there, so a repeated call
// changes nothing. The rows on screen follow only when RefreshTeam next runs.
void CampPanel::AddMember(const Base::Adventurer& unit) {
    if (!args.building) return;
    auto& roles = args.building->nonBattleRoles;
    if (std::any_of(roles.begin(), roles.end(), [&](const Base::RoleDataPtr& r) { return r && r->guid == unit.guid; }))
        return;
    roles.push_back(std::make_shared<Base::SerializableRoleData>(unit));
}

// Erases the first record with the unit's guid, skipping null entries; a unit not in the list
// leaves it as it was.
void CampPanel::RemoveMember(const Base::Adventurer& unit) {
    if (!args.building) return;
    auto& roles = args.building->nonBattleRoles;
    auto it = std::find_if(roles.begin(), roles.end(), [&](const Base::RoleDataPtr& r) { return r && r->guid == unit.guid; });
    if (it != roles.end()) roles.erase(it);
}

void CampPanel::Sleep() {
    if (auto* player = Player()) player->Sleep();
    ClosePanel();
}

void CampPanel::OnClickGMRefresh() {
    // Neither callback captures the panel, and the weak pointer does not keep the building alive
    // while the box or the advert is up. A panel without a building gives an empty pointer, which
    // RefreshBuilding turns away.
    std::weak_ptr<Base::CellBuilding> shown = args.building;
    GameHelper::ShowConfirmMessageBox("临时刷新，就只有广告，之后加金币刷新", [shown] {
        ClientCore::Instance().WatchAds([shown] { RefreshBuilding(shown); }, -1);
    });
}

void CampPanel::RefreshBuilding(const std::weak_ptr<Base::CellBuilding>& shown) {
    auto building = shown.lock();
    // Checked only now, after the advert, because the stage may have changed since the click. An
    // expired pointer locks to null and fails the same test.
    if (!InCurrentStage(building)) return;
    // A building with the HireEx event has its own refill; any other takes the ordinary one.
    if (building->HasBuildingEvent(Base::EBuildingEvent::HireEx)) building->RefreshHireEx();
    else building->RefreshHire();
    UIManager::Instance().OpenPanel(UIPanelType::CampPanel, building);
}

// stunFlagObj is the one field not marked required, which is why DrawToDo tests it and uses the
// other three directly.
VARNOK_CLASSES(CampPanel) {
    Engine::Registry::Register<UnitInfoItem>("UnitInfoItem", "BaseUIItem")
        .Field("hpText", &UnitInfoItem::hpText).Required()
        .Field("image", &UnitInfoItem::image).Required()
        .Field("nameText", &UnitInfoItem::nameText).Required()
        .Field("stunFlagObj", &UnitInfoItem::stunFlagObj);
}

// The required fields here are used without null tests in the methods above, so dropping the mark
// from one means adding a test there.
VARNOK_SCREEN(CampPanel) {
    screen.Arg("building", &CampPanel::Args::building)
        .Arg("option", &CampPanel::Args::option)
        .Field("roleBtnListRoot", &CampPanel::roleBtnListRoot).Required()
        .Field("scrollRoot", &CampPanel::scrollRoot).Required()
        .Field("btnRoot", &CampPanel::btnRoot).Required()
        .Field("goldText", &CampPanel::goldText).Required()
        .Field("levelText", &CampPanel::levelText).Required()
        .Field("dialogText", &CampPanel::dialogText).Required()
        .Field("retinueText", &CampPanel::retinueText).Required()
        .Field("interactRoot", &CampPanel::interactRoot).Required()
        .Bind("Sleep", &CampPanel::Sleep)
        .Bind("OnClickGMRefresh", &CampPanel::OnClickGMRefresh)
        .Bind("ClickClose", &CampPanel::ClickClose)
        .Preview([] {
            // A building of the first area's run, stocked with recruits as a recruiting post is.
            auto building = PreBattlePreviewBuilding();
            // Refilled only when it has no recruits, so a building already stocked keeps those it
            // has.
            if (building && !building->HasRecruitSoldier()) building->RefreshHire();
            return PanelArgs{building};
        });
}

}  // namespace Varnok::Client
