// Reward pools: weighted lists of item drops with counts, also used as cost lists.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"

namespace Varnok::Config {

struct ItemDropData {
    int32_t itemId = 0;
    int32_t count = 0;     // the count, or the lower bound of the drawn count
    int32_t countTop = 0;  // when not 0, the count is drawn from count to countTop - 1
    int32_t scoreCount = 0;

    // The drop with its count drawn (shared unseeded generator).
    ItemKVP GenerateRandomDrop() const;

    VARNOK_REFLECT(ItemDropData, Varnok::Reflect::NoBase, itemId, count, countTop, scoreCount)
};

struct RewardPoolItem {
    ItemDropData itemKvp;
    float rate = 0;       // base weight or chance
    float scoreRate = 0;  // added per point of score

    VARNOK_REFLECT(RewardPoolItem, Varnok::Reflect::NoBase, itemKvp, rate, scoreRate)
};

struct RewardPoolConfig : BaseConfig {
    std::vector<RewardPoolItem> items;
    bool onlyOneItem = false;  // one item picked by weight instead of every item tested

    RewardPoolConfig() = default;
    RewardPoolConfig(int32_t id, std::string name) { SetInfo(id, std::move(name)); }

    // The item indices and, for each, its weight at that score; the caller makes the pick.
    std::pair<std::vector<int32_t>, std::vector<float>> GetRoundTableIndex(int32_t score) const;
    // Every item's id and count as listed (costs read pools this way).
    std::vector<ItemKVP> GetItemKvpLst() const;

    VARNOK_REFLECT(RewardPoolConfig, BaseConfig, items, onlyOneItem)
};

class RewardPoolConfigManager : public ConfigManager<RewardPoolConfig> {};

}  // namespace Varnok::Config
