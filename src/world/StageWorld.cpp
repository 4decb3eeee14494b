/*
 * Runs one stage from generation to save and load. The constructor takes its numbers from the area
 * and stage rows, InitWorld has the WorldManager build the content, and from then on buildings
 * leave the front of cacheBuildingPool for the visible slots. Moves and marches both pay through
 * CostTime, and changes are announced through the MsgManager. The current building is kept as a
 * pointer in play and as a slot number in the save, so SaveDatas must run before writing and
 * LoadDatas after reading.
 */
#include "world/StageWorld.h"

#include <algorithm>
#include <stdexcept>

#include "config/AreaConfig.h"
#include "config/ConfigManager.h"
#include "config/GameConsts.h"
#include "config/RefreshEventConfig.h"
#include "config/StageConfig.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "units/RewardDrop.h"
#include "world/WorldManager.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Base {

// ---------------------------------------------------------------- BuildingData

BuildingDic BuildingData::LoadBuildingDic() {
    BuildingDic dic;
    for (const auto& building : buildings) {
        if (!building) continue;
        // Runs on every call, so a lookup made for a move rebuilds the stores just as a load does.
        building->LoadDatas();
        if (!dic.emplace(building->coord, building).second)
            throw std::invalid_argument("two buildings on " + building->coord.ToString());
    }
    return dic;
}

std::vector<CellBuildingPtr> BuildingData::GetBuildings(ECellBuildingType type) const {
    std::vector<CellBuildingPtr> out;
    for (const auto& building : buildings)
        if (building && building->type == type) out.push_back(building);
    return out;
}

void BuildingData::SaveDatas() {
    for (const auto& building : buildings)
        if (building) building->SaveDatas();
}

// ---------------------------------------------------------------- StageWorld

StageWorld::StageWorld(int32_t objId_, int32_t configId_, int32_t lightCount_, int32_t areaId)
    : objId(objId_), configId(configId_), lightCount(lightCount_) {
    requestCount = 1;
    serverHelpDataLst.clear();
    // An area of 0 leaves level and soldierBaseCount at 0, while an id without a row is refused.
    if (areaId != 0) {
        const auto* area = Config::GetConfig<Config::AreaConfig>(areaId);
        if (!area) throw std::invalid_argument("area " + std::to_string(areaId) + " has no AreaConfig row");
        level = area->level;
        soldierBaseCount = area->soldierBaseCount;
    }
    // Comes after the area so that the stage's own count wins; 0 means the stage sets none. A
    // missing stage row is tolerated here.
    if (const auto* stage = GetStageConfig(); stage && stage->soldierCountOverride != 0)
        soldierBaseCount = stage->soldierCountOverride;
    isInit = false;
    missionTeamCoord = Coordinate(0, 0);
    RefreshGoodsLst(false);
}

void StageWorld::InitWorld() {
    if (isInit) return;
    // A generation that fails leaves the stage as it was, not half built.
    auto pool = cacheBuildingPool;
    // The copies hold the same building objects as the lists. Restoring them brings back which
    // buildings stand where, not the former contents of a building changed meanwhile.
    auto slots = buildingData.buildings;
    const int32_t oldMove = moveTime, oldMax = maxMoveTime;
    try {
        WorldManager::Instance().InitStageWorld(*this);
    } catch (...) {
        cacheBuildingPool = std::move(pool);
        buildingData.buildings = std::move(slots);
        moveTime = oldMove;
        maxMoveTime = oldMax;
        // isInit is still false at this point, so a later call can try the generation again.
        throw;
    }
    isInit = true;
}

const Config::StageConfig* StageWorld::GetStageConfig() const {
    return Config::GetConfig<Config::StageConfig>(configId);
}

int32_t StageWorld::GetSelectCountPerMarch() const {
    const auto* stage = GetStageConfig();
    return stage ? stage->GetSelectCountPerMarch() : 5;
}

void StageWorld::RefreshGoodsLst(bool isGem) {
    auto bundle = Utils::GetMergedRewardDrop(isGem ? 71 : 70, 6);
    godCheatGoodLst = bundle->ToGoodsDataLst();
    for (const auto& goods : godCheatGoodLst) {
        // Replaces whatever price the drop's goods came with.
        goods->price = 1;
        goods->isGodCheat = true;
    }
}

void StageWorld::MoveCoord(Coordinate coord) {
    // During an encounter the request is dropped without costing a move.
    if (state != EStageWorldState::Normal) return;
    CostTime();
    auto dic = buildingData.LoadBuildingDic();
    auto it = dic.find(coord);
    if (it == dic.end()) throw std::invalid_argument("no building at " + coord.ToString());
    // Neither curBuilding nor missionTeamCoord is set here; the message hands the building over to
    // its listeners.
    MsgManager::Instance().DispatchMsg(EEvent::MissionTeamWillChangePos, MsgParam::Of(BattleBuildingPtr(it->second)));
}

void StageWorld::CostTime() {
    auto& player = WorldPlayerServices();
    player.UpdateShipBuildingData();
    serverHelpDataLst.clear();
    ++moveTime;
    player.SetAlertLevel(player.AlertLevel() + 1);
    MsgManager::Instance().DispatchMsg(EEvent::MoveTimeChange, MsgParam());
}

void StageWorld::RefreshAllBuilding() {
    CostTime();
    // A march costs one move however many slots it fills. Slots are filled in ascending order, so
    // with three plain slots and two buildings queued, slots 0 and 1 get those two and slot 2 gets
    // a dead end.
    for (int32_t i = 0; i < static_cast<int32_t>(buildingData.buildings.size()); ++i) GenerateNextBuilding(i);
    ChangeCurBuilding(nullptr);
    MsgManager::Instance().DispatchMsg(EEvent::ChangeNextBuilding, MsgParam());
}

void StageWorld::RefreshBuilding(const CellBuildingPtr& building) {
    if (!building) return;
    auto& slots = buildingData.buildings;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Compared by coordinate and not by pointer, so another object with the same coordinate
        // finds the slot too. Unlike a march this costs no move, and without a match nothing
        // changes and no message goes out.
        if (!slots[i] || !(slots[i]->coord == building->coord)) continue;
        GenerateNextBuilding(static_cast<int32_t>(i));
        ChangeCurBuilding(nullptr);
        MsgManager::Instance().DispatchMsg(EEvent::ChangeNextBuilding, MsgParam());
        return;
    }
}

void StageWorld::GenerateNextBuilding(int32_t slot) {
    auto& slots = buildingData.buildings;
    if (slot < 0 || slot >= static_cast<int32_t>(slots.size()))
        throw std::out_of_range("stage slot " + std::to_string(slot) + " does not exist");
    CellBuildingPtr old = slots[static_cast<std::size_t>(slot)];
    std::string guide;
    CellBuildingPtr next;
    // A building with refresh events decides its own successor, and the queue is then left
    // untouched.
    if (old && !old->refreshEventLst.empty()) {
        const Config::RefreshEventConfig* best = nullptr;
        for (int32_t id : old->refreshEventLst) {
            const auto* row = Config::GetConfig<Config::RefreshEventConfig>(id);
            if (!row) throw std::invalid_argument("refresh event " + std::to_string(id) + " has no row");
            // The lowest priority number wins and a tie keeps the earlier event: priorities 3, 1,
            // 1 choose the second.
            if (!best || row->priority < best->priority) best = row;
        }
        // The successor inherits the soldier count, level and alert level of the building it
        // replaces.
        next = CellBuilding::Create(best->overrideBuildingId, old->soldierCount, old->level, old->alertLevel);
        next->owner = GameConsts::EvilGuild;
        guide = best->guideName;
    } else {
        next = GetNextBuilding();
    }
    // Slots 0, 1 and 2 get x = -1, 0 and 1, all with y = 1. One coordinate per slot is what keeps
    // LoadBuildingDic from throwing.
    next->coord = Coordinate(slot - 1, 1);
    slots[static_cast<std::size_t>(slot)] = next;
    // The building already has its coordinate and stands in its slot when it is applied.
    WorldManager::Instance().ApplyBuilding(this, *next);
    if (!guide.empty()) MsgManager::Instance().DispatchMsg(EEvent::SetUpGuide, MsgParam::Of(guide));
}

CellBuildingPtr StageWorld::GetNextBuilding() {
    if (!cacheBuildingPool.empty()) {
        // Copied out before the erase, which destroys the front element.
        auto first = cacheBuildingPool.front();
        cacheBuildingPool.erase(cacheBuildingPool.begin());
        return first;
    }
    // An empty queue is no error: each further request makes a new dead end.
    auto deadEnd = CellBuilding::Create(GameConsts::DeadEnd, 0, 0);
    deadEnd->owner = GameConsts::EvilGuild;
    return deadEnd;
}

void StageWorld::ChangeCurBuilding(const CellBuildingPtr& building) {
    curBuilding = building;
    MsgManager::Instance().DispatchMsg(EEvent::ChangeCurBuilding, MsgParam());
}

void StageWorld::ChangeWorldStage(EStageWorldState newState) {
    state = newState;
    MsgManager::Instance().DispatchMsg(EEvent::StageWorldStateChanged, MsgParam());
}

void StageWorld::SaveDatas() {
    const auto& slots = buildingData.buildings;
    // Searched by pointer: a current building that has since been replaced in its slot is not
    // found and is saved as -1.
    const auto at = curBuilding ? std::find(slots.begin(), slots.end(), curBuilding) : slots.end();
    curBuildingSlot = at == slots.end() ? -1 : static_cast<int32_t>(at - slots.begin());
    buildingData.SaveDatas();
    for (const auto& building : cacheBuildingPool)
        if (building) building->SaveDatas();
}

void StageWorld::LoadDatas() {
    // Called for its side effect of loading every visible building; the map itself is not needed.
    // Two buildings on one coordinate make the load throw here.
    buildingData.LoadBuildingDic();
    const auto& slots = buildingData.buildings;
    // The range check turns -1, or a slot the loaded list does not have, into no current building.
    curBuilding = curBuildingSlot >= 0 && curBuildingSlot < static_cast<int32_t>(slots.size())
                      ? slots[static_cast<std::size_t>(curBuildingSlot)]
                      : nullptr;
    for (const auto& building : cacheBuildingPool)
        if (building) building->LoadDatas();
}

std::string StageWorld::ToString() const {
    const auto* stage = GetStageConfig();
    return Common::StrFormat("{0} Lv.{1} 元素等级:{2} ", stage ? stage->Name : std::string(), level, lightCount);
}

}  // namespace Varnok::Base
