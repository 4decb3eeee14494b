// Home-base production: buildings whose main technology is built accrue whole production cycles
// on the game clock. Energy goes straight into the global store; other products pile up in the
// entry, up to the building's capacity, until the player collects them.
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "config/HQBuildingConfig.h"
#include "config/ItemConfig.h"
#include "core/ModelClientServices.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "core/TimeManager.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

// Returns a reference, so a position without a base building has to throw. The getters below all
// go through here and throw likewise.
const Config::HQBuildingConfig& ProductionData::GetConfig() const {
    const auto* row = Config::HQBuildingConfigManager::GetBaseBuildingConfig(buildingPos);
    if (!row) throw std::invalid_argument("production: no base building at position " + std::to_string(buildingPos));
    return *row;
}

int32_t ProductionData::GetSpeed() const { return CurrentPlayer().GetCityAttr(GetConfig().production.SpeedAttr); }

// A capacity attribute of None means no limit, expressed as the largest 32-bit value. DoProduction
// must therefore do its sums in 64 bits.
int32_t ProductionData::GetMaxValue() const {
    auto attr = GetConfig().production.MaxAttr;
    if (attr == ECityAttr::None) return std::numeric_limits<int32_t>::max();
    return CurrentPlayer().GetCityAttr(attr);
}

bool ProductionData::IsEnergy() const { return GetConfig().production.IsEnergy; }

int64_t ProductionData::GetNextUpdateTime() const {
    return lastTime + Utils::SecondToTick(GetConfig().production.CostTime);
}

std::shared_ptr<ProductionData> PlayerData::GetProduction(const Config::HQBuildingConfig& config) const {
    for (const auto& p : productionLst)
        if (p && p->buildingPos == config.InitPos) return p;
    return nullptr;
}

void PlayerData::DoProduction() {
    auto& clock = TimeManager::Instance();
    // Walking by index stays valid if a handler called in the loop appends an entry, where an
    // iterator could be left dangling.
    for (std::size_t i = 0; i < productionLst.size(); ++i) {
        ProductionData& entry = *productionLst[i];
        if (entry.lastTime == ProductionData::NotStarted) {
            // made before the clock was synchronised: its first cycle starts on the synchronised clock
            if (clock.syncServerTimer) entry.lastTime = clock.GetCurrentTimeTick();
            continue;
        }
        const auto& prod = entry.GetConfig().production;
        int32_t seconds = prod.CostTime;
        // Until the cycle time has passed lastTime is left alone, so waiting time keeps adding up
        // between calls.
        if (!Utils::IsTimerPassSeconds(entry.lastTime, seconds)) continue;
        int32_t elapsed = Utils::GetTimeSinceTimerTick(entry.lastTime);
        // A cycle time of 0 counts as no cycles, which avoids dividing by zero.
        int32_t cycles = seconds == 0 ? 0 : elapsed / seconds;
        int64_t room = static_cast<int64_t>(entry.GetMaxValue()) - entry.itemReward.count;
        int64_t made = static_cast<int64_t>(cycles) * entry.GetSpeed();
        // Output is cut to the space left. Should capacity drop below what is already piled up,
        // the space is negative and the lower bound of 0 keeps the pile from shrinking. With 95 of
        // 100 stored, 2 cycles at speed 10 make 20 but add 5.
        auto amount = static_cast<int32_t>(std::max<int64_t>(0, std::min(made, room)));
        if (prod.IsEnergy) {
            // Energy does not pile up in the entry, so its count is not raised here and the limit
            // applies to each payout instead.
            auto reward = std::make_shared<CommonReward>();
            reward->AddItem(prod.ItemId, amount);
            AddGlobalReward(reward);
        } else {
            entry.itemReward.count += amount;
        }
        // Seconds beyond the last whole cycle count towards the next. With 60-second cycles and
        // 150 elapsed, 2 cycles are paid and lastTime is set 30 seconds back. Cycles cut off by a
        // full store are used up too, so they are not paid out after collection.
        int64_t carried = static_cast<int64_t>(elapsed) - static_cast<int64_t>(cycles) * seconds;
        entry.lastTime = clock.GetCurrentTimeTick() - Utils::SecondToTick(carried);
        const auto* item = Config::ItemConfigManager::GetConfig(prod.ItemId);
        DebugInfo::Log(Common::StrFormat("生成{0}x{1}", item ? item->Name : std::to_string(prod.ItemId), amount));
        MsgManager::Instance().DispatchMsg(EEvent::ProductionChange, {entry.buildingPos});
        // Set only from 0, so a building that stays full does not send the event again on each
        // cycle.
        if (Redpoint_HouseKeeper == 0 && entry.IsFull()) SetRedpointHouseKeeper(1);
    }
}

void PlayerData::GetProductionReward(const Config::HQBuildingConfig& config) {
    if (auto entry = GetProduction(config)) GetProductionReward(*entry);
}

// Moves the pile into the global store and empties the entry. An empty pile returns early, with no
// event and no save.
void PlayerData::GetProductionReward(ProductionData& entry) {
    if (entry.itemReward.count == 0) return;
    auto reward = std::make_shared<CommonReward>();
    reward->AddItem(entry.itemReward.itemId, entry.itemReward.count);
    AddGlobalReward(reward);
    entry.itemReward.count = 0;
    MsgManager::Instance().DispatchMsg(EEvent::ProductionChange, {entry.buildingPos});
    // Saving comes last, so the save holds both the granted reward and the emptied entry. Saving
    // before the count is cleared would let the same pile be collected again after a load.
    ModelClientServices().SavePlayerData();
}

// Leaves out energy, which DoProduction pays out by itself and which has nothing to collect.
std::vector<std::shared_ptr<ProductionData>> PlayerData::GetGatherProductionLst() const {
    std::vector<std::shared_ptr<ProductionData>> out;
    for (const auto& p : productionLst)
        if (p && !p->IsEnergy()) out.push_back(p);
    return out;
}

void PlayerData::SetRedpointHouseKeeper(int32_t value) {
    Redpoint_HouseKeeper = value;
    MsgManager::Instance().DispatchMsg(EEvent::Redpoint_HouseKeeper);
}

}  // namespace Varnok::Base
