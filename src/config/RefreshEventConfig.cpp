/*
 * Gathers all refresh events into one list under a single key.
 */
#include "config/RefreshEventConfig.h"

#include "config/ConfigLoader.h"

namespace Varnok::Config {

std::map<int32_t, std::vector<const RefreshEventConfig*>> RefreshEventConfigManager::GetAllRefreshEvent(
    int32_t maxCount) {
    std::map<int32_t, std::vector<const RefreshEventConfig*>> out;
    // A maxCount of 0 passes too, and a larger one does not shorten the list.
    if (maxCount < 0) return out;
    auto& all = out[0];
    ConfigManager<RefreshEventConfig>::Instance().Foreach([&all](const RefreshEventConfig& row) { all.push_back(&row); });
    return out;
}

}  // namespace Varnok::Config

VARNOK_CONFIG_TABLE(Varnok::Config::RefreshEventConfig)
