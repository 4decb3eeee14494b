// Enemy pools: the professions a building's enemies are drawn from, within a score budget.
#pragma once

#include <cstdint>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct ProfessionKVP {
    int32_t configId = 0;  // a profession
    float rate = 0.0f;     // its weight
    VARNOK_REFLECT(ProfessionKVP, Varnok::Reflect::NoBase, configId, rate)
};

// A fixed line-up of professions.
struct EnemyTemplate {
    std::vector<int32_t> templateEnemyLst;
    VARNOK_REFLECT(EnemyTemplate, Varnok::Reflect::NoBase, templateEnemyLst)
};

struct EnemyPoolConfig : BaseConfig {
    std::vector<ProfessionKVP> enemyLst;
    std::vector<EnemyTemplate> templateLst;
    VARNOK_REFLECT(EnemyPoolConfig, BaseConfig, enemyLst, templateLst)
};

// A pool a building draws from, and what one enemy of it costs from the building's budget.
struct EnemyPoolKVP {
    int32_t poolId = 0;
    int32_t costPerScore = 0;
    VARNOK_REFLECT(EnemyPoolKVP, Varnok::Reflect::NoBase, poolId, costPerScore)
};

}  // namespace Varnok::Config
