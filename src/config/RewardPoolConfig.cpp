/*
 * Turns reward pool rows into drawn drops, weight tables for a pick made elsewhere, or plain cost
 * lists.
 */
#include "config/RewardPoolConfig.h"

#include "config/ConfigLoader.h"
#include "core/Random.h"

VARNOK_CONFIG_TABLE(Varnok::Config::RewardPoolConfig)

namespace Varnok::Config {

ItemKVP ItemDropData::GenerateRandomDrop() const {
    // A fixed count makes no draw; count 3 with countTop 6 gives 3, 4 or 5.
    if (countTop == 0) return ItemKVP(itemId, count);
    return ItemKVP(itemId, Base::Utils::RandomTool::GetRandom(count, countTop));
}

std::pair<std::vector<int32_t>, std::vector<float>> RewardPoolConfig::GetRoundTableIndex(int32_t score) const {
    std::pair<std::vector<int32_t>, std::vector<float>> table;
    for (std::size_t i = 0; i < items.size(); ++i) {
        table.first.push_back(static_cast<int32_t>(i));
        // A rate of 10 with scoreRate 0.5 weighs 12 at score 4.
        table.second.push_back(items[i].rate + items[i].scoreRate * static_cast<float>(score));
    }
    return table;
}

std::vector<ItemKVP> RewardPoolConfig::GetItemKvpLst() const {
    std::vector<ItemKVP> list;
    // countTop is ignored here, so a ranged drop is listed with its lower bound.
    for (const RewardPoolItem& item : items) list.emplace_back(item.itemKvp.itemId, item.itemKvp.count);
    return list;
}

}  // namespace Varnok::Config
