// Recipes of the cities of the older world map.
#pragma once

#include <cstdint>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/ItemEnums.h"

namespace Varnok::Config {

struct RecipeConfig : BaseConfig {
    std::vector<int32_t> ItemIds;   // ingredients
    std::vector<int32_t> ItemNums;  // their counts, same index
    int32_t Rank = 0;
    bool IsSpecial = false;
    Base::ERecipeType recipeType = Base::ERecipeType::Item;
    std::vector<int32_t> CraftItemIds;
    std::vector<int32_t> CraftItemNums;

    VARNOK_REFLECT(RecipeConfig, BaseConfig, ItemIds, ItemNums, Rank, IsSpecial, recipeType, CraftItemIds,
                   CraftItemNums)
};

class RecipeConfigManager : public ConfigManager<RecipeConfig> {
public:
    // The recipes of that rank that are not special, in table order.
    static std::vector<const RecipeConfig*> GetNormalRecipeList(int32_t rank);
};

}  // namespace Varnok::Config
