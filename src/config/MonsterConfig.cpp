/*
 * Loads the monster table on first access through Instance() and picks rows from it by rarity or
 * at random. The rarity query returns pointers into id2MonsterTable, which Init() assigns anew, so
 * they must not be kept across a reload.
 */
#include "config/MonsterConfig.h"

#include <algorithm>
#include <stdexcept>

#include "config/ConfigLoader.h"
#include "config/OwnTableInfo.h"
#include "core/Random.h"

namespace Varnok::Config {

template <>
TableInfo ShippedTable<MonsterConfig>() {
    return OwnTableInfo<MonsterConfig>(&MonsterConfigManager::id2MonsterTable);
}

MonsterConfigManager& MonsterConfigManager::Instance() {
    auto& m = Base::Singleton<MonsterConfigManager>::Instance();
    if (!m.loaded) m.Init();
    return m;
}

void MonsterConfigManager::Init() {
    loaded = false;
    id2MonsterTable = LoadConfigs<MonsterConfig>();
    loaded = true;
}

std::vector<const MonsterConfig*> MonsterConfigManager::GetConfigsByRare(int32_t rare) const {
    std::vector<const MonsterConfig*> rows;
    int32_t highest = 0;
    for (const MonsterConfig& row : id2MonsterTable) {
        if (row.Rare == rare) rows.push_back(&row);
        highest = std::max(highest, row.Rare);
    }
    // If rare is itself the highest value seen, a second scan would find nothing new. With
    // rarities 1, 2 and 4 in the table, asking for 3 returns the rows of rarity 4.
    if (!rows.empty() || highest == rare) return rows;
    for (const MonsterConfig& row : id2MonsterTable)
        if (row.Rare == highest) rows.push_back(&row);
    return rows;
}

int32_t MonsterConfigManager::GetRandomMonsterID() const {
    if (id2MonsterTable.empty()) throw std::out_of_range("MonsterConfig: no monster to draw");
    int32_t i = Base::Utils::RandomTool::GetRandom(0, static_cast<int32_t>(id2MonsterTable.size()));
    return id2MonsterTable.At(static_cast<std::size_t>(i)).ID;
}

}  // namespace Varnok::Config
