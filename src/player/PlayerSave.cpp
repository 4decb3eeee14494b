// The save steps around writing and reading the player data, the migration of older saves, the
// home-base fix and the log of events waiting for the web service.
#include <algorithm>
#include <stdexcept>

#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "config/EquipConfig.h"
#include "config/HQBuildingConfig.h"
#include "config/ItemConfig.h"
#include "config/NPCConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RoomConfig.h"
#include "core/DebugInfo.h"
#include "units/EquipData.h"
#include "player/PlayerData.h"
#include "platform/base/Format.h"

#ifndef VARNOK_VERSION
// This fallback applies when the build defines no version; FixedVersion stamps the value into
// saves whose versionName is empty.
#define VARNOK_VERSION "0.0.0"
#endif

namespace Varnok::Base {

namespace {

// A nonzero npcId decides the table on its own and the profession is then ignored: with npcId 7
// and profession 3, only NPC row 7 is looked up.
bool HasUnitRow(const SerializableRoleData& r) {
    if (r.npcId != 0) return Config::NPCConfigManager::Instance().GetConfig(r.npcId) != nullptr;
    return Config::ProfessionConfigManager::Instance().GetConfig(r.profession) != nullptr;
}

// A null piece and one with id 0 count as present, because both stand for an empty slot. Only a
// nonzero id without a row makes this false, so callers may read e->equipId after a false result.
bool HasEquipRow(const EquipPtr& e) {
    return !e || e->equipId == 0 || Config::EquipConfigManager::GetEquipConfig(e->equipId) != nullptr;
}

}  // namespace

// Rows can leave the tables between versions (or an override can drop them). Whatever a save
// names that is gone is left out with a warning, so the rest of the save still loads.
void PlayerData::SkipMissingRows() {
    // Cleared first so that the list describes the latest load only.
    skippedOnLoad_.clear();
    auto skip = [this](const std::string& what) {
        skippedOnLoad_.push_back(what);
        DebugInfo::Warning("存档中的" + what + "已不存在, 已跳过");
    };
    // The predicate reports a piece as it condemns it, so each removed piece gives one warning.
    auto pieces = [&](EquipList& list, const char* where) {
        std::erase_if(list, [&](const EquipPtr& e) {
            if (HasEquipRow(e)) return false;
            skip(Common::StrFormat("装备 {0} ({1})", e->equipId, where));
            return true;
        });
    };
    // The role itself stays and only its missing gear goes. The mission equipment is optional,
    // hence the test before it is dereferenced.
    auto record = [&](const RoleDataPtr& r) {
        pieces(r->equipList, "角色装备");
        if (r->missionEquipLst) pieces(*r->missionEquipLst, "角色装备");
    };
    // Null entries go without a warning, as there is nothing to name. Gear is checked in a second
    // pass over the survivors, so the equipment of a dropped role is not reported as well. Later
    // code such as FixedVersion dereferences these roles untested and relies on the nulls being
    // gone.
    auto roles = [&](std::vector<RoleDataPtr>& list) {
        std::erase_if(list, [&](const RoleDataPtr& r) {
            if (!r) return true;
            if (HasUnitRow(*r)) return false;
            skip(Common::StrFormat("角色 {0} ({1})", r->npcId != 0 ? r->npcId : r->profession, r->guid));
            return true;
        });
        for (const auto& r : list) record(r);
    };
    for (auto* list : {&guildMemberDatas, &tavernRoleLst, &cityRoleLst, &hospitalRoleLst, &hospitalHealRoleLst,
                       &heroRoleLst, &gundamRoleLst})
        roles(*list);
    for (auto* list : {&embattleConfigs, &reinforceConfigs})
        std::erase_if(*list, [&](const EmbattlePtr& e) {
            // An entry is worth keeping only with a usable role, so one that is null or has no
            // role is removed silently, while one with an unknown role is reported.
            if (e && e->role && HasUnitRow(*e->role)) {
                record(e->role);
                return false;
            }
            if (e && e->role) skip(Common::StrFormat("角色 {0} ({1})", e->role->profession, e->role->guid));
            return true;
        });
    if (shipData) roles(shipData->toolsmanLst);
    pieces(modifyList, "装备库");
    pieces(cityEquipLst, "装备库");
    // Hero slots are replaced rather than erased, so the others keep their positions: A, missing,
    // C becomes A, empty, C.
    for (auto& slot : heroEquipList)
        if (!HasEquipRow(slot)) {
            skip(Common::StrFormat("装备 {0} (英雄装备)", slot->equipId));
            slot = std::make_shared<EquipData>();
        }
    // This filters itemDatas, the saved form of a store, so it has to run before LoadItems.
    auto stacks = [&](Warehouse* store) {
        if (!store) return;
        std::erase_if(store->itemDatas, [&](const SerializableItemData& s) {
            if (Config::ItemConfigManager::GetConfig(s.id)) return false;
            skip(Common::StrFormat("物品 {0}", s.id));
            return true;
        });
    };
    stacks(warehouse.get());
    stacks(scoreWarehouse.get());
    // The ship building may still be absent here, since FixedVersion creates it only after this
    // step.
    if (shipData && shipData->shipBuilding) stacks(&shipData->shipBuilding->warehouse);
}

// Copies the live units and stores back into their saved twins, so it must run before the data is
// written; otherwise the file would hold the state of the last load or save. Without a live
// HQActor the earlier HQActorData stays as it is.
void PlayerData::SaveDatas() {
    guildMemberDatas = Utils::AdventurerLstToRoleDataLst(shipMembers);
    if (HQActor) HQActorData = std::make_shared<SerializableRoleData>(*HQActor);
    heroRoleLst = Utils::AdventurerLstToRoleDataLst(heroLst);
    gundamRoleLst = Utils::AdventurerLstToRoleDataLst(gundamLst);
    if (warehouse) warehouse->SaveItems();
    if (scoreWarehouse) scoreWarehouse->SaveItems();
    if (shipData) shipData->SaveDatas();
}

// Turns saved records into live objects, and the order matters: missing stores are created,
// unknown rows dropped, old data migrated, and only then are units built from what remains.
void PlayerData::LoadDatas() {
    // An older save may lack a store or the ship entirely; a new one in its place keeps the game.
    if (!warehouse) warehouse = std::make_shared<Warehouse>();
    if (!scoreWarehouse) scoreWarehouse = std::make_shared<Warehouse>();
    if (!shipData) shipData = std::make_shared<ShipData>(3, 5);
    if (heroEquipList.empty())
        for (int i = 0; i < 3; ++i) heroEquipList.push_back(std::make_shared<EquipData>());
    // Must precede LoadItems and the unit conversions below, which would otherwise meet ids that
    // have no row.
    SkipMissingRows();
    warehouse->LoadItems();
    scoreWarehouse->LoadItems();
    // Needs the ship created above, and must come before the hero conversion because it may add or
    // replace entries in heroRoleLst.
    FixedVersion();
    heroLst = Utils::RoleDataLstToAdventurerLst(heroRoleLst);
    gundamLst = Utils::RoleDataLstToAdventurerLst(gundamRoleLst);
    shipMembers = Utils::RoleDataLstToAdventurerLst(guildMemberDatas);
    if (HQActorData)
        HQActor = Utils::GetAdventurerFromData(*HQActorData);
    else
        InitHQActor(false);
    shipData->LoadDatas();
    // Relies on the score warehouse existing, which the null check at the top guarantees.
    ConnectScoreStore();
}

void PlayerData::ConnectScoreStore() {
    // Replacing the callbacks (rather than adding to them) keeps one listener of each kind however
    // often the data is loaded.
    scoreWarehouse->ItemAddEvent = [this](const Config::ItemKVP& item) { HandleScoreItemAddEvent(item); };
    scoreWarehouse->ItemRemoveEvent = [this](const Config::ItemKVP& item) { HandleScoreItemRemoveEvent(item); };
}

// Fills in whatever an older save lacks. No step compares version numbers; each tests for its own
// gap, so parts already present are left alone.
void PlayerData::FixedVersion() {
    if (!searchData) searchData = std::make_shared<SearchProcessData>(SearchMaxValue);
    if (!chessData) chessData = ChessData::New();
    if (!tavernData) tavernData = std::make_shared<TavernData>();
    // The first hero is added in saved form because LoadDatas builds heroLst from this list right
    // afterwards.
    if (heroRoleLst.empty())
        heroRoleLst = {std::make_shared<SerializableRoleData>(*Utils::GetSpecialRole(FirstHeroId, 1, 1, true))};
    if (versionName.empty()) versionName = VARNOK_VERSION;
    // A building with id 0 counts as absent, just like a null one.
    if (!shipData->shipBuilding || shipData->shipBuilding->id == 0) ResetShipBuilding();
    if (!shipData->campBuilding) ResetCampBuilding();
    if (!easyStill) easyStill = std::make_shared<MilkBook>();
    for (auto& role : cityRoleLst) {
        // The level is carried over once: a soldierBreakCount of 4 gives professionLevel 4.
        // Without the isFixed mark, every later load would overwrite the level again.
        if (!role->isFixed) {
            role->professionLevel = role->soldierBreakCount;
            role->isFixed = true;
        }
        if (!role->career) role->career = std::make_shared<RoleCareer>();
    }
    for (auto& hero : heroRoleLst) {
        // A missing talent list marks a hero for reset. ResetHero works on a live unit, so the
        // record is turned into one, reset, and written back as a new record.
        if (hero->talentSelectInfoLst) continue;
        auto unit = Utils::GetAdventurerFromData(*hero);
        unit->ResetHero();
        hero = std::make_shared<SerializableRoleData>(*unit);
    }
    if (!counterDownData) counterDownData = std::make_shared<CounterDownData>();
    if (catGemShopLst.empty()) RefreshCatGoodsLst();
}

// Grants heroes and buildings the player should already own. It belongs after LoadDatas, which
// assigns heroLst anew and would discard earlier additions.
void PlayerData::FixShipData() {
    for (const auto& tech : shipData->technologyLst) {
        const auto& room = tech->GetConfig();
        // The level indexes levelLst directly: with three rows, levels 0 to 2 are valid and 3 is
        // skipped.
        if (tech->level < 0 || tech->level >= static_cast<int32_t>(room.levelLst.size())) continue;
        int32_t hero = room.levelLst[static_cast<std::size_t>(tech->level)].heroUnlock;
        if (hero == 0) continue;
        // The live heroes are the truth here; the saved twins are stale until the next save.
        AddHero(hero);
    }
    // Starting buildings are matched by id, so only those absent from buildingLst are built and a
    // repeated run finds nothing to add.
    Config::HQBuildingConfigManager::Instance().Foreach([this](const Config::HQBuildingConfig& row) {
        if (!row.isInitFlag) return;
        bool built = std::any_of(buildingLst.begin(), buildingLst.end(),
                                 [&](const HQBuildingPtr& b) { return b && b->id == row.ID; });
        if (!built) ForceBuild(row, -1);
    });
}

// Empties both hospital lists, sending each role back to the city at full health.
void PlayerData::FixHospital() {
    for (auto* list : {&hospitalHealRoleLst, &hospitalRoleLst}) {
        // The roles are moved out first so the loop does not walk a list that AddCityRole might
        // touch. The clear is needed because a moved-from vector is not promised to be empty.
        auto roles = std::move(*list);
        list->clear();
        for (auto& r : roles) {
            r->hpRate = 100;
            AddCityRole(r, false);
        }
    }
}

// An id of -1 means there is nothing to report, so no entry is queued.
void PlayerData::AddLogEvent(int32_t eventId, const std::string& dataStr) {
    if (eventId == -1) return;
    AddLogEventData({eventId, dataStr});
}

// Four special items are logged when they leave the score warehouse; the rest return early. An
// ADCard event with count 5 becomes event 1 with the text "change=5".
void PlayerData::HandleScoreItemRemoveEvent(const Config::ItemKVP& item) {
    int32_t eventId = -1;
    switch (item.itemId) {
        case SpecialItem::ADCard: eventId = 1; break;
        case SpecialItem::KnightRes: eventId = 2; break;
        case SpecialItem::MagicStone: eventId = 3; break;
        case SpecialItem::BatteryRes: eventId = 4; break;
        default: return;
    }
    AddLogEvent(eventId, Common::StrFormat("change={0}", item.count));
}

}  // namespace Varnok::Base
