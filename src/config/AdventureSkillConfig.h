// Adventure skills: out-of-battle skills of units that level up with experience; some raise a
// city attribute of the home base.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/ItemEnums.h"

namespace Varnok::Config {

struct AdventureSkillConfig : BaseConfig {
    int32_t MaxLevel = 10;
    std::string Desc;             // format text of the skill's effect
    std::vector<int32_t> ExpLst;  // experience to finish each level, index level - 1
    Base::ECityAttr cityAttr = Base::ECityAttr::None;

    AdventureSkillConfig() = default;
    AdventureSkillConfig(int32_t id, std::string name, std::string desc);
    void SetCurConfig(int32_t id, std::string name, std::string desc, bool isAttack);

    // The experience that finishes `level`; the last entry serves every level past the list.
    // Throws std::out_of_range for a level below 1 or a skill without entries.
    int32_t GetMaxExp(int32_t level) const;

    VARNOK_REFLECT(AdventureSkillConfig, BaseConfig, MaxLevel, Desc, ExpLst, cityAttr)
};

class AdventureSkillConfigManager : public ConfigManager<AdventureSkillConfig> {};

}  // namespace Varnok::Config
