/*
 * Reads a training track both ways: the next step to pay for, and the total gained so far.
 */
#include "config/RoleLevelUpConfig.h"

#include <algorithm>

#include "config/ConfigLoader.h"

namespace Varnok::Config {

const RoleLevelUpItem* RoleLevelUpConfig::GetCurLevelConfig(int32_t level) const {
    if (level < 0 || level >= GetMaxLevel()) return nullptr;
    return &levelItemLst[static_cast<std::size_t>(level)];
}

int32_t RoleLevelUpConfig::LevelToValue(int32_t level) const {
    // Out-of-range levels are clamped: with changes 2, 3 and 5, level 2 gives 5, level 9 gives 10
    // and level -1 gives 0.
    int32_t steps = std::clamp(level, 0, GetMaxLevel());
    int32_t value = 0;
    for (int32_t i = 0; i < steps; ++i) value += levelItemLst[static_cast<std::size_t>(i)].change;
    return value;
}

}  // namespace Varnok::Config

VARNOK_CONFIG_TABLE(Varnok::Config::RoleLevelUpConfig)
