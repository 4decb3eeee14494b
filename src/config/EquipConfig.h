// Equipment and unit modifications (gear, blessings, temporary and growth modifications, toolsman
// modifications, talents) with their attribute ranges, and the gems set into equipment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigTable.h"
#include "core/Singleton.h"
#include "defs/ItemEnums.h"

namespace Varnok::Config {

// One attribute range: instances roll their value between Value and Top, both growing per level.
struct EquipLevelAttrKvp {
    Base::EEquipAttrType AttrType = Base::EEquipAttrType::Ability;
    int32_t SubType = 0;  // which ability, effect, card or skill
    int32_t Value = 0;
    int32_t Top = 0;
    Base::EEquipAttrLimitAreaType Limit = Base::EEquipAttrLimitAreaType::None;
    int32_t LimitParam = 0;  // the armour type, profession or hero of the limit
    int32_t ValueAddPerLevel = 0;
    float TopAddPerLevel = 0;

    VARNOK_REFLECT(EquipLevelAttrKvp, Varnok::Reflect::NoBase, AttrType, SubType, Value, Top, Limit, LimitParam,
                   ValueAddPerLevel, TopAddPerLevel)
};

struct EquipConfig : BaseConfig {
    Base::EModifyType modifyType = Base::EModifyType::None;
    Base::ETalentPoolType talentPoolType{};
    Base::EToolsmanModifyType toolsmanModifyType = Base::EToolsmanModifyType::Modify1;
    bool isLegend = false;
    Base::EEquipType Type = Base::EEquipType::Weapon;
    std::vector<EquipLevelAttrKvp> RareAttrPools;  // random attributes are drawn from here
    int32_t deathCardReplace = 0;
    int32_t killCardReplace = 0;
    int32_t counterAttackReplace = 0;
    int32_t enterCardReplace = 0;
    int32_t strikeCardReplace = 0;
    int32_t Rank = 0;
    std::string Icon;
    std::string Desc;
    int32_t recycleCardId = 0;
    int32_t limitProfession = 0;  // 0 = any profession
    std::vector<EquipLevelAttrKvp> BaseAttrLst;  // fixed attributes of every instance
    std::vector<EquipLevelAttrKvp> configAttrLst;
    int32_t expOverride = -1;  // experience as training food; -1 = by rank
    bool notEquip = false;     // never sold in shops
    std::vector<ItemKVP> costLst;  // crafting cost

    // The display name of the card recycleCardId; empty when there is no such card.
    std::string GetRecycleCardName() const;

    VARNOK_REFLECT(EquipConfig, BaseConfig, modifyType, talentPoolType, toolsmanModifyType, isLegend, Type,
                   RareAttrPools, deathCardReplace, killCardReplace, counterAttackReplace, enterCardReplace,
                   strikeCardReplace, Rank, Icon, Desc, recycleCardId, limitProfession, BaseAttrLst, configAttrLst,
                   expOverride, notEquip, costLst)
};

// A gem.
struct EquipAttrConfig : BaseConfig {
    int32_t rare = 0;
    std::vector<EquipLevelAttrKvp> attrLst;  // what the gem gives
    std::vector<ItemKVP> costLst;            // cost of setting it
    int32_t stamiaCost = 0;

    VARNOK_REFLECT(EquipAttrConfig, BaseConfig, rare, attrLst, costLst, stamiaCost)
};

// Holds the equipment and the gem tables, loaded together.
class EquipConfigManager : public Base::Singleton<EquipConfigManager> {
public:
    // The manager with both tables (loaded again when the last attempt failed).
    static EquipConfigManager& Instance();
    void Init() override;

    static const EquipConfig* GetEquipConfig(int32_t id);
    static const EquipAttrConfig* GetAttrConfig(int32_t id);

    // The rows of a type and rank (any rank for -1), in table order.
    static std::vector<const EquipConfig*> GetEquipLstByType(Base::EEquipType type, int32_t rank);
    // One of GetEquipLstByType, uniformly; throws when there is none.
    static const EquipConfig* GetRandomEquipConfig(Base::EEquipType type, int32_t rank);
    // One row of exactly that rank, uniformly; throws when there is none.
    static const EquipConfig* GetRandomEquipConfig(int32_t rank);
    // The rows of a modify type and rank (any rank for -1).
    static std::vector<const EquipConfig*> GetModifyByType(Base::EModifyType type, int32_t rank);
    // The blessings a shop offers: ranks startRank to endRank, both included, never notEquip.
    static std::vector<const EquipConfig*> GetEquipGoods(int32_t startRank, int32_t endRank);
    static std::vector<const EquipAttrConfig*> GetAllGemLst();
    // A gem drawn from every gem once plus those of the rarity once more; throws without gems.
    static const EquipAttrConfig* GetRandomEquipAttr(int32_t rare);

    ConfigTable<EquipConfig> id2EquipmentTable;
    ConfigTable<EquipAttrConfig> id2EquipAttrTable;
    bool loaded = false;
};

}  // namespace Varnok::Config
