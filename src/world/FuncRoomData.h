// The room plot a building may carry: its terrain, the room built on it (or none), whether it is
// ruined, and the reward waiting in it. Every change raises SimpleBuildingChange.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "defs/WorldEnums.h"
#include "platform/base/Reflect.h"
#include "units/CommonReward.h"

namespace Varnok::Config {
struct SimpleBuildingConfig;
}

namespace Varnok::Base {

enum class EFuncRoomState : int32_t {
    Ruins = 0,
    Normal = 1,
};

class FuncRoomData {
public:
    ETerrainType TerrainType = ETerrainType::None;
    EFuncRoomState RoomState = EFuncRoomState::Ruins;
    int32_t RoomId = 0;  // 0 = nothing built
    std::vector<std::shared_ptr<CommonSingleReward>> rewardLst;
    bool interactFlag = false;  // a role works in the room

    bool IsEmpty() const { return RoomId == 0; }
    const Config::SimpleBuildingConfig* GetRoomConfig() const;
    // The room rows of this terrain, in table order.
    std::vector<const Config::SimpleBuildingConfig*> GetAvailableSimpleBuilding() const;
    // Builds the row's room; its reward (one drop at score 0) joins what is already waiting.
    void Build(const Config::SimpleBuildingConfig& row, EFuncRoomState state);
    void Repair();
    // Half the row's cost, halved again when ruined; 0 for an empty room.
    int32_t GetRecyclePoint() const;
    void Recycle();
    void SetInteract(bool flag);
    // Empties the waiting reward; the caller has given it to the player first.
    void GetRoomReward();
    std::string GetDesc() const;

    VARNOK_REFLECT(FuncRoomData, Varnok::Reflect::NoBase, TerrainType, RoomState, RoomId, rewardLst, interactFlag)
};

// A timed event at a building. Nothing in the game makes one; kept for the saved form.
enum class EBuildingEventType : int32_t {
    None = 0,
    Nest = 1,
};

class BuildingEvent {
public:
    EBuildingEventType eventType = EBuildingEventType::None;
    std::string actorId;
    int32_t leftTime = -1;  // -1 = no limit

    VARNOK_REFLECT(BuildingEvent, Varnok::Reflect::NoBase, eventType, actorId, leftTime)
};

// Not saved; nothing uses it yet.
struct BuildingSimpleInfo {
    EBuildingEvent buildingEvent = EBuildingEvent::None;
};

}  // namespace Varnok::Base
