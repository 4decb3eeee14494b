// Soldier kinds of the war between teams, with their values per level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/OlderModeEnums.h"

namespace Varnok::Config {

struct WarUnitAttr {
    int32_t attack = 0;
    int32_t hp = 0;
    int32_t energyAdd = 0;        // energy gained per soldier lost
    int32_t energyAttackAdd = 0;  // energy gained per attack
    std::vector<ItemKVP> upgradeCost;

    VARNOK_REFLECT(WarUnitAttr, Varnok::Reflect::NoBase, attack, hp, energyAdd, energyAttackAdd, upgradeCost)
};

struct WarUnitConfig : BaseConfig {
    std::string modelName;
    Base::EWarUnitType warUnitType = Base::EWarUnitType::Sword;
    int32_t leaderShipPerUnit = 0;  // leadership one soldier takes
    int32_t unlockItemId = 0;       // 0 = always available
    int32_t guildId = 0;
    std::vector<WarUnitAttr> attrLst;  // one per level, from level 1

    // The values at a level from 1 to the number of levels; throws std::out_of_range otherwise.
    const WarUnitAttr& GetAttr(int32_t level) const;

    VARNOK_REFLECT(WarUnitConfig, BaseConfig, modelName, warUnitType, leaderShipPerUnit, unlockItemId, guildId,
                   attrLst)
};

class WarUnitConfigManager : public ConfigManager<WarUnitConfig> {
public:
    // The unit kinds of a guild, in table order.
    static std::vector<const WarUnitConfig*> GetUnitLst(int32_t guildId);
};

}  // namespace Varnok::Config
