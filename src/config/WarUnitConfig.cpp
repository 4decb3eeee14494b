/*
 * Reads a soldier kind's values for a level and gathers the kinds of one guild by a scan of the
 * whole table.
 */
#include "config/WarUnitConfig.h"

#include <stdexcept>

#include "config/ConfigLoader.h"

namespace Varnok::Config {

const WarUnitAttr& WarUnitConfig::GetAttr(int32_t level) const {
    if (level < 1 || static_cast<std::size_t>(level) > attrLst.size())
        throw std::out_of_range("WarUnitConfig " + std::to_string(ID) + ": no level " + std::to_string(level));
    // Levels count from 1 and the list from 0: with three levels, level 3 reads entry 2, while 0
    // and 4 have thrown above.
    return attrLst[static_cast<std::size_t>(level - 1)];
}

std::vector<const WarUnitConfig*> WarUnitConfigManager::GetUnitLst(int32_t guildId) {
    std::vector<const WarUnitConfig*> units;
    Instance().Foreach([&](const WarUnitConfig& row) {
        if (row.guildId == guildId) units.push_back(&row);
    });
    return units;
}

}  // namespace Varnok::Config

VARNOK_CONFIG_TABLE(Varnok::Config::WarUnitConfig)
