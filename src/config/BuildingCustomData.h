// A hand-made building, laid over a generated one: its roles slot by slot, stories and services.
#pragma once

#include <cstdint>
#include <vector>

#include "defs/BuffData.h"
#include "defs/UnitEnums.h"
#include "platform/base/Reflect.h"

namespace Varnok::Config {

struct BuildingRoleData {
    int32_t id = 0;  // profession, or NPC when isNPC; 0 = empty slot
    int32_t pos = 0;  // slot 0 to 8
    bool isNPC = false;
    Base::EActorType actorType = Base::EActorType::Actor;
    int32_t level = 0;
    int32_t hpRate = 100;
    int32_t bpRate = 100;
    std::vector<Base::BuffData> buffDataLst;
    VARNOK_REFLECT(BuildingRoleData, Varnok::Reflect::NoBase, id, pos, isNPC, actorType, level, hpRate, bpRate,
                   buffDataLst)
};

struct BuildingCustomData {
    int32_t index = 0;
    int32_t buildingId = 0;
    std::vector<BuildingRoleData> roleDataLst = NineEmptySlots();
    std::vector<int32_t> storyIdLst;
    std::vector<int32_t> buildEventIdLst;  // building events added
    int32_t owner = 0;
    int32_t forceLevel = 0;
    // Editor folding state, never stored.
    bool showRoleLst = false;
    bool showStoryLst = false;
    bool showEventLst = false;

    static std::vector<BuildingRoleData> NineEmptySlots() {
        std::vector<BuildingRoleData> slots(9);
        for (int32_t i = 0; i < 9; ++i) slots[static_cast<std::size_t>(i)].pos = i;
        return slots;
    }

    VARNOK_REFLECT(BuildingCustomData, Varnok::Reflect::NoBase, index, buildingId, roleDataLst, storyIdLst,
                   buildEventIdLst, owner, forceLevel)
};

}  // namespace Varnok::Config
