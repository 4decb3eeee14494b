// Base of the live objects made from a configuration row (units, items): the row they came from.
#pragma once

#include "config/BaseConfig.h"

namespace Varnok::Base {

class InstanceObject {
public:
    explicit InstanceObject(const Config::BaseConfig* config = nullptr) : config_(config) {}
    virtual ~InstanceObject() = default;

    const Config::BaseConfig* GetConfig() const { return config_; }
    void SetConfig(const Config::BaseConfig* config) { config_ = config; }

protected:
    const Config::BaseConfig* config_;
};

}  // namespace Varnok::Base
