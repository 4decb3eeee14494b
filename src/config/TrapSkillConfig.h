// Skills of the older battle's traps.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigManager.h"
#include "config/SkillConfig.h"

namespace Varnok::Config {

struct TrapSkillConfig : BaseSkillConfig {
    std::string Desc;
    int32_t SkillType = 0;  // kind of the trap skill
    int32_t SkillSubType = 0;
    float CostTime = 0;
    int32_t Value = 0;

    TrapSkillConfig() = default;
    TrapSkillConfig(int32_t id, std::string name, std::string desc, int32_t type, int32_t subType, int32_t value) {
        SetCurConfig(id, std::move(name), std::move(desc), type, subType, value);
    }
    void SetCurConfig(int32_t id, std::string name, std::string desc, int32_t type, int32_t subType, int32_t value) {
        ID = id;
        Name = std::move(name);
        Desc = std::move(desc);
        SkillType = type;
        SkillSubType = subType;
        Value = value;
    }
    // The running skill a row gives a trap is made by the battle: Base::Utils::GetTrapInstance.

    VARNOK_REFLECT(TrapSkillConfig, BaseSkillConfig, Desc, SkillType, SkillSubType, CostTime, Value)
};

class TrapSkillConfigManager : public ConfigManager<TrapSkillConfig> {};

}  // namespace Varnok::Config
