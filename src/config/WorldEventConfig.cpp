/*
 * Filters out the special world events, names the member acting out an option, and draws an event
 * from a weighted pool. The draw yields only an id, which is then looked up in the event table.
 */
#include "config/WorldEventConfig.h"

#include <stdexcept>

#include "config/ConfigLoader.h"
#include "config/ProfessionConfig.h"
#include "core/Random.h"

namespace Varnok::Config {

std::vector<const WorldEventConfig*> WorldEventConfigManager::GetNormalWorldEventLst() {
    std::vector<const WorldEventConfig*> out;
    ConfigManager<WorldEventConfig>::Instance().Foreach([&out](const WorldEventConfig& row) {
        if (!row.isSpecial) out.push_back(&row);
    });
    return out;
}

std::string WorldEventOption::GetMissionActorName() const {
    // The last test reads through the stored address, so it must follow the check that the address
    // is set.
    if (!missionActor || !missionActorProfession || !*missionActorProfession)
        throw std::logic_error("WorldEventOption: no mission actor with a profession");
    // Read through the actor's own member at call time, so a profession changed after
    // SetMissionActor shows here.
    return (*missionActorProfession)->Name;
}

const WorldEventConfig* WorldEventPoolConfig::GetRandomEventConfig() const {
    std::vector<int32_t> ids;
    std::vector<float> rates;
    // Both lists grow in step, so the same position in each belongs to the same entry.
    for (const auto& entry : worldEventLst) {
        ids.push_back(entry.worldEventId);
        rates.push_back(entry.rate);
    }
    int32_t id = Base::Utils::RandomTool::GetRoundTableRandomNoSync(ids, rates);
    // The pick answers -1 when it has nothing to draw, which ends here before the table lookup.
    if (id == -1) return nullptr;
    return GetConfig<WorldEventConfig>(id);
}

}  // namespace Varnok::Config

VARNOK_CONFIG_TABLE(Varnok::Config::WorldEventConfig)
VARNOK_CONFIG_TABLE(Varnok::Config::WorldEventPoolConfig)
