// Reward bundles: everything the player wins travels as a CommonReward (item stacks, strategy
// cards, equipment, role records of new members, role modifications). CommonSingleReward is one
// entry of a bundle, where rewards are shown or chosen one by one. Bundles hold their pieces and
// records by shared ownership; merging shares them, it copies nothing deeply.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "units/UnitRecords.h"
#include "config/BaseConfig.h"
#include "platform/base/Reflect.h"

namespace Varnok::Base {

class Adventurer;
class SerializableRoleData;

// Which roles may take a role modification.
enum class ERoleModifyType : int32_t {
    All = 0,
    Toolsman = 1,
    Profession = 2,
};

// Which entry a single reward holds.
enum class ECommonRewardType : int32_t {
    None = 0,
    Item = 1,
    Equip = 2,
    Card = 3,
    Member = 4,
    Modify = 5,
};

// A modification offered to a role: the modify piece and its price.
class RoleModify {
public:
    ERoleModifyType modifyOnly = ERoleModifyType::All;
    int32_t professionId = 0;
    EquipPtr modifyData;
    int32_t cost = 0;

    int32_t GetCost() const { return cost; }

    VARNOK_REFLECT(RoleModify, Varnok::Reflect::NoBase, modifyOnly, professionId, modifyData, cost)
};

class CommonSingleReward;
class GoodsData;

class CommonReward {
public:
    std::vector<Config::ItemKVP> items;  // AddItem keeps one stack per id; Merge appends
    std::vector<std::shared_ptr<RoleModify>> roleModifys;
    std::vector<int32_t> strategyLst;  // strategy card ids
    EquipList equipDatas;
    std::vector<std::shared_ptr<SerializableRoleData>> members;
    bool showFlag = true;  // the reward popup shows the bundle when it is granted

    CommonReward();

    // Adds to the stack of that id, or appends a new stack.
    void AddItem(int32_t itemId, int32_t count);
    void AddItemLst(const std::vector<Config::ItemKVP>& list);
    // Appends the unit's role record.
    void AddMember(const Adventurer& unit);
    // count new level-1 pieces of that row, each rolling its rank.
    void AddEquipByCount(int32_t equipId, int32_t count);
    // Appends the entry to the list of its kind (stacks without merging); None adds nothing.
    void AddSingleReward(const CommonSingleReward& single);
    // Appends the other bundle's stacks (unmerged), members, cards and equipment; its role
    // modifications stay behind.
    void Merge(const CommonReward& other);
    // count of the goods: an item stack (unmerged), count cards, or the goods' piece or role.
    void AddGoods(const GoodsData& goods, int32_t count);
    // Goods for every entry: stacks priced in gold, then pieces, one per card, then members.
    std::vector<std::shared_ptr<GoodsData>> ToGoodsDataLst() const;
    // Score stacks become trunc(rate x count), in single precision.
    void ApplyRewardRate(float rate);
    void Clear();
    bool IsEmpty() const;
    // Exactly one of the five lists holds something.
    bool OnlyOneType() const;
    // Stacks, then members, cards and equipment, one entry each; role modifications are not listed.
    std::vector<std::shared_ptr<CommonSingleReward>> GetSingleRewards() const;
    // "name x count" per stack, 【profession】 per member, [name+level] per piece, (card) per card.
    std::string GetRewardStr() const;

    VARNOK_REFLECT(CommonReward, Varnok::Reflect::NoBase, items, roleModifys, strategyLst, equipDatas, members,
                   showFlag)
};

class CommonSingleReward {
public:
    ECommonRewardType type = ECommonRewardType::None;
    Config::ItemKVP item;
    EquipPtr equipData;
    int32_t cardId = 0;
    std::shared_ptr<SerializableRoleData> roleData;
    std::shared_ptr<RoleModify> roleModify;

    CommonSingleReward() = default;
    explicit CommonSingleReward(int32_t card);
    explicit CommonSingleReward(const Config::ItemKVP& stack);
    explicit CommonSingleReward(EquipPtr equip);
    explicit CommonSingleReward(std::shared_ptr<SerializableRoleData> role);
    explicit CommonSingleReward(std::shared_ptr<RoleModify> modify);
    // The bundle's first entry: a member, else a piece, a stack, a role modification, a card.
    // Throws std::invalid_argument for an empty bundle.
    explicit CommonSingleReward(const CommonReward& bundle);

    VARNOK_REFLECT(CommonSingleReward, Varnok::Reflect::NoBase, type, item, equipData, cardId, roleData, roleModify)
};

}  // namespace Varnok::Base
