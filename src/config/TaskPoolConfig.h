// Task pools of the older world map; read by no rule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct TaskPoolConfig : BaseConfig {
    std::vector<int32_t> TaskIDList;

    TaskPoolConfig() = default;
    TaskPoolConfig(int32_t id, std::string name) { SetInfo(id, std::move(name)); }

    VARNOK_REFLECT(TaskPoolConfig, BaseConfig, TaskIDList)
};

class TaskPoolConfigManager : public ConfigManager<TaskPoolConfig> {};

}  // namespace Varnok::Config
