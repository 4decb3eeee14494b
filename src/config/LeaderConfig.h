// Leaders of the war between teams.
#pragma once

#include <cstdint>
#include <string>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct LeaderConfig : BaseConfig {
    // The model name that stands for the player's own figure.
    static constexpr const char* PlayerModel = "Player";

    int32_t baseAttack = 0;
    int32_t baseHP = 0;
    int32_t baseLeaderShip = 0;
    int32_t baseCharm = 0;
    int32_t baseMorale = 0;  // a new leader's maximum morale
    float duelAttackRate = 0.0f;
    float duelBeDamageRate = 0.0f;
    std::string modelName;

    // The leader's model; the player's figure follows the player's portrait index
    // (0 male, -1 none, any other female).
    std::string GetModelName(int32_t playerPortraitIndex) const;

    VARNOK_REFLECT(LeaderConfig, BaseConfig, baseAttack, baseHP, baseLeaderShip, baseCharm, baseMorale,
                   duelAttackRate, duelBeDamageRate, modelName)
};

class LeaderConfigManager : public ConfigManager<LeaderConfig> {};

}  // namespace Varnok::Config
