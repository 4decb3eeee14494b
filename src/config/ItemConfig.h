// Items: money, resources, experience, scores, event items, boxes and adventure-skill books.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ConfigTable.h"
#include "core/Singleton.h"
#include "defs/ItemEnums.h"

namespace Varnok::Config {

// Adventure-skill training that using the item gives.
struct AdSkillExpKVP {
    int32_t AdSkillId = 0;  // the AdventureSkillConfig row it trains
    int32_t Exp = 0;        // experience per item used

    VARNOK_REFLECT(AdSkillExpKVP, Varnok::Reflect::NoBase, AdSkillId, Exp)
};

struct ItemConfig : BaseConfig {
    int32_t Value = 0;  // price in gold; traders buy it back at a fifth
    int32_t GemValue = 0;
    int32_t ScoreValue = 0;
    Base::ItemType Type = Base::ItemType::Item;
    Base::ItemDisplayType displayType = Base::ItemDisplayType::None;
    Base::ItemClass ItemClass = Base::ItemClass::None;
    std::string Icon;
    int32_t maxCount = -1;  // -1: the cap comes from maxCountCityAttr
    Base::ECityAttr maxCountCityAttr = Base::ECityAttr::None;
    int32_t worldEventId = 0;  // an event item starts this world event when gained
    std::string desc;
    int32_t commonRewardId = 0;  // a box: the reward drop it opens into
    AdSkillExpKVP addAdSkillExp;
    int32_t unlockAdSkill = 0;
    int32_t reloadResId = 0;

    ItemConfig() = default;
    ItemConfig(int32_t id, std::string name, Base::ItemType type, Base::ItemClass itemClass, int32_t value);
    void SetInfo(int32_t id, std::string name, Base::ItemType type, Base::ItemClass itemClass, int32_t value);

    // Most of the item one store holds: maxCount, else the player's value of maxCountCityAttr,
    // else no cap (2147483647).
    int32_t GetMaxCount() const;

    // The player's value of a city attribute. The home-base rules install it; until they do, a
    // cap by city attribute counts as no cap.
    static inline std::function<int32_t(Base::ECityAttr)> cityAttrSource;

    VARNOK_REFLECT(ItemConfig, BaseConfig, Value, GemValue, ScoreValue, Type, displayType, ItemClass, Icon, maxCount,
                   maxCountCityAttr, worldEventId, desc, commonRewardId, addAdSkillExp, unlockAdSkill, reloadResId)
};

class ItemConfigManager : public Base::Singleton<ItemConfigManager> {
public:
    static constexpr int32_t MoneyID = 1;
    static constexpr int32_t HPHealID = 25;
    static constexpr int32_t BPHealID = 26;
    static constexpr int32_t ItemAttack = 34;
    static constexpr int32_t ItemHP = 35;
    static constexpr int32_t ItemLeaderShip = 36;
    static constexpr int32_t ItemCharm = 37;
    static constexpr int32_t ItemMorale = 38;
    static constexpr int32_t ItemGMArea = 40;
    static constexpr int32_t ItemBless = 41;

    // The manager with its table (loaded again when the last attempt failed).
    static ItemConfigManager& Instance();
    void Init() override;

    static const ItemConfig* GetConfig(int32_t id);
    // The rows of a type, in table order.
    static std::vector<const ItemConfig*> GetConfigLst(Base::ItemType itemType);
    // The ids of a type; when there are more than amount, amount distinct ids in draw order.
    static std::vector<int32_t> GetRandomGoodsByType(Base::ItemType type, int32_t amount);
    // The same over the resource, experience and score items.
    static std::vector<int32_t> GetShopGoods(int32_t amount);
    // The ids of a class; when there are more than count, count of them in draw order.
    static std::vector<int32_t> GetRandomItemsByClass(Base::ItemClass itemClass, int32_t count);
    // A new item on a row is made by the items themselves: Base::Utils::GenerateItem.

    ConfigTable<ItemConfig> id2ItemTable;
    bool loaded = false;
};

}  // namespace Varnok::Config
