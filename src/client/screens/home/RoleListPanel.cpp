/*
 * Shows a roster of units and the details of the selected one, and carries out the actions on it.
 * Opening runs initList, which reads the arguments, has RefreshList gather the members and picks
 * selectedActor; redraw then fills the detail side from that unit. Events and buttons come back to
 * the same two methods, RefreshList for the rows and redraw for the details. Actions that change a
 * unit with a stored record also write the change back, and those that ask for confirmation run in
 * a callback that first checks that the panel still exists.
 */
#include "client/screens/home/RoleListPanel.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BattleBuilding.h"
#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIDrag.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/RoleData.h"
#include "client/screens/common/RoleSideWidgets.h"
#include "client/screens/common/RoleSimpleInfoPanel.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/screens/common/UseItemPanel.h"
#include "config/AreaConfig.h"
#include "config/ConfigManager.h"
#include "config/Formulas.h"
#include "config/ProfessionConfig.h"
#include "core/DebugInfo.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "world/MainGame.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {

namespace {

constexpr int32_t kExpPerItem = 10;
// The modeSelect page for a unit that is out on a task. It has the same value as
// ERoleListType::Task, so that mode and this override lead to the same buttons.
constexpr int32_t kTaskButtons = 3;

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Gives an empty list when no player data is loaded.
std::vector<RoleListPanel::AdventurerPtr> CityUnits() {
    auto* player = Player();
    return player ? player->GetCityAdventurers() : std::vector<RoleListPanel::AdventurerPtr>{};
}

}  // namespace

// The first reason that applies is the one shown. Locking and missions are checked on both the
// stored record and the live unit, so a flag set on either of them is enough to refuse. A record
// can only come from a player, which is why player needs no further test after the first check.
std::string GetDisbandRefusal(const Base::Adventurer& unit) {
    auto* player = Player();
    const auto record = player ? player->GetCityRole(unit.guid) : nullptr;
    if (!record) return "该角色不在兵营中!";
    if (record->isLocked || unit.isLocked) return "角色已锁定，无法遣散!";
    if (player->IsRoleUnderTask(unit.guid)) return "角色正在执行任务，无法遣散!";
    if (record->enterMission || unit.enterMission) return "角色已出征，无法遣散!";
    return {};
}

int32_t GetUsableExpItemCount(const Base::Adventurer& unit) {
    if (unit.IsExpFull()) return 0;
    // What the levels up to the cap still ask, the cap's own level filled too.
    int64_t needed = -static_cast<int64_t>(unit.CurExp);
    // Sums the full cost of each level from the current one to the cap, starting from minus the
    // experience already held. With level 3, cap 4, 35 experience and costs of 100 and 120, needed
    // is 185, which rounds up to 19 items. The outer max counts the current level even if it lies
    // above the cap, and the 64-bit sum leaves room for large costs.
    for (int32_t level = std::max(1, unit.Level); level <= std::max(unit.Level, unit.GetMaxLevel()); ++level)
        needed += Base::Formulas::CalcCreatureMaxExp(level);
    if (needed <= 0) return 0;
    return static_cast<int32_t>((needed + kExpPerItem - 1) / kExpPerItem);
}

void RoleLstItem::DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) {
    unitInfo->DrawToDo(SimpleUnitInfoData(unit));
    infoText->SetText(unit ? Common::StrFormat("突破:{0} 职业等级:{1}", unit->soldierBreakCount, unit->professionLevel)
                           : std::string());
}

// List rows are reused, so an empty one has its picture and mark hidden and its name cleared;
// otherwise the former unit would still show.
void RoleListItem::DrawToDo(const std::shared_ptr<Base::Adventurer>& unit) {
    Engine::Image* image = GetRefsImage("Image");
    Engine::GameObject* hire = GetRefsGameObject("Hire");
    image->gameObject()->SetActive(unit != nullptr);
    auto* player = Player();
    hire->SetActive(unit && player && player->IsMemberEmbattle(unit->guid));
    GetRefsText("Name")->SetText(unit ? unit->Name : std::string());
    if (unit) SetUnitPortrait(image, unit.get(), true);
}

void RoleListItem::Refresh(const std::shared_ptr<Base::Adventurer>& unit) {
    // Units are compared by pointer, so a change inside the same object does not cause a redraw
    // here. A null unit is remembered but leaves the picture and name as they are, and the next
    // unit is then drawn in any case.
    if (unit == data) return;
    data = unit;
    if (!unit) return;
    SetUnitPortrait(GetRefsImage("Image"), unit.get(), false);
    GetRefsText("Name")->SetText(unit->Name);
}

UIDrag* RoleListItem::Binding() { return gameObject()->GetOrAddComponent<UIDrag>(); }

// ---------------------------------------------------------------- opening and the list

void RoleListPanel::Awake() {
    UIPanel::Awake();
    uiList_ = UIList<AdventurerPtr, RoleLstItem>::Create(roleLstRoot, true);
    missionBlessLst_ = UIList<Base::EquipPtr, EquipListItem>::Create(missionBlessLstRoot, false);
}

// initList has to come first, since redraw needs both modeType and selectedActor. The toolsman
// mode leaves the tabs and the info page alone.
void RoleListPanel::OnOpen() {
    initList();
    redraw();
    if (modeType != ERoleListType::Toolsman) {
        toggleGroup->SetActiveIndex(0);
        infoSelect->SetSelectIdx(0);
    }
}

void RoleListPanel::initList() {
    // Clamping keeps the cast within the enum: 7 becomes Toolsman and -1 becomes Mission.
    modeType = static_cast<ERoleListType>(std::clamp(args.mode, 0, 4));
    // An opener that gives a list, even an empty one, is shown that list alone.
    unitsGiven_ = GivenArg(2);
    slotsGiven_ = GivenArg(3);
    externMembers = args.units;
    externConfigs = args.slots;
    selectedActor = nullptr;
    toggleGroup->indexChangedEvent = [this](int32_t index) {
        infoSelect->SetSelectIdx(index);
        Base::DebugInfo::Log(Common::StrFormat("Toggle Switch to {0}", index), "");
    };
    // The selection below searches members, which this call fills. It runs while selectedActor is
    // still null, so the row is marked again once a unit has been picked.
    RefreshList();
    for (const auto& unit : members)
        if (unit && !args.guid.empty() && unit->guid == args.guid) {
            selectedActor = unit;
            break;
        }
    if (!selectedActor && !members.empty()) selectedActor = members.front();
    if (uiList_) uiList_->SetSingleSelected(selectedActor);
}

// Tells an argument that was passed from one left out, which the args fields cannot do because
// both may be empty vectors. The pointer form of any_cast gives null for another type instead of
// throwing. A bare value that is not a PanelArgs list counts as argument 0 alone.
bool RoleListPanel::GivenArg(std::size_t index) const {
    if (const auto* list = std::any_cast<PanelArgs>(&ExtraParam)) return index < list->size();
    return ExtraParam.has_value() && index == 0;
}

void RoleListPanel::AddListeners() {
    using Base::EEvent;
    AddListener(EEvent::AdventurerEquipChange, [this](const Base::MsgParam&) { redraw(); });
    // The event's unit is matched by guid, since it may be a different object for the same person.
    // The rows are refreshed for any unit, the details only when the selected one changed.
    AddListener(EEvent::AdventurerChangeProfession, [this](const Base::MsgParam& p) {
        const auto* changed = std::any_cast<AdventurerPtr>(&p.p1());
        if (changed && *changed && selectedActor && (*changed)->guid == selectedActor->guid) redraw();
        RefreshList();
    });
    AddListener(EEvent::RoleChangeName, [this](const Base::MsgParam&) {
        redraw();
        RefreshList();
    });
    for (EEvent id : {EEvent::RoleProfessionPointChanged, EEvent::RoleProfessionLevelChanged, EEvent::RoleExpChanged,
                      EEvent::RoleLevelUp})
        AddListener(id, [this](const Base::MsgParam&) { redraw(); });
}

void RoleListPanel::OnClose() { selectedActor = nullptr; }

// Rebuilds members from nothing on each call: the units first, then the roles in the formation
// slots. A list given by the opener is kept as initList stored it; otherwise it is read anew from
// the player, so repeated calls add no duplicates. The selection is marked again but not changed,
// and members is filled even before the list widget exists.
void RoleListPanel::RefreshList() {
    auto* player = Player();
    if (!unitsGiven_ && player) {
        externMembers = player->guildMembers();
        if (player->shipData)
            for (const auto& record : player->shipData->toolsmanLst)
                if (record && !player->IsMemberEmbattle(record->guid))
                    externMembers.push_back(Base::Utils::GetAdventurerFromData(*record));
        const auto* area = Config::GetConfig<Config::AreaConfig>(Base::WorldPlayerServices().AreaId());
        if (player->HQActor && !(area && area->disableShip)) externMembers.push_back(player->HQActor);
    }
    if (!slotsGiven_ && player) externConfigs = player->EmbattleConfigs();
    members = externMembers;
    for (const auto& slot : externConfigs)
        if (slot && slot->role) members.push_back(Base::Utils::GetAdventurerFromData(*slot->role));
    if (!uiList_) return;
    uiList_->Init(members, nullptr, [this](const AdventurerPtr& unit, RoleLstItem*) { Select(unit); });
    uiList_->SetSingleSelected(selectedActor);
}

void RoleListPanel::Select(const AdventurerPtr& unit) {
    selectedActor = unit;
    if (uiList_) uiList_->SetSingleSelected(unit);
    redraw();
}

// ---------------------------------------------------------------- the selected unit

void RoleListPanel::redraw() {
    const auto& unit = selectedActor;
    if (!unit) return;
    lockBtnSelect->SetSelectIdx(unit->isLocked ? 1 : 0);
    shadowPortrait->Init(unit);
    roleName->SetText(unit->Name);
    const Config::ProfessionConfig* row = unit->professionConfig;
    professionName->SetText(row ? row->Name : std::string());
    expText->SetText(Common::StrFormat("Lv.{0}/{1}", unit->Level, unit->GetMaxLevel()));
    // Levels below 1 have no experience range to ask for, and a range of 0 must not be divided by;
    // both give an empty bar. With 30 of 120 experience the bar is a quarter full, and the clamp
    // covers values beyond the range.
    const int32_t levelExp = unit->Level >= 1 ? unit->GetLevelMaxExp() : 0;
    expBar->fillAmount = levelExp > 0 ? std::clamp(static_cast<float>(unit->CurExp) / static_cast<float>(levelExp), 0.f, 1.f) : 0.f;
    roleData->Init(unit);
    rareText->SetText(row ? Common::StrFormat("稀有度:{0}", row->Rank + 1) : std::string());
    staminaText->SetText(Common::StrFormat("体力:{0}/{1}", unit->curStamina, Base::Utils::GetMaxStamina(unit->soldierBreakCount)));
    professionLevelText->SetText(Common::StrFormat("突破:{0} 职业等级:{1} 专精点:{2}", unit->soldierBreakCount,
                                                   unit->professionLevel, unit->professionMasterPoint));
    if (modeType == ERoleListType::Toolsman) {
        roleEquipmentItem->gameObject()->SetActive(false);
        detailSelect->SetSelectIdx(1);
        toolsmanRoot->Init(unit);
    } else {
        modeSelect->SetSelectIdx(static_cast<int32_t>(modeType));
        detailSelect->SetSelectIdx(0);
        roleEquipmentItem->gameObject()->SetActive(true);
        DrawRoleEquipmentSlot(*roleEquipmentItem, unit, modeType == ERoleListType::City);
    }
    // Set after the page for the mode, so that a unit on a task shows the task buttons in whatever
    // mode the roster was opened.
    if (auto* player = Player(); player && player->IsRoleUnderTask(unit->guid)) modeSelect->SetSelectIdx(kTaskButtons);
    Base::EquipList blessings;
    // Only pieces with a nonzero lifeType are listed as blessings. The list is initialised even
    // when none are found, so those of the former unit do not remain.
    if (unit->MissionEquipDatas)
        for (const auto& piece : *unit->MissionEquipDatas)
            if (piece && static_cast<int32_t>(piece->lifeType) != 0) blessings.push_back(piece);
    if (missionBlessLst_) missionBlessLst_->Init(blessings);
    professionLevelUpObj->SetActive(!unit->IsProfessionLevelMax());
    roleCareerItem->Init(unit->career);
    rightRoot->SetActive(modeType == ERoleListType::Mission || modeType == ERoleListType::City ||
                         modeType == ERoleListType::Task);
}

// ---------------------------------------------------------------- buttons

void RoleListPanel::ClickRename() {
    if (selectedActor) UIManager::Instance().OpenPanel(UIPanelType::ChangeNamePanel, selectedActor);
}

// Breaks are possible at counts 0, 1 and 2. Below that limit the unit must be at its level cap and
// have that level's experience full as well; reaching the cap alone is not enough.
void RoleListPanel::ClickSoldierBreak() {
    const auto& unit = selectedActor;
    if (!unit) return;
    if (unit->soldierBreakCount > 2) {
        GameHelper::ShowHint("已无法晋升!");
    } else if (unit->IsExpFull() && unit->Level == unit->GetMaxLevel()) {
        UIManager::Instance().OpenPanel(UIPanelType::SoldierLevelUpPanel, unit);
    } else {
        GameHelper::ShowHint("等级不足，无法晋升!");
    }
}

void RoleListPanel::ClickDisband() {
    const auto unit = selectedActor;
    if (!unit) return;
    if (const auto refusal = GetDisbandRefusal(*unit); !refusal.empty()) {
        GameHelper::ShowHint(refusal);
        return;
    }
    // The callback holds the unit by shared pointer, so the one the player was asked about is
    // disbanded even if the selection changes while the box is open. The weak handle tells whether
    // the panel itself is still there.
    std::weak_ptr<Engine::GameObject> self = gameObject()->weak_from_this();
    GameHelper::ShowConfirmMessageBox("是否遣散?", [this, self, unit] {
        if (StillStanding(self)) Disband(unit);
    });
}

void RoleListPanel::Disband(const AdventurerPtr& unit) {
    auto* player = Player();
    // Looked at again: the unit may have changed while the box was open.
    if (!player || !GetDisbandRefusal(*unit).empty()) return;
    // The save comes after both the removal and the returned experience items, so that it holds
    // the two together. The unit stays valid after leaving the barracks because the caller's
    // shared pointer keeps it.
    player->DisbandRole(unit);
    Base::Utils::ReturnExpItem(*unit);
    GameHelper::ShowHint("遣散成功!");
    ClientCore::Instance().SavePlayerData();
    // An empty barracks closes the panel here, because front() below needs at least one unit.
    if (player->cityRoleLst.empty()) {
        ClosePanel();
        return;
    }
    externMembers = CityUnits();
    // Marks the barracks list as given. Without this, RefreshList would replace it with the
    // expedition's members.
    unitsGiven_ = true;
    selectedActor = externMembers.front();
    RefreshList();
    redraw();
}

void RoleListPanel::ClickProfessionLevelUp() {
    const auto unit = selectedActor;
    if (!unit || unit->IsProfessionLevelMax()) return;
    std::weak_ptr<Engine::GameObject> self = gameObject()->weak_from_this();
    GameHelper::ShowConfirmMessageBox(
        Common::StrFormat("职业等级{0}->{1},消耗{2}点职业专精提升？", unit->professionLevel, unit->professionLevel + 1,
                          unit->GetProfessionLevelUpPointCost()),
        [this, self, unit] {
            // The points are checked when the player confirms, not when the box opens:
            // TryProfessionLevelUp returning false means too few. Only std::invalid_argument is
            // taken as success; other exceptions pass through. The record is written back before
            // the save so that the save contains the new level.
            auto* player = Player();
            if (!StillStanding(self) || !player) return;
            bool raised = false;
            try {
                raised = player->TryProfessionLevelUp(unit);
            } catch (const std::invalid_argument&) {
                // A live member of the expedition has no record to rewrite: the raised unit is
                // itself what the save keeps.
                raised = true;
            }
            if (!raised) {
                GameHelper::ShowHint("职业专精不足！");
                return;
            }
            WriteBackRoleRecord(*unit);
            ClientCore::Instance().SavePlayerData();
            redraw();
        });
}

void RoleListPanel::ClickAddExp() {
    const auto unit = selectedActor;
    if (!unit || Base::Utils::IsToolman(*unit)) return;
    // Other modes and toolsmen are turned away without a hint; only full experience is explained
    // to the player.
    if (modeType != ERoleListType::City && modeType != ERoleListType::Task) return;
    if (unit->IsExpFull()) {
        GameHelper::ShowHint("经验值已满!");
        return;
    }
    std::weak_ptr<Engine::GameObject> self = gameObject()->weak_from_this();
    UseItemAction use = [this, self, unit](int32_t, int32_t count) {
        if (StillStanding(self)) UseExpItems(unit, count);
    };
    // The last argument is the number of items the unit can still use, worked out from its state
    // at the time of the click.
    UIManager::Instance().OpenPanel(UIPanelType::UseItemPanel, int32_t{Base::SpecialItem::ExpItem}, use,
                                    GetUsableExpItemCount(*unit));
}

// Turns items into experience at kExpPerItem each, so 7 items add 70. The record is updated before
// the redraw, and the experience bar and level text then follow.
void RoleListPanel::UseExpItems(const AdventurerPtr& unit, int32_t count) {
    unit->AddExp(count * kExpPerItem);
    WriteBackRoleRecord(*unit);
    redraw();
}

// The flag is also written to the record, because GetDisbandRefusal reads it from both places.
// Only the lock button depends on it here, so the rest is not redrawn.
void RoleListPanel::ToggleLockedState() {
    const auto& unit = selectedActor;
    if (!unit) return;
    unit->isLocked = !unit->isLocked;
    WriteBackRoleRecord(*unit);
    lockBtnSelect->SetSelectIdx(unit->isLocked ? 1 : 0);
}

// ---------------------------------------------------------------- description

namespace {
// The barracks of the new game, or its members when the barracks are empty.
PanelArgs PreviewArgs() {
    auto units = CityUnits();
    const int32_t mode = static_cast<int32_t>(units.empty() ? ERoleListType::Mission : ERoleListType::City);
    // The empty slot list still counts as given, so RefreshList does not add the player's
    // formation to the barracks units.
    return PanelArgs{mode, std::string(), units, std::vector<std::shared_ptr<Base::EmbattleData>>{}};
}
}  // namespace

// RoleListItem declares no fields because it looks up its children by name when it draws.
VARNOK_CLASSES(RoleListPanel) {
    Engine::Registry::Register<RoleListItem>("RoleListItem", "BaseUIItem");
    Engine::Registry::Register<RoleLstItem>("RoleLstItem", "BaseUIItem")
        .Field("unitInfo", &RoleLstItem::unitInfo).Required()
        .Field("infoText", &RoleLstItem::infoText).Required();
}

// The order of the arguments is part of the contract: initList asks GivenArg for positions 2 and
// 3, meaning units and slots. An argument inserted before them requires those numbers to change
// too.
VARNOK_SCREEN(RoleListPanel) {
    screen.Arg("mode", &RoleListPanel::Args::mode)
        .Arg("guid", &RoleListPanel::Args::guid)
        .Arg("units", &RoleListPanel::Args::units)
        .Arg("slots", &RoleListPanel::Args::slots)
        .Field("roleLstRoot", &RoleListPanel::roleLstRoot).Required()
        .Field("missionBlessLstRoot", &RoleListPanel::missionBlessLstRoot).Required()
        .Field("roleName", &RoleListPanel::roleName).Required()
        .Field("professionName", &RoleListPanel::professionName).Required()
        .Field("expText", &RoleListPanel::expText).Required()
        .Field("rareText", &RoleListPanel::rareText).Required()
        .Field("staminaText", &RoleListPanel::staminaText).Required()
        .Field("professionLevelText", &RoleListPanel::professionLevelText).Required()
        .Field("expBar", &RoleListPanel::expBar).Required()
        .Field("shadowPortrait", &RoleListPanel::shadowPortrait).Required()
        .Field("roleData", &RoleListPanel::roleData).Required()
        .Field("roleEquipmentItem", &RoleListPanel::roleEquipmentItem).Required()
        .Field("toolsmanRoot", &RoleListPanel::toolsmanRoot).Required()
        .Field("roleCareerItem", &RoleListPanel::roleCareerItem).Required()
        .Field("professionLevelUpObj", &RoleListPanel::professionLevelUpObj).Required()
        .Field("rightRoot", &RoleListPanel::rightRoot).Required()
        .Field("modeSelect", &RoleListPanel::modeSelect).Required()
        .Field("detailSelect", &RoleListPanel::detailSelect).Required()
        .Field("infoSelect", &RoleListPanel::infoSelect).Required()
        .Field("lockBtnSelect", &RoleListPanel::lockBtnSelect).Required()
        .Field("toggleGroup", &RoleListPanel::toggleGroup).Required()
        .Bind("ClickRename", &RoleListPanel::ClickRename)
        .Bind("ClickSoldierBreak", &RoleListPanel::ClickSoldierBreak)
        .Bind("ClickDisband", &RoleListPanel::ClickDisband)
        .Bind("ClickProfessionLevelUp", &RoleListPanel::ClickProfessionLevelUp)
        .Bind("ClickAddExp", &RoleListPanel::ClickAddExp)
        .Bind("ToggleLockedState", &RoleListPanel::ToggleLockedState)
        .Bind("ClickChangeProfession", &RoleListPanel::ClickChangeProfession)
        .Bind("ClickUpload", &RoleListPanel::ClickUpload)
        .Bind("ClickClose", &RoleListPanel::ClickClose)
        .Preview(PreviewArgs);
}

}  // namespace Varnok::Client
