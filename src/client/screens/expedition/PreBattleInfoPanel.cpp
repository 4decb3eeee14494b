/*
 * Runs the screen before a battle, where the player arranges units in six slots, hires toolsmen,
 * buys supplies and marches. OnOpen fills the lists from the building, player and ship, and later
 * changes come in through events that redraw them. A drag passes from HandleOnDragStart, which
 * notes the unit and its origin, to HandleOnDragEnd, which finds the target slot and picks the
 * drop handler for the unit's origin. The drop handlers change the player and ship data and take
 * slot occupants from playerRecords_, so that cache must be redrawn after each change of the
 * formation.
 */
#include "client/screens/expedition/PreBattleInfoPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/screens/common/CommonRewardItem.h"
#include "client/screens/common/ResBars.h"
#include "config/BuildingConfig.h"
#include "config/CardConfig.h"
#include "config/EquipConfig.h"
#include "config/ItemConfig.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "config/GameConsts.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldUtils.h"

namespace Varnok::Client {
namespace {

// Slots run from 0 to 5; formation entries with another index are left out of the drawing.
constexpr int32_t kSlots = 6;
constexpr int32_t kConscriptPool = 23;  // the reward pool whose cost rerolls the conscripts
// Both non-slot results are negative, so a test for slot >= 0 is enough to know that a real slot
// was hit.
constexpr int32_t kOutside = -1;
constexpr int32_t kOnNoSlot = -2;

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Null when the player, the ship data or the ship building is absent.
Base::PlayerBuilding* Ship() {
    auto* player = Player();
    return player && player->shipData ? player->shipData->shipBuilding.get() : nullptr;
}

bool HasGuid(const std::vector<Base::RoleDataPtr>& list, const std::string& guid) {
    return std::any_of(list.begin(), list.end(), [&](const Base::RoleDataPtr& r) { return r && r->guid == guid; });
}

std::string InfluenceName() {
    const auto* row = Config::ItemConfigManager::GetConfig(Base::SpecialItem::TurnActionPoint);
    return row ? row->Name : std::string("影响力");
}

void Save() {
    if (auto* core = ClientCore::TryInstance()) core->SavePlayerData();
}

}  // namespace

// The sign becomes a word and the number is shown without it: a forced value of -2 reads
// "[强制覆盖][暗2]", and an unforced 0 reads "[光暗0]".
std::string ElementBalanceText(bool forced, int32_t value) {
    std::string text = forced ? "[强制覆盖]" : "";
    if (value > 0) text += Common::StrFormat("<color=yellow>[光{0}]</color>", value);
    else if (value < 0) text += Common::StrFormat("<color=#871F78>[暗{0}]</color>", -value);
    else text += "[光暗0]";
    return text;
}

// GetSupplyCost can throw for a supply without a price. The item then still draws, with a cost of
// 0, but HandleOnConfirmBuyModify refuses to sell it.
void SelectableSupplyItem::DrawToDo(const std::shared_ptr<Base::CommonSingleReward>& reward) {
    if (rewardItem) {
        rewardItem->gameObject()->SetActive(true);
        rewardItem->DrawToDo(reward);
    }
    int32_t cost = 0;
    try {
        if (reward) cost = Base::Utils::GetSupplyCost(*reward);
    } catch (const std::exception& e) {
        Common::LogWrite(Common::LogLevel::Warning, std::string("supply without a price: ") + e.what());
    }
    if (costText) costText->SetText(Common::ToText(cost));
}

// The lists and drag handlers are set up once here; the draw methods only call Init on these
// lists, so they need Awake to have run first.
void PreBattleInfoPanel::Awake() {
    UIPanel::Awake();
    enemyUnitInfos_ = UIList<SimpleUnitInfoData, SimpleUnitInfo>::Create(scoutInfoListRoot, false);
    playerUnitInfos_ = UIList<SimpleUnitInfoData, DragSimpleUnitInfo>::Create(playerUnitLstRoot, false);
    toolsmanLst_ = UIList<SimpleUnitInfoData, DragSimpleUnitInfo>::Create(toolsmanLstRoot, false);
    reinforeLst_ = UIList<SimpleUnitInfoData, DragSimpleUnitInfo>::Create(reinforceLstRoot, false);
    selectableModifyLst_ = UIList<SupplyPtr, SelectableSupplyItem>::Create(selectableModifyLstRoot, false);
    if (dragRootComponent) {
        dragRootComponent->DragStartEvent = [this](Engine::GameObject* obj) { HandleOnDragStart(obj); };
        dragRootComponent->DragEndEvent = [this](Engine::Vec2 position) { HandleOnDragEnd(position); };
    }
}

void PreBattleInfoPanel::OnOpen() {
    building = args.building;
    forbidenQuit = building && building->preBattleNotQuit;
    // Any drag left from an earlier showing is dropped before the lists are filled again.
    draggingRole.reset();
    DragUnitType = EDragUnitType::None;
    if (dragRootComponent) dragRootComponent->DropCopy();
    const auto world = Base::WorldPlayerServices().CurWorld();
    const bool forced = building && building->initElementOverride;
    // A building with initElementOverride supplies its own balance and the world's lightCount is
    // ignored; without either source the balance is 0.
    const int32_t balance = forced ? building->initElementBalance : (world ? world->lightCount : 0);
    const auto* row = building ? building->GetBuildingConfig() : nullptr;
    cellName->SetText(ElementBalanceText(forced, balance) + "\r\n" + (row ? row->Name : std::string()));
    redraw();
    battleInfoText->SetText(row ? row->GetBattleDesc() : std::string(Config::BuildingConfig::DefaultDesc));
    DrawToolsmen();
    DrawReserve();
    DrawSupplies();
}

void PreBattleInfoPanel::AddListeners() {
    // The drop handlers redraw nothing themselves. This listener renews the three unit lists and,
    // through redraw, the playerRecords_ the next drop relies on.
    AddListener(Base::EEvent::EmbattleChaned, [this](const Base::MsgParam&) {
        redraw();
        DrawToolsmen();
        DrawReserve();
    });
    // The toolsmen are drawn again too because DrawToolsmen also renews the resource bar, where
    // the influence count stands.
    AddListener(Base::EEvent::SelectableModifyChanged, [this](const Base::MsgParam&) {
        DrawSupplies();
        DrawToolsmen();
    });
    // Back from a lost battle the landed screen looks at its building again and opens this
    // screen under the game-over screen; the run's end takes it away with the landed screen, so
    // it never waits at home over the next run.
    AddListener(Base::EEvent::ShipStateChange, [this](const Base::MsgParam&) { ClosePanel(); });
}

// With forbidenQuit set, closing is refused while units are placed, or while none are placed but
// one still could be. It is allowed when nothing can be added, so the player is not held on a
// screen from which no march is possible.
bool PreBattleInfoPanel::CanClose() {
    if (!forbidenQuit) return true;
    auto* player = Player();
    if (!player) return true;
    if (!player->embattleConfigs.empty()) return false;  // the march is open: no lock
    // Nothing to march with: can anything still be placed?
    if (LeadershipFull()) return true;
    if (!player->GetUnEmbattleMembers().empty()) return false;
    auto* ship = Ship();
    // A toolsman counts as placeable only with 1 influence in the warehouse, the price
    // ToolsmanDrop takes for an empty slot.
    const bool influence = ship && ship->warehouse.HasItem(Base::SpecialItem::TurnActionPoint, 1);
    return !(influence && !ShownToolsmen().empty());
}

void PreBattleInfoPanel::OnClose() {
    if (dragRootComponent) dragRootComponent->DropCopy();
    draggingRole.reset();
    DragUnitType = EDragUnitType::None;
}

void PreBattleInfoPanel::redraw() {
    scoutedLevel = 3;
    DrawPlayerUnits();
    DrawEnemyUnits();
}

// Fills two arrays that share the slot number as index: an entry with index 2 lands in element 2
// of both. They must be rebuilt together, since HandleOnDragEnd reads the flags and the drop
// handlers read the records for the same slot.
void PreBattleInfoPanel::DrawPlayerUnits() {
    playerRecords_.assign(kSlots, SimpleUnitInfoData{});
    reinforcementSlots_.assign(kSlots, false);
    if (auto* player = Player())
        for (const auto& e : player->EmbattleConfigs())
            if (e && e->role && e->index >= 0 && e->index < kSlots) {
                playerRecords_[e->index].SetRoleData(e->role);
                // The search compares pointers, so the flag is set only when the same entry object
                // is also in reinforceConfigs.
                reinforcementSlots_[e->index] =
                    std::find(player->reinforceConfigs.begin(), player->reinforceConfigs.end(), e) != player->reinforceConfigs.end();
            }
    playerUnitInfos_->Init(
        playerRecords_,
        [this](DragSimpleUnitInfo* item) {
            item->_panel = dragRootComponent;
            // A reinforcement is shown, never moved.
            const auto i = static_cast<std::size_t>(item->Index);
            // HandleOnDragStart turns away an item of type None, which is what keeps a
            // reinforcement in place.
            item->DragUnitType = i < reinforcementSlots_.size() && reinforcementSlots_[i] ? EDragUnitType::None : EDragUnitType::PlayerEmbattle;
        },
        [this](const SimpleUnitInfoData& d, DragSimpleUnitInfo*) { HandleClickBuildingUnitInfo(d); });
}

void PreBattleInfoPanel::DrawEnemyUnits() {
    std::vector<SimpleUnitInfoData> records(kSlots);
    for (auto& r : records) r.useProfessionName = true;
    if (building)
        for (const auto& e : building->embattleConfigs)
            if (e && e->role && e->index >= 0 && e->index < kSlots) records[e->index].SetRoleData(e->role);
    // No setup callback is passed, so enemy items get no drag root or drag type here; a click
    // still opens the unit's details.
    enemyUnitInfos_->Init(records, nullptr, [this](const SimpleUnitInfoData& d, SimpleUnitInfo*) { HandleClickBuildingUnitInfo(d); });
}

// One rule for which toolsmen can be hired, shared by the list, CanClose, the drag check and
// ToolsmanDrop. Null entries are filtered out, so callers may dereference each result.
std::vector<Base::RoleDataPtr> PreBattleInfoPanel::ShownToolsmen() const {
    std::vector<Base::RoleDataPtr> out;
    auto* player = Player();
    if (!player || !player->shipData) return out;
    for (const auto& r : player->shipData->toolsmanLst)
        if (r && !player->IsMemberEmbattle(r->guid)) out.push_back(r);
    return out;
}

void PreBattleInfoPanel::DrawToolsmen() {
    if (shipResBarRoot) {
        // The ship's resources and, first, the influence this screen spends.
        shipResBarRoot->Refresh();
        std::vector<Base::ItemDataPtr> items;
        auto* ship = Ship();
        items.push_back(std::make_shared<Base::ItemData>(Base::SpecialItem::TurnActionPoint,
                                                         ship ? ship->warehouse.GetItemCount(Base::SpecialItem::TurnActionPoint) : 0));
        // The other resources are read back from the items the bar shows, which is why Refresh
        // runs first. Read after the Show below, they would already include the influence entry
        // and it would be added twice.
        if (auto* shown = shipResBarRoot->list())
            for (auto* item : shown->GetShowItems()) items.push_back(item->data);
        shipResBarRoot->Show(items);
    }
    std::vector<SimpleUnitInfoData> records;
    for (const auto& r : ShownToolsmen()) records.emplace_back(r);
    // The formation, toolsman and reserve lists use the same item class; the drag type set here is
    // what later tells the drop code where a unit came from.
    toolsmanLst_->Init(records, [this](DragSimpleUnitInfo* item) {
        item->_panel = dragRootComponent;
        item->DragUnitType = EDragUnitType::Toolsman;
    });
}

void PreBattleInfoPanel::DrawReserve() {
    std::vector<SimpleUnitInfoData> records;
    if (auto* player = Player())
        for (const auto& m : player->GetUnEmbattleMembers()) records.emplace_back(m);
    reinforeLst_->Init(records, [this](DragSimpleUnitInfo* item) {
        item->_panel = dragRootComponent;
        item->DragUnitType = EDragUnitType::PlayerUnembattle;
    });
}

void PreBattleInfoPanel::DrawSupplies() {
    auto* player = Player();
    std::vector<SupplyPtr> supplies;
    if (player && player->shipData) supplies = player->shipData->selectableSupplyLst;
    // The click passes on the supply pointer itself, and the purchase later looks for that same
    // pointer in the ship's offer.
    selectableModifyLst_->Init(supplies, nullptr, [this](const SupplyPtr& r, SelectableSupplyItem*) { HandleOnConfirmBuyModify(r); });
}

std::vector<DragSimpleUnitInfo*> PreBattleInfoPanel::PlayerSlots() const { return playerUnitInfos_->GetShowItems(); }

// An empty slot yields no adventurer, so clicking it opens nothing.
void PreBattleInfoPanel::HandleClickBuildingUnitInfo(const SimpleUnitInfoData& data) {
    if (auto unit = data.GetAdventurer()) UIManager::Instance().OpenTopPanel(UIPanelType::RoleSimpleInfoPanel, unit);
}

// Works out name and price, then asks. A supply that is neither a modification nor a card is
// offered with an empty name, and one whose price throws is not offered at all.
void PreBattleInfoPanel::HandleOnConfirmBuyModify(const SupplyPtr& reward) {
    if (!reward) return;
    std::string name;
    if (reward->type == Base::ECommonRewardType::Modify && reward->roleModify && reward->roleModify->modifyData) {
        if (const auto* row = reward->roleModify->modifyData->GetEquipConfig()) name = row->Name;
    } else if (reward->type == Base::ECommonRewardType::Card) {
        if (const auto* row = Config::GetConfig<Config::CardConfig>(reward->cardId)) name = row->Name;
    }
    int32_t cost = 0;
    try {
        cost = Base::Utils::GetSupplyCost(*reward);
    } catch (const std::exception& e) {
        Common::LogWrite(Common::LogLevel::Warning, std::string("supply without a price: ") + e.what());
        return;
    }
    // The callback holds the supply and the quoted price but not the panel, and looks up player
    // and ship again when it runs, since they may have changed while the question was open.
    GameHelper::ShowConfirmMessageBox(Common::StrFormat("花费{0}影响力购买{1}？", cost, name), [reward, cost] {
        auto* player = Player();
        auto* ship = Ship();
        if (!player || !ship) return;
        // The offer may have gone meanwhile (a move renewed it): nothing is paid for what is not there.
        const auto& offer = player->shipData->selectableSupplyLst;
        if (std::find(offer.begin(), offer.end(), reward) == offer.end()) return;
        // Payment comes before the supply is applied, so a failed payment leaves both the offer
        // and the player's units as they were.
        if (!ship->warehouse.CostItem(Base::SpecialItem::TurnActionPoint, cost)) {
            GameHelper::ShowHint("影响力不足!");
            return;
        }
        player->ApplySelectableSupply(reward);
        Save();
    });
}

void PreBattleInfoPanel::ClickRefresh() {
    auto* player = Player();
    auto* ship = Ship();
    if (!player || !ship) return;
    // The price is checked before it is taken; if either step fails, the toolsmen are not renewed.
    if (!ship->warehouse.HasRewardPoolConfig(kConscriptPool) || !ship->warehouse.CostRewardPoolConfig(kConscriptPool)) {
        GameHelper::ShowHint("影响力不足!");
        return;
    }
    player->RefreshShipRole();
    DrawToolsmen();
    Save();
}

// Gives back the 1 influence that ToolsmanDrop takes for a hire.
void PreBattleInfoPanel::RecoveryTurnActionPoint() {
    if (auto* ship = Ship()) ship->warehouse.AddItem(Base::ItemData(Base::SpecialItem::TurnActionPoint, 1));
}

// The state is cleared first, so a refused start leaves DragUnitType at None and the matching drag
// end does nothing.
void PreBattleInfoPanel::HandleOnDragStart(Engine::GameObject* obj) {
    draggingRole.reset();
    DragUnitType = EDragUnitType::None;
    dragGuid_.clear();
    dragSlot_ = -1;
    auto* item = obj ? obj->GetComponent<DragSimpleUnitInfo>() : nullptr;
    if (!item || item->DragUnitType == EDragUnitType::None) return;
    draggingRole = item->data.GetAdventurer();
    if (!draggingRole) return;
    DragUnitType = item->DragUnitType;
    dragGuid_ = draggingRole->guid;
    // This is the item's position in its own list; it is a formation slot only when the unit was
    // dragged from the formation.
    dragSlot_ = item->Index;
}

// The whole formation area is tested before its items. A point outside it gives kOutside, and one
// in a gap between slots gives kOnNoSlot, which HandleOnDragEnd treats as no drop.
int32_t PreBattleInfoPanel::SlotAt(Engine::Vec2 position) const {
    if (!playerUnitLstRoot || !Engine::ContainsScreenPoint(*playerUnitLstRoot->gameObject(), position)) return kOutside;
    for (auto* item : playerUnitInfos_->GetShowItems())
        if (Engine::ContainsScreenPoint(*item->gameObject(), position)) return item->Index;
    return kOnNoSlot;
}

// The lists can be redrawn between start and end of a drag, so the unit is looked up again by guid
// in the place it came from. A formation unit must also still be in the slot where the drag began.
bool PreBattleInfoPanel::DraggedUnitStillThere() const {
    auto* player = Player();
    if (!player || dragGuid_.empty()) return false;
    switch (DragUnitType) {
        case EDragUnitType::PlayerEmbattle:
            return std::any_of(player->embattleConfigs.begin(), player->embattleConfigs.end(), [&](const Base::EmbattlePtr& e) {
                return e && e->role && e->role->guid == dragGuid_ && e->index == dragSlot_;
            });
        case EDragUnitType::PlayerUnembattle: {
            const auto members = player->GetUnEmbattleMembers();
            return std::any_of(members.begin(), members.end(), [&](const auto& m) { return m->guid == dragGuid_; });
        }
        case EDragUnitType::Toolsman: return HasGuid(ShownToolsmen(), dragGuid_);
        default: return false;
    }
}

void PreBattleInfoPanel::HandleOnDragEnd(Engine::Vec2 position) {
    const int32_t slot = SlotAt(position);
    // Outside the formation, slot is -1 and only FormationDrop is called with it. The slot >= 0
    // test also guards the index into reinforcementSlots_, as -1 cast to size_t would be far out
    // of range.
    if (DragUnitType != EDragUnitType::None && slot != kOnNoSlot && DraggedUnitStillThere()) {
        // A reinforcement in the target slot is neither swapped nor replaced.
        const bool reinforcement = slot >= 0 && reinforcementSlots_[static_cast<std::size_t>(slot)];
        if (!reinforcement) {
            if (DragUnitType == EDragUnitType::PlayerEmbattle) FormationDrop(slot);
            else if (slot >= 0 && DragUnitType == EDragUnitType::PlayerUnembattle) ReserveDrop(slot);
            else if (slot >= 0 && DragUnitType == EDragUnitType::Toolsman) ToolsmanDrop(slot);
        }
    }
    // Cleared only after the drop handlers have run, because they read dragGuid_ and dragSlot_.
    draggingRole.reset();
    DragUnitType = EDragUnitType::None;
    dragGuid_.clear();
    dragSlot_ = -1;
}

// Asks whether one more unit would exceed the limit: with a limit of 5, four units give 5 > 5 and
// leave room, while five give 6 > 5 and are full. Without a player or ship data it counts as full,
// so nothing is added.
bool PreBattleInfoPanel::LeadershipFull() const {
    auto* player = Player();
    if (!player || !player->shipData) return true;
    return static_cast<int32_t>(player->EmbattleConfigs().size()) + 1 > player->shipData->MaxLeaderShip();
}

// Takes a unit out of the formation. A toolsman returns to the ship and its 1 influence is
// refunded; another unit is handed to EmbattledRoleUnembattle. Nothing is saved here, so the
// callers do that after a refund.
void PreBattleInfoPanel::SendOccupantBack(const std::shared_ptr<Base::Adventurer>& occupant) {
    auto* player = Player();
    if (Base::Utils::IsToolman(*occupant)) {
        RecoveryTurnActionPoint();
        player->RemoveEmbattledRole(occupant->guid, true);
        // A toolsman of the ship's own list is back on it already; only a hand from elsewhere joins
        // the ship's roles, so that no unit is listed twice.
        if (!HasGuid(player->shipData->toolsmanLst, occupant->guid)) player->shipData->shipBuilding->AddNonBattleRole(*occupant);
        // Sent after the influence, formation and ship roles are all settled, so that the redraw
        // reads the final state.
        Base::MsgManager::Instance().DispatchMsg(Base::EEvent::EmbattleChaned);
    } else {
        player->EmbattledRoleUnembattle(occupant->guid);
    }
}

// Moves a placed unit to another slot, swaps it with the occupant, or sends it away. No leadership
// check is needed, since the number of units does not grow.
void PreBattleInfoPanel::FormationDrop(int32_t slot) {
    auto* player = Player();
    const auto record = player->GetEmbattleActor(dragGuid_);
    if (!record) return;
    const auto dragged = Base::Utils::GetAdventurerFromData(*record);
    if (slot == kOutside) {
        // Only a toolsman can be dragged out of the formation; another unit stays where it is.
        if (!Base::Utils::IsToolman(*dragged)) return;
        SendOccupantBack(dragged);
        Save();
        return;
    }
    if (slot == dragSlot_) return;
    // Dragging from slot 1 onto an occupied slot 4 puts the occupant in slot 1 and then the
    // dragged unit in slot 4. For a moment both have an entry for slot 1, so removal has to go by
    // guid and not by slot.
    if (auto occupant = playerRecords_[static_cast<std::size_t>(slot)].GetAdventurer()) {
        player->RemoveEmbattledRole(occupant->guid, false);
        player->AddEmbattleConfig(dragSlot_, *occupant);
    }
    player->RemoveEmbattledRole(dragged->guid, false);
    player->AddEmbattleConfig(slot, *dragged);
}

void PreBattleInfoPanel::ReserveDrop(int32_t slot) {
    auto* player = Player();
    // The occupant is kept in a local pointer because the redraw after EmbattleChaned resets
    // playerRecords_.
    auto occupant = playerRecords_[static_cast<std::size_t>(slot)].GetAdventurer();
    // Leadership matters only for an empty slot; replacing an occupant keeps the number of units
    // the same.
    if (!occupant && LeadershipFull()) {
        GameHelper::ShowHint("领导力不足!");
        return;
    }
    const auto dragged = player->GetGuildMember(dragGuid_, false);
    if (!dragged) return;
    // Noted before the occupant is sent back; the refund is what makes the save at the end
    // necessary.
    const bool paidBack = occupant && Base::Utils::IsToolman(*occupant);
    if (occupant) SendOccupantBack(occupant);
    player->RemoveGuildMember(dragged->guid, false);
    player->AddEmbattleConfig(slot, *dragged);
    if (paidBack) Save();
}

// Hires a toolsman into a slot. An empty slot or one held by an ordinary unit costs 1 influence,
// and one held by another toolsman costs nothing. The tests for leadership, record and influence
// come before the first change to the formation, so a refused drop leaves it untouched.
void PreBattleInfoPanel::ToolsmanDrop(int32_t slot) {
    auto* player = Player();
    auto* ship = Ship();
    auto occupant = playerRecords_[static_cast<std::size_t>(slot)].GetAdventurer();
    if (!occupant && LeadershipFull()) {
        GameHelper::ShowHint("领导力不足!");
        return;
    }
    Base::RoleDataPtr record;
    for (const auto& r : ShownToolsmen())
        if (r->guid == dragGuid_) record = r;
    if (!record) return;
    const bool occupantIsToolsman = occupant && Base::Utils::IsToolman(*occupant);
    // The short circuit matters: CostItem takes the influence as it tests for it, so it must not
    // run when a toolsman is being replaced.
    if (!occupantIsToolsman && !ship->warehouse.CostItem(Base::SpecialItem::TurnActionPoint, 1)) {
        GameHelper::ShowHint(InfluenceName() + "不足!");
        return;
    }
    if (occupantIsToolsman) {
        // Toolsman for toolsman: no influence either way.
        player->RemoveEmbattledRole(occupant->guid, true);
        if (!HasGuid(player->shipData->toolsmanLst, occupant->guid)) ship->AddNonBattleRole(*occupant);
        Base::MsgManager::Instance().DispatchMsg(Base::EEvent::EmbattleChaned);
    } else if (occupant) {
        player->EmbattledRoleUnembattle(occupant->guid);
    }
    // The toolsman leaves the ship's roles before joining the formation, so that it is not held in
    // both.
    ship->RemoveRole(record->guid, false);
    player->AddEmbattleConfig(slot, *Base::Utils::GetAdventurerFromData(*record));
    Save();
}

void PreBattleInfoPanel::March() {
    auto* player = Player();
    if (!player || player->embattleConfigs.empty()) {
        GameHelper::ShowHint("请配置出战角色!");
        return;
    }
    auto* core = ClientCore::TryInstance();
    // One press, one battle: a second press while the scene changes starts nothing.
    if (!core || core->IsChangingScene() || !building) return;
    // The current building changes only if this one belongs to the world's own list, while
    // battleBuilding is set in either case, before the battle starts.
    if (auto world = Base::WorldPlayerServices().CurWorld()) {
        const auto& list = world->buildingData.buildings;
        if (std::find(list.begin(), list.end(), building) != list.end()) world->ChangeCurBuilding(building);
        world->battleBuilding = building;
    }
    core->StartPlayerBattle(building);
}

// The first enemy building with soldiers of the current stage; with no run on, the new game's first
// area is started for it (with the free city roles), as a player's first battle would be.
std::shared_ptr<Base::CellBuilding> PreBattlePreviewBuilding() {
    auto* player = Player();
    if (!player) return nullptr;
    auto world = Base::WorldPlayerServices().CurWorld();
    if (!world) {
        // Takes free city roles in list order up to MaxSoldierCount: with a maximum of 3 and five
        // free roles, the first three go.
        std::vector<std::string> soldiers;
        for (const auto& role : player->GetFreeCityRoleLst(false))
            if (static_cast<int32_t>(soldiers.size()) < player->shipData->MaxSoldierCount()) soldiers.push_back(role->guid);
        // A non-empty result counts as a failed start and ends the search; otherwise the world is
        // fetched again, as there was none before.
        if (!Base::Expedition::StartArea(1, -1, soldiers).empty()) return nullptr;
        world = Base::WorldPlayerServices().CurWorld();
    }
    if (!world) return nullptr;
    for (const auto& b : world->buildingData.buildings)
        if (b && b->owner != Base::GameConsts::PlayerGuild && !b->embattleConfigs.empty()) return b;
    return nullptr;
}


VARNOK_CLASSES(PreBattleInfoPanel) {
    Engine::Registry::Register<SelectableSupplyItem>("SelectableSupplyItem", "BaseUIItem")
        .Field("rewardItem", &SelectableSupplyItem::rewardItem).Required()
        .Field("costText", &SelectableSupplyItem::costText).Required();
}

VARNOK_SCREEN(PreBattleInfoPanel) {
    // The building argument is required but can still be null, as the preview passes on whatever
    // PreBattlePreviewBuilding finds. ShipResBarRoot alone among the fields is optional, hence the
    // null test in DrawToolsmen.
    screen.Arg("building", &PreBattleInfoPanel::Args::building).Required()
        .Field("cellName", &PreBattleInfoPanel::cellName).Required()
        .Field("battleInfoText", &PreBattleInfoPanel::battleInfoText).Required()
        .Field("scoutInfoListRoot", &PreBattleInfoPanel::scoutInfoListRoot).Required()
        .Field("playerUnitLstRoot", &PreBattleInfoPanel::playerUnitLstRoot).Required()
        .Field("toolsmanLstRoot", &PreBattleInfoPanel::toolsmanLstRoot).Required()
        .Field("reinforceLstRoot", &PreBattleInfoPanel::reinforceLstRoot).Required()
        .Field("selectableModifyLstRoot", &PreBattleInfoPanel::selectableModifyLstRoot).Required()
        .Field("dragRootComponent", &PreBattleInfoPanel::dragRootComponent).Required()
        .Field("ShipResBarRoot", &PreBattleInfoPanel::shipResBarRoot)
        .Bind("March", &PreBattleInfoPanel::March)
        .Bind("ClickRefresh", &PreBattleInfoPanel::ClickRefresh)
        .Bind("ClickClose", &PreBattleInfoPanel::ClickClose)
        .Preview([] { return PanelArgs{PreBattlePreviewBuilding()}; });
}

}  // namespace Varnok::Client
