/*
 * Applies the config-table macro to leaders and resolves a leader's model name, replacing the
 * player placeholder by portrait index.
 */
#include "config/LeaderConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::LeaderConfig)

namespace Varnok::Config {

std::string LeaderConfig::GetModelName(int32_t playerPortraitIndex) const {
    if (modelName != PlayerModel) return modelName;
    if (playerPortraitIndex == -1) return {};
    return playerPortraitIndex == 0 ? "Player_Male" : "Player_Female";
}

}  // namespace Varnok::Config
