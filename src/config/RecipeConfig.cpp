/*
 * Lists recipes by rank, leaving special ones out; the result points at the rows Foreach visits
 * and holds no copies of them.
 */
#include "config/RecipeConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::RecipeConfig)

namespace Varnok::Config {

std::vector<const RecipeConfig*> RecipeConfigManager::GetNormalRecipeList(int32_t rank) {
    std::vector<const RecipeConfig*> rows;
    ConfigManager<RecipeConfig>::Instance().Foreach([&](const RecipeConfig& row) {
        if (row.Rank == rank && !row.IsSpecial) rows.push_back(&row);
    });
    return rows;
}

}  // namespace Varnok::Config
