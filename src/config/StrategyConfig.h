// Strategy cards of the campaign: the use of a strategy card outside battle. The card the ship plays
// in battle is the CardConfig row of the same id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"

namespace Varnok::Config {

enum class EStrategyCardType : int32_t { SelectedField = 0, Reinforce = 1, Event = 2 };

struct StrategyConfig : BaseConfig {
    EStrategyCardType cardType = EStrategyCardType::SelectedField;
    int32_t rare = 0;            // 0 to 4
    int32_t strategyEffect = 0;  // StrategyEffectConfig id
    std::string desc;
    int32_t professionId = 0;
    int32_t cardId = 0;
    bool autoUse = false;
    int32_t value = 0;

    VARNOK_REFLECT(StrategyConfig, BaseConfig, cardType, rare, strategyEffect, desc, professionId, cardId, autoUse,
                   value)
};

class StrategyConfigManager {
public:
    // Shop weights of the rarities 0 to 4; the weighted pick normalises them.
    static inline std::vector<float> rates{0.5f, 0.25f, 0.14f, 0.06f, 0.03f};
    static inline std::vector<int32_t> rares{0, 1, 2, 3, 4};

    // amount strategy cards of that type, each of a rarity drawn by weight and then drawn
    // uniformly among the cards of that rarity. Throws when a drawn rarity has no such card.
    static std::vector<const StrategyConfig*> GetShopGoods(int32_t amount, EStrategyCardType cardType);
};

}  // namespace Varnok::Config
