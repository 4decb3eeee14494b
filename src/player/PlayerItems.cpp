// The player's two item stores (the run's and the global one) and the routing of gained items.
#include <stdexcept>
#include <utility>
#include <vector>

#include "units/Adventurer.h"
#include "config/ItemConfig.h"
#include "core/MsgManager.h"
#include "units/EquipData.h"
#include "player/PlayerData.h"
#include "player/PlayerWorldServices.h"

namespace Varnok::Base {

namespace {
void RaiseItemChange() { MsgManager::Instance().DispatchMsg(EEvent::ItemChange); }

// Zero passes; only counts below zero throw.
void RequireNotNegative(const Config::ItemKVP& item) {
    if (item.count < 0)
        throw std::invalid_argument("cannot add a negative count (" + std::to_string(item.count) + ") of item " +
                                    std::to_string(item.itemId));
}

constexpr int32_t MagicCoreModify = 70;
}  // namespace

int32_t PlayerData::GetItemCountTeamAndWarehouse(int32_t itemId) const { return warehouse->GetItemCount(itemId); }

int32_t PlayerData::GetItemCountScoreWarehouse(int32_t itemId) const { return scoreWarehouse->GetItemCount(itemId); }

// Does not return null: an item the run's store lacks comes back as a new stack of count 0. That
// stack is not put into the store, so changing it does not give the player anything.
ItemDataPtr PlayerData::GetItemData(int32_t itemId) const {
    if (auto stack = warehouse->GetItemData(itemId)) return stack;
    return std::make_shared<ItemData>(itemId, 0);
}

// Builds a new stack on each call, even for a held item, so edits to the result do not reach the
// global store.
ItemDataPtr PlayerData::GetItemDataScoreWarehouse(int32_t itemId) const {
    return std::make_shared<ItemData>(itemId, scoreWarehouse->GetItemCount(itemId));
}

std::vector<ItemDataPtr> PlayerData::GetResItemDataLst() const {
    std::vector<ItemDataPtr> out{GetItemData(SpecialItem::Gold)};
    for (auto& s : GetLandMissionScoreItemLst()) out.push_back(s);
    return out;
}

// Lists just the score items for which the run's store has a stack. GetLandMissionScoreItemDataLst
// walks the same rows but fills the gaps with stacks of count 0.
std::vector<ItemDataPtr> PlayerData::GetLandMissionScoreItemLst() const {
    std::vector<ItemDataPtr> out;
    for (const auto* row : Config::ItemConfigManager::GetConfigLst(ItemType::Score))
        if (auto s = warehouse->GetItemData(row->ID)) out.push_back(s);
    return out;
}

std::vector<ItemDataPtr> PlayerData::GetLandMissionScoreItemDataLst() const {
    std::vector<ItemDataPtr> out;
    for (const auto* row : Config::ItemConfigManager::GetConfigLst(ItemType::Score)) out.push_back(GetItemData(row->ID));
    return out;
}

// Gives one stack per score item row, in config order, with count 0 where the global store has
// none.
std::vector<ItemDataPtr> PlayerData::GetGlobalScoreItemLst() const {
    std::vector<ItemDataPtr> out;
    for (const auto* row : Config::ItemConfigManager::GetConfigLst(ItemType::Score)) {
        auto s = scoreWarehouse->GetItemData(row->ID);
        out.push_back(s ? s : std::make_shared<ItemData>(row->ID, 0));
    }
    return out;
}

// With id 0 this picks the held items that unlock some skill. With another id it picks those that
// give experience to that skill or whose target is 14, which fits each non-zero id: asking for 5
// accepts targets 5 and 14.
std::vector<ItemDataPtr> PlayerData::GetAdSkillItemDataLst(int32_t adSkillId) const {
    std::vector<ItemDataPtr> out;
    for (const auto& s : scoreWarehouse->GetAllItemLst()) {
        const auto* row = Config::ItemConfigManager::GetConfig(s->ID());
        if (!row) continue;
        bool fits = adSkillId == 0 ? row->unlockAdSkill != 0
                                   : row->addAdSkillExp.AdSkillId == adSkillId || row->addAdSkillExp.AdSkillId == 14;
        if (fits) out.push_back(s);
    }
    return out;
}

namespace {

// The ship store's entries with the store each stack lives in, in the order the screen lists them.
std::vector<std::pair<Warehouse*, ItemDataPtr>> ShipWarehouseEntries(const ShipData& ship, Warehouse& runStore) {
    // The store pointers do not own anything; they let TakeShipWarehouseItem remove a stack from
    // the store it came from. Without a ship building the list holds only the run store's entries.
    std::vector<std::pair<Warehouse*, ItemDataPtr>> out;
    if (ship.shipBuilding)
        for (auto& s : ship.shipBuilding->warehouse.GetWorldEventItemLst()) out.emplace_back(&ship.shipBuilding->warehouse, s);
    for (auto t : {ItemType::Res, ItemType::CityItem})
        for (auto& s : runStore.GetItemLst(t)) out.emplace_back(&runStore, s);
    return out;
}

}  // namespace

std::vector<ItemDataPtr> PlayerData::GetShipWarehouseItemLst() const {
    std::vector<ItemDataPtr> out;
    for (auto& [store, s] : ShipWarehouseEntries(*shipData, *warehouse)) out.push_back(s);
    return out;
}

// Removes one unit of the given stack. The stack is matched by pointer, not by item id, so the
// caller must pass a pointer obtained from GetShipWarehouseItemLst; another stack of the same item
// gives false.
bool PlayerData::TakeShipWarehouseItem(const ItemDataPtr& stack) {
    if (!stack) return false;
    for (auto& [store, s] : ShipWarehouseEntries(*shipData, *warehouse)) {
        if (s != stack) continue;
        if (!store->RemoveItem(stack->ID(), 1)) return false;
        // The two stores have separate events, so the one sent must follow the store that lost the
        // unit.
        if (store == warehouse.get()) RaiseItemChange();
        else MsgManager::Instance().DispatchMsg(EEvent::ShipItemChanged);
        return true;
    }
    return false;
}

// The first item is counted in the run's store and the second in the global one. Both entries are
// present even when the player holds neither.
std::vector<ItemDataPtr> PlayerData::GetGodCheatResItemDataLst() const {
    return {GetItemData(SpecialItem::DivinationItem), GetItemDataScoreWarehouse(SpecialItem::ADCard)};
}

void PlayerData::AddOneItem(const Config::ItemKVP& item) {
    addItem(item);
    RaiseItemChange();
}

void PlayerData::AddItems(const std::vector<Config::ItemKVP>& items) {
    // Signs are checked for the whole list before anything is added. A list with counts 5 and -1
    // therefore throws with the 5 not yet added, which a check inside the second loop would not
    // achieve.
    for (const auto& i : items) RequireNotNegative(i);
    for (const auto& i : items) addItem(i);
    RaiseItemChange();
}

// Routes one item by type first and then by id; what no branch claims goes into the run's store.
// ItemChange is left to the callers, so that AddItems raises it once for a whole list. An id
// without a config row throws.
void PlayerData::addItem(const Config::ItemKVP& item) {
    RequireNotNegative(item);
    const auto* row = Config::ItemConfigManager::GetConfig(item.itemId);
    if (!row) throw std::invalid_argument("no item row " + std::to_string(item.itemId));
    auto& bus = MsgManager::Instance();
    if (row->Type == ItemType::EventItem) {
        // An event item is spent on gaining it: it starts its world event and is not stored. Its
        // count plays no part, so a count of 3 still sends one event.
        if (row->worldEventId != 0) bus.DispatchMsg(EEvent::TriggerItemEvent, MsgParam::Of(row->worldEventId));
        return;
    }
    if (row->Type == ItemType::Item) {
        // Items of this type live in the ship building's warehouse, so the ship building must
        // exist before one is gained.
        shipData->shipBuilding->warehouse.AddItem(ItemData(item));
        bus.DispatchMsg(EEvent::ShipItemChanged);
        // Each core also gives the HQ actor one generated piece, so a count of 3 appends three
        // separate pieces. Without an HQ actor the cores are only stored.
        if (item.itemId == SpecialItem::MagicCore && HQActor)
            for (int32_t i = 0; i < item.count; ++i) {
                auto piece = Utils::GenerateEquip(MagicCoreModify, 1, -1);
                piece->lifeType = EModifyLifeType::Mission_Bless;
                if (!HQActor->MissionEquipDatas) HQActor->MissionEquipDatas = std::make_shared<EquipList>();
                HQActor->MissionEquipDatas->push_back(piece);
            }
        return;
    }
    if (item.itemId == SpecialItem::ExplorePoint) {
        // The points belong to the current stage run, which the campaign world keeps.
        PlayerWorldServices().AddExplorePoint(item.count);
        bus.DispatchMsg(EEvent::ExplorePointChanged);
        return;
    }
    if (item.itemId == SpecialItem::SearchPoint) {
        // The result is kept until listeners have heard of the new points; the finished study is
        // processed after that.
        const bool completed = searchData->AddExp(item.count).completed;
        bus.DispatchMsg(EEvent::SearchPointChange);
        if (completed) PlayerWorldServices().ProcessStudyDone(*searchData);
        return;
    }
    Warehouse::ItemCountMap one;
    one.Add(item.itemId, item.count);
    warehouse->AddItems(one);
}

// ItemChange is sent even when the removal fails, so the event alone does not prove that a count
// changed.
bool PlayerData::RemoveItem(const ItemData& item) {
    bool ok = warehouse->RemoveItem(item);
    RaiseItemChange();
    return ok;
}

// Takes the full count or nothing: with 2 held, a cost of 3 returns false and removes none. A cost
// of 0 with none held succeeds without touching the store or sending an event.
bool PlayerData::CostItem(int32_t itemId, int32_t count) {
    if (count < 0) return false;
    int32_t held = warehouse->GetItemCount(itemId);
    if (held < count) return false;
    if (held > 0) RemoveItem(ItemData(itemId, std::min(count, held)));
    return true;
}

void PlayerData::GoldChange(int32_t change) {
    warehouse->ItemChange(SpecialItem::Gold, change);
    // The event carries the signed change, not the new total, so spending 50 sends -50.
    MsgManager::Instance().DispatchMsg(EEvent::ItemChange, MsgParam::Of(change));
}

bool PlayerData::UseMoney(int32_t gold) {
    // A negative price must be refused here, because negating it below would add gold.
    if (gold < 0 || warehouse->GetItemCount(SpecialItem::Gold) < gold) return false;
    GoldChange(-gold);
    return true;
}

void PlayerData::FoodChange(int32_t change) { warehouse->ItemChange(SpecialItem::Food, change); }

// The force flag has no effect; the result is whatever the run's store reports for the change.
bool PlayerData::FuelChange(int32_t change, bool /*force*/) { return warehouse->ItemChange(SpecialItem::SoldierRes, change); }

bool PlayerData::CostScoreItem(const Config::ItemKVP& item) {
    bool ok = scoreWarehouse->CostItem(item);
    RaiseItemChange();
    return ok;
}

bool PlayerData::CostScoreItem(const std::vector<Config::ItemKVP>& items) {
    bool ok = scoreWarehouse->CostItem(items);
    RaiseItemChange();
    return ok;
}

// Gives the full amount to each member that is not hired, without dividing it among them.
void PlayerData::GetExp(int32_t experience) {
    for (auto& e : embattleConfigs) {
        if (!e->role || e->role->isHire) continue;
        auto unit = Utils::GetAdventurerFromData(*e->role);
        unit->AddExp(experience);
        // The unit was built from the stored record, so the experience must be written back or it
        // would be lost. The entry gets a new record, and pointers to the old one keep the old
        // values.
        e->role = std::make_shared<SerializableRoleData>(*unit);
    }
    // Ship members are held as units, not records, so they gain in place.
    for (const auto& m : shipMembers)
        if (!m->IsHire) m->AddExp(experience);
}

// Adds the ship's own value to the matching skill level of each free city role. With 10 from the
// ship and roles of level 2 and 3 the sum is 15. Production speed and capacity are read through
// here, so both shift as free roles come and go.
int32_t PlayerData::GetCityAttr(ECityAttr cityAttr) const {
    int32_t sum = shipData->GetCityAttr(cityAttr);
    for (const auto& r : GetFreeCityRoleLst(true))
        if (auto unit = Utils::GetAdventurerFromData(*r)) sum += unit->GetAdventureSkillLevel(cityAttr);
    return sum;
}

}  // namespace Varnok::Base
