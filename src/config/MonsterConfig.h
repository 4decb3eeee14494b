// Monsters: unit kinds with their own random drops and a rarity.
#pragma once

#include <cstdint>
#include <vector>

#include "config/ConfigTable.h"
#include "config/CreatureConfig.h"
#include "core/Singleton.h"

namespace Varnok::Config {

struct MonsterConfig : CreatureConfig {
    std::vector<int32_t> DropItems;      // item ids
    std::vector<int32_t> DropItemCount;  // the most of each item, same index
    std::vector<int32_t> DropRate;       // chance of each item in ten-thousandths, same index
    int32_t Kind = 0;
    int32_t Cost = 0;  // power at level 0
    int32_t CostAdd = 0;  // power added per level
    int32_t Rare = 0;

    VARNOK_REFLECT(MonsterConfig, CreatureConfig, DropItems, DropItemCount, DropRate, Kind, Cost, CostAdd, Rare)
};

class MonsterConfigManager : public Base::Singleton<MonsterConfigManager> {
public:
    // The manager, its table loaded (again, when the last attempt failed).
    static MonsterConfigManager& Instance();

    void Init() override;

    const MonsterConfig* GetConfig(int32_t id) const { return id2MonsterTable.Get(id); }

    // The monsters of that rarity; when there is none, those of the highest rarity of the table.
    std::vector<const MonsterConfig*> GetConfigsByRare(int32_t rare) const;
    // The id of a row drawn uniformly from the shared generator. Throws on an empty table.
    int32_t GetRandomMonsterID() const;

    ConfigTable<MonsterConfig> id2MonsterTable;
    bool loaded = false;
};

}  // namespace Varnok::Config
