/*
 * Takes a plot through its life: a room is built from a config row, may stand ruined until
 * repaired, and is recycled back to an empty plot. RoomId ties the steps together, being 0 for an
 * empty plot and otherwise the key by which the row is looked up afresh on each call. Mutators
 * finish writing their fields before they raise the change message, so listeners see the final
 * state.
 */
#include "world/FuncRoomData.h"

#include "config/ConfigManager.h"
#include "config/SimpleBuildingConfig.h"
#include "core/MsgManager.h"
#include "units/RewardDrop.h"

namespace Varnok::Base {

namespace {
// The message carries no plot, so listeners have to read the rooms again themselves.
void RoomChanged() { MsgManager::Instance().DispatchMsg(EEvent::SimpleBuildingChange, MsgParam()); }
}  // namespace

const Config::SimpleBuildingConfig* FuncRoomData::GetRoomConfig() const {
    return Config::GetConfig<Config::SimpleBuildingConfig>(RoomId);
}

std::vector<const Config::SimpleBuildingConfig*> FuncRoomData::GetAvailableSimpleBuilding() const {
    std::vector<const Config::SimpleBuildingConfig*> out;
    Config::ConfigManager<Config::SimpleBuildingConfig>::Instance().Foreach(
        [&](const Config::SimpleBuildingConfig& row) {
            if (row.terrainType == TerrainType) out.push_back(&row);
        });
    return out;
}

void FuncRoomData::Build(const Config::SimpleBuildingConfig& row, EFuncRoomState state) {
    RoomState = state;
    RoomId = row.ID;
    if (row.reward != 0) {
        auto drop = Utils::GetRewardDrop(row.reward, 0);
        if (drop)
            for (auto& single : drop->GetSingleRewards()) rewardLst.push_back(single);
    }
    RoomChanged();
}

void FuncRoomData::Repair() {
    RoomState = EFuncRoomState::Normal;
    RoomChanged();
}

int32_t FuncRoomData::GetRecyclePoint() const {
    if (IsEmpty()) return 0;
    const auto* row = GetRoomConfig();
    // Integer halving rounds down twice: a cost of 50 gives 25, or 12 when ruined. A room without
    // a row gives 0.
    int32_t point = row ? row->cost / 2 : 0;
    if (RoomState == EFuncRoomState::Ruins) point /= 2;
    return point;
}

void FuncRoomData::Recycle() {
    // Ask GetRecyclePoint before this call, as it returns 0 once RoomId is cleared. The terrain
    // stays, so the plot can be built on again.
    RoomId = 0;
    rewardLst.clear();
    RoomState = EFuncRoomState::Normal;
    RoomChanged();
}

void FuncRoomData::SetInteract(bool flag) {
    interactFlag = flag;
    RoomChanged();
}

void FuncRoomData::GetRoomReward() {
    rewardLst.clear();
    RoomChanged();
}

std::string FuncRoomData::GetDesc() const {
    if (IsEmpty()) return "这里可以建造些什么";
    const auto* row = GetRoomConfig();
    std::string desc = row ? row->desc : std::string();
    if (RoomState == EFuncRoomState::Ruins) desc += "(已损坏)";
    return desc;
}

}  // namespace Varnok::Base
