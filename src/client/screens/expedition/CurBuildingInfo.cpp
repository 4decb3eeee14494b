/*
 * Fills the landed-expedition widgets from live game records. Each widget takes a building or role
 * handed to it, or reads the current player's slot, looks up config or builds a unit from the
 * record, and writes texts, select indexes and active flags into its engine objects. The
 * current-building view and the target entries share ShowBuildingModel and BuildingTerrainRoot, so
 * a building looks the same in both. Clicks travel outward as a message, a call on the landing
 * panel or a chain of dialogs. The block at the end registers fields and handlers under string
 * names, which have to follow any rename of a member.
 */
#include "client/screens/expedition/CurBuildingInfo.h"

#include "client/GameHelper.h"
#include "client/texts/GameHelperTexts.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/Widgets.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/common/CommonRewardItem.h"
#include "client/screens/common/EquipListItem.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/screens/expedition/BuildingInteract.h"
#include "client/screens/expedition/LandMissionPanel.h"
#include "battle/UnitFormulas.h"
#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "config/GameConsts.h"
#include "config/SimpleBuildingConfig.h"
#include "config/StageConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "world/CellBuilding.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }


std::shared_ptr<Base::StageWorld> CurWorld() { return Base::WorldPlayerServices().CurWorld(); }

// Callers treat the row as optional: without one they fall back to an empty name, description or
// path.
const Config::BuildingConfig* RowOf(const Base::CellBuilding& building) {
    return Config::GetConfig<Config::BuildingConfig>(building.id);
}

}  // namespace

// Tries the template first and falls back to a picture object built by hand. A path of "Tower"
// looks for the template "Prefab/Cell/Tower" and otherwise shows the sprite "Sprite/Cell/Tower".
void ShowBuildingModel(Engine::GameObject* root, const Base::CellBuilding& building) {
    if (!root) return;
    // Walks a copy of the child list, so destroying a child cannot disturb the iteration.
    for (const auto& child : std::vector<std::shared_ptr<Engine::GameObject>>(root->children())) E().Destroy(child.get());
    const auto* row = RowOf(building);
    const std::string path = row ? row->path : std::string();
    Engine::GameObject* model = nullptr;
    // An empty path goes straight to the picture branch, because the bare folder prefix names no
    // template.
    if (!path.empty() && E().assets().HasTemplate("Prefab/Cell/" + path)) {
        model = ResourceManager::Instance().GetMapCellObject(path);
        if (model) model->SetParent(root);
    } else {
        // No model of its own: the building's picture fills the frame (a missing one is a labelled tile).
        model = E().CreateObject(path.empty() ? std::string("Building") : path, root);
        // Anchors at the parent's corners with a zero size delta stretch the picture over the
        // whole root, and preserveAspect then keeps it undistorted within that frame.
        model->rect.anchorMin = {0, 0};
        model->rect.anchorMax = {1, 1};
        model->rect.sizeDelta = {0, 0};
        auto* image = model->AddComponent<Engine::Image>();
        image->preserveAspect = true;
        // The picture takes no pointer hits, so it does not cover whatever is clickable behind it.
        image->raycastTarget = false;
        image->SetSpritePath("Sprite/Cell/" + path);
    }
    // Both branches end at the root's origin, whatever offset the object was created with.
    if (model) model->localPosition = {0, 0, 0};
}

// ---------------- the room badge ----------------

void BuildingTerrainRoot::Init(const Base::FuncRoomData& roomData) {
    // With no terrain the badge is hidden and the rest is skipped; the old text and index stay set
    // but unseen until the next shown terrain overwrites them.
    const bool shown = roomData.TerrainType != Base::ETerrainType::None;
    if (terrainObj) terrainObj->SetActive(shown);
    if (!shown) return;
    // The enum value is used as the index unchanged, so the select's entries must stand in the
    // order of ETerrainType. Reordering either side shows the wrong terrain.
    if (terrainSelect) terrainSelect->SetSelectIdx(static_cast<int32_t>(roomData.TerrainType));
    if (!funcBuildingText) return;
    // An empty plot gets a grey "to be built" label and returns before any room config is looked
    // up.
    if (roomData.IsEmpty()) {
        funcBuildingText->SetText("待建造");
        funcBuildingText->color = {0.5f, 0.5f, 0.5f, 1};
        return;
    }
    const auto* room = roomData.GetRoomConfig();
    funcBuildingText->SetText(room ? room->Name : std::string());
    // White stands for the Normal state; every other room state is drawn red.
    funcBuildingText->color = roomData.RoomState == Base::EFuncRoomState::Normal ? Engine::Color{1, 1, 1, 1} : Engine::Color{1, 0, 0, 1};
}

// ---------------- the current building ----------------

void CurBuildingInfo::SetUp(const std::shared_ptr<Base::CellBuilding>& building) {
    curBuilding = building;
    if (!building) return;
    if (buildingName) buildingName->SetText(GameHelper::GetBuildingName(*building));
    // Passing this as the host lets the button row reach TempLeave and LeaveCurBuilding through
    // the BuildingInteractHost interface.
    if (buildingInteract) buildingInteract->Init(building, this);
    const auto* row = RowOf(*building);
    if (descText) descText->SetText(row ? row->GetDesc() : std::string());
    ShowBuildingModel(buildingRoot, *building);
    ShowRoom();
}

// Holds the part of the view that depends on the room, so SetUp and the change listener draw it
// the same way.
void CurBuildingInfo::ShowRoom() {
    if (!curBuilding) return;
    if (TerrainRoot) TerrainRoot->Init(curBuilding->RoomData);
    if (simpleBuildingDescText) simpleBuildingDescText->SetText(curBuilding->RoomData.GetDesc());
}

void CurBuildingInfo::RegisterEvent() {
    // The message's parameter is ignored and curBuilding is read again, so a change at any
    // building redraws the row and the room here. Name, description and model are left alone.
    AddListener(Base::EEvent::SimpleBuildingChange, [this](const Base::MsgParam&) {
        if (!curBuilding) return;
        if (buildingInteract) buildingInteract->Init(curBuilding, this);
        ShowRoom();
    });
}

void CurBuildingInfo::RedrawButtons() {
    if (buildingInteract && curBuilding) buildingInteract->redraw();
}

// Only hides the view: curBuilding stays set, so the building is still known when the object is
// shown again.
void CurBuildingInfo::TempLeave() {
    Base::DebugInfo::Log("TempLeave");
    gameObject()->SetActive(false);
}

// Hides the view as TempLeave does, then refreshes the world's current building on the landing
// panel. That building is read from the world, not from curBuilding, so the refresh follows where
// the world says the party stands.
void CurBuildingInfo::LeaveCurBuilding() {
    gameObject()->SetActive(false);
    if (auto world = CurWorld(); world && world->curBuilding) LandMissionPanel::RefreshBuilding(world->curBuilding);
}

// ---------------- a target ----------------

int32_t TargetBuildingItem::HardLevelIndex(const Base::CellBuilding& building) {
    // The boss test comes before the difficulty template, so a boss building whose template is 1
    // still yields 2. With no world the answer is 0, and a building without a config row counts as
    // plain.
    auto world = CurWorld();
    if (!world) return 0;
    const auto* stage = world->GetStageConfig();
    if (stage && building.id == stage->bossBuilding) return 2;
    const auto* row = RowOf(building);
    return row && row->enemyHardLevelTemplate == 1 ? 1 : 0;
}

void TargetBuildingItem::DrawToDo(const std::shared_ptr<Base::CellBuilding>& building) {
    if (!building) return;
    if (titleBgSelect) titleBgSelect->SetSelectIdx(building->owner != Base::GameConsts::EvilGuild ? 1 : 0);
    if (hardLevelSelect) hardLevelSelect->SetSelectIdx(HardLevelIndex(*building));
    const auto* row = RowOf(*building);
    // A row named "Tower" at level 3 reads "Tower Lv.3"; without a row only the level part
    // remains.
    if (buildingName) buildingName->SetText((row ? row->Name : std::string()) + Common::StrFormat(" Lv.{0}", building->level));
    // Points into the reward's own item list and is used only within this draw. The first
    // explore-point stack found supplies the number, and with none the preview is hidden.
    const Config::ItemKVP* explore = nullptr;
    if (building->normalReward)
        for (const auto& item : building->normalReward->items)
            if (item.itemId == Base::SpecialItem::ExplorePoint) {
                explore = &item;
                break;
            }
    if (rewardPreviewRoot) rewardPreviewRoot->SetActive(explore != nullptr);
    if (explore && explorePointText) explorePointText->SetText(Common::ToText(explore->count));
    // The list is created on the first draw and kept, so later draws of this entry only refill it.
    if (!rewardLst_ && rewardLstRoot) rewardLst_ = UIList<std::shared_ptr<Base::CommonSingleReward>, CommonRewardItem>::Create(rewardLstRoot, false);
    // A building without terrain is given an empty list rather than skipped, which clears the
    // rewards of a building this entry showed before.
    if (rewardLst_)
        rewardLst_->Init(building->RoomData.TerrainType != Base::ETerrainType::None ? building->RoomData.rewardLst
                                                                                    : std::vector<std::shared_ptr<Base::CommonSingleReward>>{});
    if (eventFlag) eventFlag->SetActive(!building->triggerEventLst.empty());
    ShowBuildingModel(root, *building);
    if (terrainRoot) terrainRoot->Init(building->RoomData);
}

// Announces the click as a message carrying the building, so this entry needs no knowledge of who
// reacts to it.
void TargetBuildingItem::ClickSelectBuilding() {
    if (data) Base::MsgManager::Instance().DispatchMsg(Base::EEvent::WorldMap_ClickBuilding, Base::MsgParam::Of(data->Param()));
}

// Goes directly to the panel handed over by SetupPanel; until that has been called the click does
// nothing.
void TargetBuildingItem::ClickRefreshBtn() {
    if (panel && data) panel->RefreshBuilding(data);
}

// ---------------- the mission equipment ----------------

void HeroRoot::Awake() {
    if (selectRoot) selectRoot->SetActive(false);
}

void HeroRoot::RefreshEquipLst() {
    if (!equipItemLst_) equipItemLst_ = UIList<Base::EquipPtr, EquipListItem>::Create(equipLstRoot, false);
    const auto player = Base::CurrentPlayerSlot();
    // Without a player the list is empty, so the grid is cleared and the counter reads 0 instead
    // of keeping old pieces.
    const Base::EquipList pieces = player ? player->modifyList : Base::EquipList{};
    if (equipItemLst_) equipItemLst_->Init(pieces, nullptr, [this](const Base::EquipPtr& piece, EquipListItem*) { HandleOnClickEquip(piece); });
    if (equipBagText) equipBagText->SetText(Common::ToText(static_cast<int32_t>(pieces.size())));
}

// Runs in three steps, each a callback of the one before: choose a role, confirm, then give the
// piece. Nothing is changed before the confirmation, so dropping out at either dialog leaves the
// piece where it was.
void HeroRoot::HandleOnClickEquip(const std::shared_ptr<Base::EquipData>& equipData) {
    const auto player = Base::CurrentPlayerSlot();
    if (!player || !equipData) return;
    // Offers the roles standing in the formation, each turned from its stored record into a unit
    // the chooser can show.
    Base::AdventurerList candidates;
    for (const auto& entry : player->EmbattleConfigs())
        if (entry && entry->role) candidates.push_back(Base::Utils::GetAdventurerFromData(*entry->role));
    // Holding equipData by value keeps the piece alive through both dialogs, even if the equipment
    // list is rebuilt meanwhile.
    ChooseRoleAction chosen = [equipData](const std::shared_ptr<Base::Adventurer>& role, TavernRoleBtn*) {
        UIManager::Instance().ClosePanel(std::string(PanelName(UIPanelType::ChooseRolePanel)));
        if (!role) return;
        // The guid and name are copied out, so the confirm callback identifies the role without
        // holding on to the unit built for the chooser.
        const std::string guid = role->guid, name = role->Name;
        GameHelper::ShowConfirmMessageBox("向" + name + "使用" + equipData->GetNameStr() + "?", [guid, name, equipData] {
            // The player is fetched again at confirmation, since the one seen at the click may no
            // longer be current.
            auto owner = Base::CurrentPlayerSlot();
            // The role may have left the formation while the box was up: the piece then stays.
            if (!owner || !owner->GiveMissionModify(guid, equipData)) {
                GameHelper::ShowHint(name + "已不在队伍中!");
                return;
            }
            // Sent only after the piece was given, so listeners that redraw the formation read the
            // strengthened role.
            Base::MsgManager::Instance().DispatchMsg(Base::EEvent::EmbattleChaned);
            GameHelper::ShowHint(name + "的装备得到了强化!");
        });
    };
    UIManager::Instance().Open<ChooseRolePanel>({candidates, chosen, nullptr});
}

// ---------------- a formation role ----------------

void EmbattledUnitItem::DrawToDo(const Base::RoleDataPtr& role) {
    if (!role) return;
    // The record holds the stored values; health, armour and attack are taken from a unit built
    // from it.
    const auto unit = Base::Utils::GetAdventurerFromData(*role);
    // A city soldier is drawn like a regular member even when IsHire is set; only other hired
    // units get the second background and the life counter.
    const bool hired = unit->IsHire && !unit->isCitySoldier;
    if (bgSelect) bgSelect->SetSelectIdx(hired ? 1 : 0);
    if (lifeRoot) lifeRoot->SetActive(hired);
    if (img) SetUnitPortrait(img, unit.get(), true);
    // hpRate is a percentage and the bar takes a fraction: 75 becomes 0.75.
    if (hpBar) hpBar->SetValue(static_cast<float>(role->hpRate) / 100.0f, false);
    if (hpValueText) hpValueText->SetText(Common::ToText(Base::UnitFormulas::GetCurHP(*unit)));
    const int32_t armour = unit->FixedArmor();
    if (shieldText) shieldText->SetText(Common::ToText(armour));
    // Zero armour hides the whole shield, so its "0" is not seen.
    if (shieldRoot) shieldRoot->SetActive(armour > 0);
    if (attackText) attackText->SetText(Common::ToText(unit->FixedAttack()));
    if (lifeText) lifeText->SetText(Common::ToText(unit->ToolsmanLife));
}

// ---------------- the scouting grid ----------------

void CellInfo::SetCellInfo(const std::shared_ptr<Base::CellBuilding>& target) {
    // A null target clears the stored building but leaves the old name and grid on display.
    building = target;
    if (!target) return;
    // The suffix marks friend, enemy, or neutral for any owner that is neither of the two guilds.
    const std::string side = target->owner == Base::GameConsts::PlayerGuild ? "(友)" : target->owner == Base::GameConsts::EvilGuild ? "(敌)" : "(中立)";
    if (cellName) cellName->SetText(GameHelper::GetBuildingName(*target) + side);
    redraw();
}

// Places each visible unit at its own formation index and leaves the other slots without a role,
// so positions in the grid match the building's formation.
std::vector<ScoutInfoData> CellInfo::ScoutSlots(const Base::CellBuilding& target, int32_t level) {
    std::vector<ScoutInfoData> slots(9, ScoutInfoData{nullptr, target.owner == Base::GameConsts::PlayerGuild, level});
    for (const auto& entry : target.embattleConfigs) {
        // Indexes outside 0 to 8 are skipped, which keeps the write below inside the nine slots.
        if (!entry || !entry->role || entry->index < 0 || entry->index >= static_cast<int32_t>(slots.size())) continue;
        const auto type = entry->role->actorType;
        // Actors, bosses and HQs show at any level, prisoners from level 2 and chests from level
        // 3; at level 2 a prisoner is seen but a chest is not. Other types stay hidden.
        const bool seen = type == Base::EActorType::Actor || type == Base::EActorType::Boss || type == Base::EActorType::HQ ||
                          (type == Base::EActorType::Prisoner && level > 1) || (type == Base::EActorType::Chest && level > 2);
        if (seen) slots[static_cast<std::size_t>(entry->index)].roleData = entry->role;
    }
    return slots;
}

void CellInfo::redraw() {
    // The level is set anew on each redraw, so a value written to scoutedLevel from outside does
    // not last.
    scoutedLevel = BuildingUnitInfo::FullyScouted;
    if (scountInfoRoot) scountInfoRoot->SetActive(true);
    if (!building) return;
    if (!unitInfos_) unitInfos_ = UIList<ScoutInfoData, BuildingUnitInfo>::Create(scoutInfoListRoot, false);
    if (unitInfos_) unitInfos_->Init(ScoutSlots(*building, scoutedLevel));
}

VARNOK_CLASSES(CurBuildingInfo) {
    using Engine::Registry;
    Registry::Register<BuildingTerrainRoot>("BuildingTerrainRoot")
        .Field("terrainObj", &BuildingTerrainRoot::terrainObj).Required()
        .Field("terrainSelect", &BuildingTerrainRoot::terrainSelect).Required()
        .Field("funcBuildingText", &BuildingTerrainRoot::funcBuildingText).Required();
    Registry::Register<CurBuildingInfo>("CurBuildingInfo")
        .Field("buildingInteract", &CurBuildingInfo::buildingInteract).Required()
        .Field("buildingName", &CurBuildingInfo::buildingName).Required()
        .Field("descText", &CurBuildingInfo::descText).Required()
        .Field("simpleBuildingDescText", &CurBuildingInfo::simpleBuildingDescText).Required()
        .Field("buildingRoot", &CurBuildingInfo::buildingRoot).Required()
        .Field("TerrainRoot", &CurBuildingInfo::TerrainRoot).Required()
        .Bind("TempLeave", &CurBuildingInfo::TempLeave);
    // The panel pointer is not registered here because it arrives at run time through SetupPanel.
    Registry::Register<TargetBuildingItem>("TargetBuildingItem", "BaseUIItem")
        .Field("titleBgSelect", &TargetBuildingItem::titleBgSelect).Required()
        .Field("hardLevelSelect", &TargetBuildingItem::hardLevelSelect).Required()
        .Field("eventFlag", &TargetBuildingItem::eventFlag).Required()
        .Field("buildingName", &TargetBuildingItem::buildingName).Required()
        .Field("root", &TargetBuildingItem::root).Required()
        .Field("refreshBtnObj", &TargetBuildingItem::refreshBtnObj)
        .Field("rewardPreviewRoot", &TargetBuildingItem::rewardPreviewRoot).Required()
        .Field("explorePointText", &TargetBuildingItem::explorePointText).Required()
        .Field("rewardLstRoot", &TargetBuildingItem::rewardLstRoot).Required()
        .Field("terrainRoot", &TargetBuildingItem::terrainRoot).Required()
        .Bind("ClickSelectBuilding", &TargetBuildingItem::ClickSelectBuilding)
        .Bind("ClickRefreshBtn", &TargetBuildingItem::ClickRefreshBtn);
    Registry::Register<HeroRoot>("HeroRoot")
        .Field("effectText", &HeroRoot::effectText)
        .Field("equipLstRoot", &HeroRoot::equipLstRoot).Required()
        .Field("equipBagText", &HeroRoot::equipBagText).Required()
        .Field("selectRoot", &HeroRoot::selectRoot);
    Registry::Register<EmbattledUnitItem>("EmbattledUnitItem", "BaseUIItem")
        .Field("bgSelect", &EmbattledUnitItem::bgSelect).Required()
        .Field("img", &EmbattledUnitItem::img).Required()
        .Field("hpBar", &EmbattledUnitItem::hpBar).Required()
        .Field("hpValueText", &EmbattledUnitItem::hpValueText).Required()
        .Field("shieldRoot", &EmbattledUnitItem::shieldRoot).Required()
        .Field("shieldText", &EmbattledUnitItem::shieldText).Required()
        .Field("attackText", &EmbattledUnitItem::attackText).Required()
        .Field("lifeRoot", &EmbattledUnitItem::lifeRoot).Required()
        .Field("lifeText", &EmbattledUnitItem::lifeText).Required();
    Registry::Register<CellInfo>("CellInfo")
        .Field("cellName", &CellInfo::cellName).Required()
        .Field("scountInfoRoot", &CellInfo::scountInfoRoot).Required()
        .Field("scoutInfoListRoot", &CellInfo::scoutInfoListRoot).Required();
}

}  // namespace Varnok::Client
