// Time-driven effects that trap skills name by their EffectID.
#pragma once

#include <cstdint>
#include <string>

#include "defs/BattleEnums.h"
#include "config/BaseConfig.h"

namespace Varnok::Config {

struct EffectConfig : BaseConfig {
    std::string Desc;
    Base::ESkillEffectKind Kind = Base::ESkillEffectKind::Damage;

    // The loader creates a row empty and then fills its fields, so the default constructor must
    // stay beside the other one.
    EffectConfig() = default;
    EffectConfig(int32_t id, std::string name, std::string desc) { SetCurConfig(id, std::move(name), std::move(desc)); }
    // Leaves Kind untouched, so a row built from these three values keeps Damage.
    void SetCurConfig(int32_t id, std::string name, std::string desc) {
        ID = id;
        Name = std::move(name);
        Desc = std::move(desc);
    }

    VARNOK_REFLECT(EffectConfig, BaseConfig, Desc, Kind)
};

}  // namespace Varnok::Config
