// Talent skill pools: weighted sets of skills from which a unit's talents are drawn. Row 1 is the
// pool of every profession that names no pool of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

// One set of a pool: its weight in the weighted pick, and the skills of which one is picked.
struct TalentSkillPoolKVP {
    float rate = 1;
    std::vector<int32_t> skillIdLst;

    VARNOK_REFLECT(TalentSkillPoolKVP, Varnok::Reflect::NoBase, rate, skillIdLst)
};

struct TalentSkillPoolConfig : BaseConfig {
    std::vector<TalentSkillPoolKVP> poolLst;

    VARNOK_REFLECT(TalentSkillPoolConfig, BaseConfig, poolLst)
};

class TalentSkillPoolConfigManager : public ConfigManager<TalentSkillPoolConfig> {};

}  // namespace Varnok::Config
