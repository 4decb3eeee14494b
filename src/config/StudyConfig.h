// Ship studies; kept for the documents, read by no rule.
#pragma once

#include <cstdint>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/HomeEnums.h"

namespace Varnok::Config {

struct StudyConfig : BaseConfig {
    int32_t maxValue = 0;
    Base::EShipWorkState shipWorkState = Base::EShipWorkState::None;

    VARNOK_REFLECT(StudyConfig, BaseConfig, maxValue, shipWorkState)
};

class StudyConfigManager : public ConfigManager<StudyConfig> {};

}  // namespace Varnok::Config
