/*
 * Fills the basic fields of an adventure skill row, looks up its experience by level and registers
 * its config table.
 */
#include "config/AdventureSkillConfig.h"

#include <algorithm>
#include <stdexcept>

#include "config/ConfigLoader.h"

namespace Varnok::Config {

AdventureSkillConfig::AdventureSkillConfig(int32_t id, std::string name, std::string desc) {
    SetCurConfig(id, std::move(name), std::move(desc), false);
}

void AdventureSkillConfig::SetCurConfig(int32_t id, std::string name, std::string desc, bool /*isAttack*/) {
    ID = id;
    Name = std::move(name);
    Desc = std::move(desc);
}

// Levels count from 1, and levels beyond the list use its last entry: with {10, 20, 30}, level 2
// gives 20 and level 7 gives 30.
int32_t AdventureSkillConfig::GetMaxExp(int32_t level) const {
    if (level < 1 || ExpLst.empty())
        throw std::out_of_range("AdventureSkillConfig " + std::to_string(ID) + ": no experience for level " +
                                std::to_string(level));
    std::size_t last = std::min(static_cast<std::size_t>(level), ExpLst.size());
    return ExpLst[last - 1];
}

}  // namespace Varnok::Config

VARNOK_CONFIG_TABLE(Varnok::Config::AdventureSkillConfig)
