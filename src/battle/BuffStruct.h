// A buff id with a layer count, and the configured skill effect it came from when there is one:
// what an effect asks to add to or take from a receiver.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/SkillConfig.h"

namespace Varnok::Base {

struct BuffStruct {
    int32_t buffId = 0;
    int32_t duration = 0;  // layers
    std::optional<Config::BaseSkillEffect> skillEffect;

    BuffStruct() = default;
    BuffStruct(int32_t id, int32_t layers, std::optional<Config::BaseSkillEffect> effect = std::nullopt)
        : buffId(id), duration(layers), skillEffect(std::move(effect)) {}

    // The buff row's display name ("【name】"); empty when the id has no row.
    std::string GetBuffName() const;
};

}  // namespace Varnok::Base
