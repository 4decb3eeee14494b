// Training tracks: each raises one ability step by step, every step at its own cost. Row 4 is the
// soldier break track, whose step at a soldier's break count is the cost of the next break.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "defs/UnitEnums.h"
#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct RoleLevelUpItem {
    int32_t change = 0;                // ability added by this step
    std::vector<ItemKVP> costItemLst;  // cost of taking it

    VARNOK_REFLECT(RoleLevelUpItem, Varnok::Reflect::NoBase, change, costItemLst)
};

struct RoleLevelUpConfig : BaseConfig {
    Base::AbilityType abilityType = Base::AbilityType::Strength;
    std::string icon;
    std::vector<RoleLevelUpItem> levelItemLst;

    // The step from level to level + 1; nullptr below 0 and at or past the last level.
    const RoleLevelUpItem* GetCurLevelConfig(int32_t level) const;
    // The ability a unit at that level has gained: the changes of the first `level` steps.
    int32_t LevelToValue(int32_t level) const;
    // The number of steps; the track is complete at that level.
    int32_t GetMaxLevel() const { return static_cast<int32_t>(levelItemLst.size()); }

    VARNOK_REFLECT(RoleLevelUpConfig, BaseConfig, abilityType, icon, levelItemLst)
};

class RoleLevelUpConfigManager : public ConfigManager<RoleLevelUpConfig> {};

}  // namespace Varnok::Config
