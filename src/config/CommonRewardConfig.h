// Reward drops: what buildings, events, boxes, stages and fallen enemies hand out. A drop combines
// fixed items, item pools, member categories, equipment categories and strategy-card categories;
// how a drop is drawn belongs to the reward rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/ItemEnums.h"

namespace Varnok::Config {

// Professions of a guild, by rank, offered as a member.
struct MemberRewardPoolItem {
    int32_t guildId = 0;  // 0 = none
    int32_t startRank = 0;
    int32_t endRank = 0;  // ranks startRank <= Rank < endRank; both 0 = any rank
    float rate = 0;
    float scoreRate = 0;              // added per point of the current score
    std::vector<int32_t> limitIdLst;  // professions always among the candidates
    bool isAllRole = false;           // every profession of the guild, any rank, locks ignored
    int32_t life = 0;                 // toolsman life of the member; 99 = a member of drawn power

    VARNOK_REFLECT(MemberRewardPoolItem, Varnok::Reflect::NoBase, guildId, startRank, endRank, rate, scoreRate,
                   limitIdLst, isAllRole, life)
};

// Equipment of one modify type and a range of ranks.
struct EquipmentPoolItem {
    Base::EModifyType modifyType = Base::EModifyType::None;
    int32_t startRare = 0;
    int32_t endRare = 0;                  // ranks startRare <= Rank < endRare
    std::vector<int32_t> equipmentIdLst;  // always among the candidates
    int32_t rankOffset = 0;
    float overrideRate = 0;  // weight of the category; 0 = 1

    float GetRate() const { return overrideRate == 0 ? 1.0f : overrideRate; }
    // equipmentIdLst, then every equipment row of the modify type and rank range, in table order.
    std::vector<int32_t> GetAllEquipmentLst() const;

    VARNOK_REFLECT(EquipmentPoolItem, Varnok::Reflect::NoBase, modifyType, startRare, endRare, equipmentIdLst,
                   rankOffset, overrideRate)
};

struct StrategyKVP {
    int32_t id = 0;  // card id
    float rate = 0;

    VARNOK_REFLECT(StrategyKVP, Varnok::Reflect::NoBase, id, rate)
};

// Strategy cards of a range of ranks.
struct StrategyPoolItem {
    int32_t startRank = 0;
    int32_t endRank = 0;  // ranks startRank <= rank < endRank
    std::vector<StrategyKVP> limitIdLst;

    VARNOK_REFLECT(StrategyPoolItem, Varnok::Reflect::NoBase, startRank, endRank, limitIdLst)
};

struct CommonRewardConfig : BaseConfig {
    bool isAll = false;  // every category is given, instead of one picked
    std::vector<ItemKVP> fixedItemReward;
    std::vector<int32_t> itemRewardLst;  // RewardPoolConfig ids
    std::vector<MemberRewardPoolItem> memberRewardLst;
    std::vector<EquipmentPoolItem> equipmentPoolLst;
    std::vector<StrategyPoolItem> strategyPoolLst;
    float itemRateOverride = -1;  // -1 = 1
    float memberRateOverride = -1;
    float equipmentRateOverride = -1;
    float strategyRateOverride = -1;

    float GetItemTypeRate() const { return itemRateOverride == -1 ? 1.0f : itemRateOverride; }
    float GetMemberTypeRate() const { return memberRateOverride == -1 ? 1.0f : memberRateOverride; }
    float GetEquipmentTypeRate() const { return equipmentRateOverride == -1 ? 1.0f : equipmentRateOverride; }
    float GetStrategyTypeRate() const { return strategyRateOverride == -1 ? 1.0f : strategyRateOverride; }

    // Adds the other drop's categories to this one's, takes its isAll and the smaller of each pair
    // of rate overrides. Changes this row, so the reward rules call it on a copy.
    void MergeConfig(const CommonRewardConfig& other);
    // -1 stands for "not set": the other value wins; otherwise the smaller.
    static float MergeRate(float current, float newRate);
    // The names of the non-empty categories, space-separated.
    std::string GetRewardType() const;

    VARNOK_REFLECT(CommonRewardConfig, BaseConfig, isAll, fixedItemReward, itemRewardLst, memberRewardLst,
                   equipmentPoolLst, strategyPoolLst, itemRateOverride, memberRateOverride, equipmentRateOverride,
                   strategyRateOverride)
};

class CommonRewardConfigManager : public ConfigManager<CommonRewardConfig> {};

}  // namespace Varnok::Config
