// The least of the home base that a new game and a loaded save need: buildings forced into place,
// technology upgrades they bring, system unlocks and completed warzones. The rest of the home
// base comes with its own work.
#include <algorithm>

#include "config/HQBuildingConfig.h"
#include "config/RoomConfig.h"
#include "core/MsgManager.h"
#include "core/TimeManager.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

namespace {
// Upgrading this technology id makes ProcessUpgrade announce a changed barrack count as well.
constexpr int32_t BarracksRoom = 13;
}

// Gives the first entry whose id equals the type's number, skipping null entries. A null result
// means the building is not in the list, which UpdateHomeTimers uses as its test for running the
// chess stamina timer.
HQBuildingPtr PlayerData::GetBuildingByType(EHQBuildingType type) const {
    for (const auto& b : buildingLst)
        if (b && b->id == static_cast<int32_t>(type)) return b;
    return nullptr;
}

// The technology is raised before the building is added, so listeners to HQBuildingChanged already
// find the new technology level. A MainTechnologyId of 0 means the building brings no technology.
void PlayerData::ForceBuild(const Config::HQBuildingConfig& config, int32_t customPos) {
    if (config.MainTechnologyId != 0) ApplyTechnologyUpgrade(config.MainTechnologyId);
    AddHQBuilding(config, customPos);
}

void PlayerData::AddHQBuilding(const Config::HQBuildingConfig& config, int32_t customPos) {
    auto building = std::make_shared<HQBuilding>(config.ID);
    // A position of -1 means the caller chose none, so the index the constructor gave the building
    // stays.
    if (customPos != -1) building->customPosIndex = customPos;
    buildingLst.push_back(building);
    MsgManager::Instance().DispatchMsg(EEvent::HQBuildingChanged);
}

// A technology the ship lacks is created by AddRoom, and one it has goes up a level. Both ways end
// in ProcessUpgrade, which looks the technology up again and so works with the new state.
void PlayerData::ApplyTechnologyUpgrade(int32_t techId) {
    if (auto tech = shipData->GetTechnology(techId))
        tech->Upgrade();
    else
        shipData->AddRoom(techId);
    ProcessUpgrade(techId);
}

void PlayerData::ProcessUpgrade(int32_t techId) {
    if (techId == BarracksRoom) MsgManager::Instance().DispatchMsg(EEvent::BarrackNumChanged);
    auto tech = shipData->GetTechnology(techId);
    if (tech) {
        const auto& room = tech->GetConfig();
        // The level is used directly as an index into levelLst, so a level outside the table
        // unlocks no hero instead of reading past its end.
        if (tech->level >= 0 && tech->level < static_cast<int32_t>(room.levelLst.size())) {
            int32_t hero = room.levelLst[static_cast<std::size_t>(tech->level)].heroUnlock;
            if (hero != 0) AddHero(hero);
        }
    }
    // Reached on every upgrade, not only the first, which is why AddProduction has to refuse
    // duplicates.
    if (const auto* row = Config::HQBuildingConfigManager::GetBuildingByMainTechId(techId)) AddProduction(*row);
}

// Keeps at most one entry per InitPos, the key that GetProduction searches by. A building whose
// product id is 0 makes nothing and gets no entry.
void PlayerData::AddProduction(const Config::HQBuildingConfig& config) {
    if (config.production.ItemId == 0) return;
    bool present = std::any_of(productionLst.begin(), productionLst.end(),
                               [&](const auto& p) { return p && p->buildingPos == config.InitPos; });
    if (present) return;
    auto entry = std::make_shared<ProductionData>();
    entry->buildingPos = config.InitPos;
    const auto& clock = TimeManager::Instance();
    // Before the clock is synchronised the entry is only marked NotStarted. DoProduction then
    // gives it a start time once real time is known.
    entry->lastTime = clock.syncServerTimer ? clock.GetCurrentTimeTick() : ProductionData::NotStarted;
    entry->itemReward = {config.production.ItemId, 0};
    productionLst.push_back(entry);
}

bool PlayerData::IsSystemUnlocked(EHQBuildingType system) const {
    return std::find(unlockSystemLst.begin(), unlockSystemLst.end(), system) != unlockSystemLst.end();
}

// A warzone is recorded once, so completing it again neither grows the list nor sends
// WarzoneCompleted a second time.
void PlayerData::CompleteWarzone(int32_t warzoneId) {
    if (std::find(completedWarzoneLst.begin(), completedWarzoneLst.end(), warzoneId) != completedWarzoneLst.end())
        return;
    completedWarzoneLst.push_back(warzoneId);
    MsgManager::Instance().DispatchMsg(EEvent::WarzoneCompleted);
}

void PlayerData::WarzoneBattleEnd(int32_t warResult, int32_t warzoneId) {
    constexpr int32_t kAttackerWin = 1;
    if (warResult == kAttackerWin) CompleteWarzone(warzoneId);
}

}  // namespace Varnok::Base
