// Guild tasks: members sent away for a time, or asked to win a battle or an area, or to hand in items.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/HomeEnums.h"

namespace Varnok::Config {

// An adventure skill that helps a task, per skill level.
struct GuildTaskRule {
    int32_t skillId = 0;
    int32_t addSuccess = 0;
    int32_t addSafe = 0;

    VARNOK_REFLECT(GuildTaskRule, Varnok::Reflect::NoBase, skillId, addSuccess, addSafe)
};

struct GuildTaskConfig : BaseConfig {
    int32_t Rank = 0;
    int32_t HardLevel = 0;
    int32_t DangerLevel = 0;
    std::vector<GuildTaskRule> TaskRules;
    Base::EGuildTaskExpireType ExpireType = Base::EGuildTaskExpireType::ServerTime;
    int32_t costTime = 0;  // seconds the members are away
    int32_t MinPeople = 0;
    int32_t MaxPeople = 0;  // 0 = MinPeople
    int32_t SuccessPerExtraPeople = 0;
    int32_t SafeLevelPerExtraPeople = 0;
    int32_t searchPhaseExtraItem = 0;
    int32_t battleBuildingId = 0;
    int32_t battleWinTime = 0;
    int32_t needWarzoneId = 0;
    int32_t extraAreaId = 0;
    std::vector<ItemKVP> CostItemLst;
    int32_t itemReward = 0;  // item pool drawn on completion
    std::string Desc;
    bool isSpecialTask = false;

    int32_t GetMaxPeople() const { return MaxPeople == 0 ? MinPeople : MaxPeople; }
    // "<skill name>↑" per rule, in order. Throws std::runtime_error when a rule's skill is missing.
    std::vector<std::string> GetRuleRelativeSkillStr() const;

    VARNOK_REFLECT(GuildTaskConfig, BaseConfig, Rank, HardLevel, DangerLevel, TaskRules, ExpireType, costTime,
                   MinPeople, MaxPeople, SuccessPerExtraPeople, SafeLevelPerExtraPeople, searchPhaseExtraItem,
                   battleBuildingId, battleWinTime, needWarzoneId, extraAreaId, CostItemLst, itemReward, Desc,
                   isSpecialTask)
};

class GuildTaskConfigManager : public ConfigManager<GuildTaskConfig> {};

}  // namespace Varnok::Config
