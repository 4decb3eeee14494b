// Reward drops: turning the reward definitions of the tables (CommonRewardConfig, RewardPoolConfig)
// into bundles by chance. Every draw comes from the shared unseeded source. A reward or pool id
// without a row, or a category without candidates, is a configuration error: the drop throws.
//
// A chance of 0 never hits, although its draw is still made, so a 0 in the tables means "never".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/BaseConfig.h"

namespace Varnok::Config {
struct CommonRewardConfig;
struct MemberRewardPoolItem;
}  // namespace Varnok::Config

namespace Varnok::Base {

class CommonReward;

namespace Utils {

// One drop of the reward definitions merged in list order, at a score (usually a level).
std::shared_ptr<CommonReward> GetRewardDrop(const std::vector<int32_t>& rewardIds, int32_t score);
std::shared_ptr<CommonReward> GetRewardDrop(int32_t rewardId, int32_t score);
// count drops of that id at score 0, merged into one bundle.
std::shared_ptr<CommonReward> GetMergedRewardDrop(int32_t rewardId, int32_t count);

// Every category of a definition in full.
void GenerateAllDrop(CommonReward& bundle, const Config::CommonRewardConfig& definition, int32_t score);
// The items of a reward pool: one picked by weight, or each tested on its own chance.
void GenerateRewardPoolDrop(CommonReward& bundle, int32_t score, int32_t poolId);
// Each member category tested on its own chance.
void GenerateRewardMember(CommonReward& bundle, const Config::CommonRewardConfig& definition, int32_t score);
// One member of the category's professions; nothing when the category has none.
void GenerateOneMember(CommonReward& bundle, const Config::MemberRewardPoolItem& category, int32_t score);
// Adds to the first stack of the same id (the count held at the ends of the 32-bit range, never
// wrapped), or appends a copy.
void AddRewardItem(std::vector<Config::ItemKVP>& stacks, const Config::ItemKVP& stack);
// Two counts of one item merged, held at the ends of the 32-bit range.
int32_t MergedCount(int32_t a, int32_t b);

// A drop rate in units of 1/10000 (monster drop lists): one draw, a hit with chance rate/10000,
// so 0 never drops and 10000 or more always does.
bool DropRateHit(int32_t rate);

}  // namespace Utils
}  // namespace Varnok::Base
