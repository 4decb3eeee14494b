// Building at the home base and upgrading the ship's rooms: each level is paid from the global
// store; timed upgrades wait in a countdown queue on the game clock.
#include <algorithm>

#include "config/HQBuildingConfig.h"
#include "config/RoomConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

// Raises ship rooms and the technology behind home base buildings, and keeps the list of timed
// upgrades. An immediate upgrade checks, pays through CostScoreItem and applies the level in one
// call, and a building is placed only after its main technology has gone through that. A timed
// upgrade is queued with its end time, and its level is applied when TechnologyUpgradeDone is
// called with the entry. Unlocked systems are a separate list that shares only the way of telling
// listeners.
bool PlayerData::Build(const Config::HQBuildingConfig& config, int32_t customPos) {
    if (!UpgradeTechnology(config.MainTechnologyId)) return false;
    AddHQBuilding(config, customPos);
    return true;
}

// A technology the ship does not have yet is not at its maximum, which lets the first level be
// bought.
bool PlayerData::IsTechnologyMax(int32_t techId) const {
    auto tech = shipData->GetTechnology(techId);
    return tech && tech->level >= tech->GetMaxLevel();
}

// Payment is the last check, so every refusal before it costs nothing, and the level is applied
// only once the price is paid.
bool PlayerData::UpgradeTechnology(int32_t techId) {
    if (IsTechUpgrading(techId) || IsTechnologyMax(techId)) return false;
    const auto* room = Config::ConfigManager<Config::RoomConfig>::Instance().GetConfig(techId);
    if (!room) return false;
    auto tech = shipData->GetTechnology(techId);
    // levelLst is indexed by level. A technology at level 2 pays for row 3, and one not yet owned
    // starts with row 1; with four rows, level 3 is the last.
    const std::size_t next = tech ? static_cast<std::size_t>(tech->level + 1) : 1;
    if (next >= room->levelLst.size()) return false;  // no row beyond the last level
    if (!CostScoreItem(room->levelLst[next].levelUpData.items)) return false;
    ApplyTechnologyUpgrade(techId);
    return true;
}

// Null means that no countdown runs for this technology.
std::shared_ptr<TechCounterDown> PlayerData::GetTechCountDown(int32_t techId) const {
    for (const auto& c : techCounterDownLst)
        if (c && c->techId == techId) return c;
    return nullptr;
}

void PlayerData::AddTechnologyUpgradeQueue(int32_t techId, int32_t costTime) {
    auto entry = std::make_shared<TechCounterDown>();
    entry->techId = techId;
    // Stores the moment of completion and not the time left, so nothing has to be counted down in
    // the entry. costTime is in seconds.
    entry->endTime = TimeManager::Instance().GetCurrentTimeTick() + Utils::SecondToTick(costTime);
    techCounterDownLst.push_back(entry);
    MsgManager::Instance().DispatchMsg(EEvent::TechCountDownChange);
}

void PlayerData::TechnologyUpgradeDone(const std::shared_ptr<TechCounterDown>& tech) {
    DebugInfo::Log(Common::StrFormat("科技升级({0})成功!", tech->techId));
    // The entry leaves the queue before the level is applied, so code run by the upgrade no longer
    // finds it there. The message follows when both are done.
    std::erase(techCounterDownLst, tech);
    ApplyTechnologyUpgrade(tech->techId);
    MsgManager::Instance().DispatchMsg(EEvent::TechCountDownChange);
}

// Returns false for a system already open, which keeps it from entering the list twice and from
// being announced again.
bool PlayerData::UnlockSystem(EHQBuildingType system) {
    if (IsSystemUnlocked(system)) return false;
    unlockSystemLst.push_back(system);
    MsgManager::Instance().DispatchMsg(EEvent::SystemUnlock, {static_cast<int32_t>(system)});
    return true;
}

}  // namespace Varnok::Base
