// Hero talents: which talent (an equipment row) a hero unlocks at which total training level.
#pragma once

#include <cstdint>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct HeroTalentUnlockData {
    int32_t level = 0;    // total training level at which the talent unlocks
    int32_t equipId = 0;  // the talent, as an equipment row

    bool operator==(const HeroTalentUnlockData&) const = default;

    VARNOK_REFLECT(HeroTalentUnlockData, Varnok::Reflect::NoBase, level, equipId)
};

struct HeroTalentUnlockConfig : BaseConfig {
    std::vector<HeroTalentUnlockData> unlockDataLst;

    VARNOK_REFLECT(HeroTalentUnlockConfig, BaseConfig, unlockDataLst)
};

class HeroTalentUnlockConfigManager : public ConfigManager<HeroTalentUnlockConfig> {};

}  // namespace Varnok::Config
