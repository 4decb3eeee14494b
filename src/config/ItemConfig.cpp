/*
 * Loads the item table on first use and answers queries over it, from single rows to random id
 * draws. The static queries go through Instance(), which runs Init() as long as no load has
 * succeeded. The random ones first collect matching ids in table order with IdsWhere, then thin
 * them out with DrawDistinct or with indices from GetRandomIndexNoSync.
 */
#include "config/ItemConfig.h"

#include <limits>

#include "config/ConfigLoader.h"
#include "config/OwnTableInfo.h"
#include "core/Random.h"

namespace Varnok::Config {

using Base::Utils::RandomTool;

template <>
TableInfo ShippedTable<ItemConfig>() {
    // The member pointer lets the entry's load go through Instance(), so it fills the same table
    // that the queries read.
    return OwnTableInfo<ItemConfig>(&ItemConfigManager::id2ItemTable);
}

namespace {

// Takes amount distinct ids one by one, each a uniform pick among those still left.
std::vector<int32_t> DrawDistinct(std::vector<int32_t> ids, int32_t amount) {
    // With no more ids than asked for, the whole list comes back in table order and no random
    // number is drawn.
    if (static_cast<int32_t>(ids.size()) <= amount) return ids;
    std::vector<int32_t> drawn;
    for (int32_t i = 0; i < amount; ++i) {
        auto k = static_cast<std::size_t>(RandomTool::GetRandom(0, static_cast<int32_t>(ids.size())));
        drawn.push_back(ids[k]);
        // Erasing the drawn id keeps the draws distinct: from {5, 7, 9}, index 1 gives 7 and
        // leaves {5, 9}, so the next index is 0 or 1.
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return drawn;
}

template <class Pred>
std::vector<int32_t> IdsWhere(Pred pred) {
    std::vector<int32_t> ids;
    for (const ItemConfig& row : ItemConfigManager::Instance().id2ItemTable)
        if (pred(row)) ids.push_back(row.ID);
    return ids;
}

}  // namespace

ItemConfig::ItemConfig(int32_t id, std::string name, Base::ItemType type, Base::ItemClass itemClass, int32_t value) {
    SetInfo(id, std::move(name), type, itemClass, value);
}

void ItemConfig::SetInfo(int32_t id, std::string name, Base::ItemType type, Base::ItemClass itemClass,
                         int32_t value) {
    ID = id;
    Name = std::move(name);
    Type = type;
    ItemClass = itemClass;
    Value = value;
}

int32_t ItemConfig::GetMaxCount() const {
    if (maxCount != -1) return maxCount;
    // cityAttrSource is tested before the call because calling an empty std::function throws
    // std::bad_function_call.
    if (maxCountCityAttr != Base::ECityAttr::None && cityAttrSource) return cityAttrSource(maxCountCityAttr);
    return std::numeric_limits<int32_t>::max();
}

ItemConfigManager& ItemConfigManager::Instance() {
    auto& m = Base::Singleton<ItemConfigManager>::Instance();
    if (!m.loaded) m.Init();
    return m;
}

void ItemConfigManager::Init() {
    // Cleared first so that a load that throws leaves it false and the next Instance() call tries
    // again.
    loaded = false;
    id2ItemTable = LoadConfigs<ItemConfig>();
    loaded = true;
}

const ItemConfig* ItemConfigManager::GetConfig(int32_t id) { return Instance().id2ItemTable.Get(id); }

std::vector<const ItemConfig*> ItemConfigManager::GetConfigLst(Base::ItemType itemType) {
    std::vector<const ItemConfig*> rows;
    for (const ItemConfig& row : Instance().id2ItemTable)
        if (row.Type == itemType) rows.push_back(&row);
    return rows;
}

std::vector<int32_t> ItemConfigManager::GetRandomGoodsByType(Base::ItemType type, int32_t amount) {
    return DrawDistinct(IdsWhere([type](const ItemConfig& row) { return row.Type == type; }), amount);
}

std::vector<int32_t> ItemConfigManager::GetShopGoods(int32_t amount) {
    return DrawDistinct(IdsWhere([](const ItemConfig& row) {
                            return row.Type == Base::ItemType::Res || row.Type == Base::ItemType::Exp ||
                                   row.Type == Base::ItemType::Score;
                        }),
                        amount);
}

std::vector<int32_t> ItemConfigManager::GetRandomItemsByClass(Base::ItemClass itemClass, int32_t count) {
    std::vector<int32_t> ids = IdsWhere([itemClass](const ItemConfig& row) { return row.ItemClass == itemClass; });
    if (static_cast<int32_t>(ids.size()) <= count) return ids;
    std::vector<int32_t> picked;
    for (int32_t i : RandomTool::GetRandomIndexNoSync(static_cast<int32_t>(ids.size()), count))
        picked.push_back(ids[static_cast<std::size_t>(i)]);
    return picked;
}

}  // namespace Varnok::Config
