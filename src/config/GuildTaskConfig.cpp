/*
 * Applies the config-table macro to guild tasks and turns a task's rules into text by looking up
 * each rule's skill.
 */
#include "config/GuildTaskConfig.h"

#include <stdexcept>

#include "config/AdventureSkillConfig.h"
#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::GuildTaskConfig)

namespace Varnok::Config {

std::vector<std::string> GuildTaskConfig::GetRuleRelativeSkillStr() const {
    std::vector<std::string> lines;
    for (const GuildTaskRule& rule : TaskRules) {
        const AdventureSkillConfig* skill = GetConfig<AdventureSkillConfig>(rule.skillId);
        // One bad skill id fails the whole call, so a returned list always lines up with
        // TaskRules.
        if (!skill)
            throw std::runtime_error("GuildTaskConfig " + std::to_string(ID) + ": adventure skill " +
                                     std::to_string(rule.skillId) + " does not exist");
        lines.push_back(skill->Name + "↑");
    }
    return lines;
}

}  // namespace Varnok::Config
