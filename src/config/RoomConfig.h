// Ship rooms (technologies): one row per room with its levels. Level row 0 stands for the room not
// yet built and still counts toward the ship's capacities; every row holds the increase over the
// previous level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigManager.h"
#include "defs/HomeEnums.h"
#include "defs/ItemEnums.h"

namespace Varnok::Config {

// The cost of reaching a level.
struct LevelUpData {
    int32_t costSeconds = 0;
    std::vector<ItemKVP> items;

    // "【name】xcount " per cost entry, joined.
    std::string GetInfoStr() const;

    VARNOK_REFLECT(LevelUpData, Varnok::Reflect::NoBase, costSeconds, items)
};

struct TechnologyLevelData {
    float valueChange = 0.0f;              // change of the ship attribute at this level
    std::vector<int32_t> unlockUnitLst;    // professions unlocked at this level
    int32_t adSkillLevelChange = 0;
    std::vector<int32_t> cityValueChangeLst;  // one value per entry of the room's cityAttrLst
    LevelUpData levelUpData;
    int32_t heroUnlock = 0;  // profession id of the hero who joins at this level; 0 = none

    // The level's contribution for a room of the given type.
    float GetAttrValue(Base::ETechnologyType type) const;

    VARNOK_REFLECT(TechnologyLevelData, Varnok::Reflect::NoBase, valueChange, unlockUnitLst, adSkillLevelChange,
                   cityValueChangeLst, levelUpData, heroUnlock)
};

// A ship attribute and its change; carried by no row.
struct ShipAttrData {
    Base::ETechnologyAttr technologyAttr = Base::ETechnologyAttr::None;
    float valueChange = 0.0f;

    VARNOK_REFLECT(ShipAttrData, Varnok::Reflect::NoBase, technologyAttr, valueChange)
};

struct RoomConfig : BaseConfig {
    Base::ETechnologyAttr technologyAttr = Base::ETechnologyAttr::None;
    std::vector<TechnologyLevelData> levelLst;  // entry i describes level i
    Base::ETechnologyType type = Base::ETechnologyType::Attr;
    std::vector<Base::ECityAttr> cityAttrLst;
    int32_t adSkillId = 0;
    std::string Desc;
    bool isHidden = false;  // left out of the hero unlock list

    // Level row `level`; throws std::out_of_range outside the list.
    const TechnologyLevelData& GetCurLevel(int32_t level) const;
    // The highest level index.
    int32_t GetMaxLevel() const { return static_cast<int32_t>(levelLst.size()) - 1; }
    // The attribute with every level built; 0 for an attribute the room does not raise.
    float GetAllLevelData(Base::ETechnologyAttr attr) const;

    VARNOK_REFLECT(RoomConfig, BaseConfig, technologyAttr, levelLst, type, cityAttrLst, adSkillId, Desc, isHidden)
};

class RoomConfigManager : public ConfigManager<RoomConfig> {
public:
    // Professions that only a Unit room's levels unlock, rooms and levels in order, repeats kept.
    static std::vector<int32_t> GetLockedProfession();
    // Hero rooms that are not hidden, in table order.
    static std::vector<const RoomConfig*> GetHeroUnlockLst();
};

}  // namespace Varnok::Config
