#include "config/StrategyConfig.h"

#include <map>
#include <stdexcept>

#include "config/ConfigLoader.h"
#include "core/Random.h"

VARNOK_CONFIG_TABLE(Varnok::Config::StrategyConfig)

namespace Varnok::Config {

std::vector<const StrategyConfig*> StrategyConfigManager::GetShopGoods(int32_t amount, EStrategyCardType cardType) {
    // Every rarity present in the table gets a list, also when none of its cards is of the type.
    std::map<int32_t, std::vector<const StrategyConfig*>> byRare;
    ConfigManager<StrategyConfig>::Instance().Foreach([&](const StrategyConfig& row) {
        auto& lst = byRare[row.rare];
        if (row.cardType == cardType) lst.push_back(&row);
    });
    std::vector<const StrategyConfig*> goods;
    for (int32_t i = 0; i < amount; ++i) {
        int32_t rare = Base::Utils::RandomTool::GetRoundTableRandomNoSync(rares, rates);
        auto it = byRare.find(rare);
        if (it == byRare.end())
            throw std::out_of_range("GetShopGoods: no strategy card of rarity " + std::to_string(rare));
        goods.push_back(Base::Utils::RandomTool::GetRandomListItemNoSync(it->second));
    }
    return goods;
}

}  // namespace Varnok::Config
