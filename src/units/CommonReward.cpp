/*
 * Collects rewards of five kinds into one bundle and turns a bundle into single entries or display
 * text, and back from an entry into a list. Each kind has its own list, and the methods treat the
 * lists independently, so order is kept within a kind but not across kinds. Names and item types
 * are not stored; they are looked up in the config tables by id when needed. Pieces, records and
 * modifications are passed on as shared pointers, so a change to one shows in every bundle or
 * entry that holds it.
 */
#include "units/CommonReward.h"

#include <stdexcept>

#include "units/Adventurer.h"
#include "config/CardConfig.h"
#include "config/EquipConfig.h"
#include "config/ItemConfig.h"
#include "config/ProfessionConfig.h"
#include "platform/base/Format.h"
#include "units/EquipData.h"
#include "units/RewardDrop.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base {

// --- CommonReward ---

CommonReward::CommonReward() = default;

void CommonReward::AddItem(int32_t itemId, int32_t count) { Utils::AddRewardItem(items, Config::ItemKVP(itemId, count)); }

void CommonReward::AddItemLst(const std::vector<Config::ItemKVP>& list) {
    for (const Config::ItemKVP& stack : list) AddItem(stack.itemId, stack.count);
}

void CommonReward::AddMember(const Adventurer& unit) { members.push_back(std::make_shared<SerializableRoleData>(unit)); }

// A count of zero or less adds nothing. The generator runs once per piece, because each piece
// rolls its own rank.
void CommonReward::AddEquipByCount(int32_t equipId, int32_t count) {
    for (int32_t i = 0; i < count; ++i) equipDatas.push_back(Utils::GenerateEquip(equipId, 1, -1));
}

void CommonReward::AddSingleReward(const CommonSingleReward& single) {
    switch (single.type) {
        case ECommonRewardType::Item:
            // Pushed directly instead of through AddItem: two entries of 3 and 2 with the same id
            // stay two stacks and do not become one of 5.
            items.push_back(single.item);
            break;
        case ECommonRewardType::Equip:
            equipDatas.push_back(single.equipData);
            break;
        case ECommonRewardType::Card:
            strategyLst.push_back(single.cardId);
            break;
        case ECommonRewardType::Member:
            members.push_back(single.roleData);
            break;
        case ECommonRewardType::Modify:
            roleModifys.push_back(single.roleModify);
            break;
        case ECommonRewardType::None:
            break;
    }
}

// Only list contents are taken over; showFlag keeps this bundle's own value.
void CommonReward::Merge(const CommonReward& other) {
    items.insert(items.end(), other.items.begin(), other.items.end());
    members.insert(members.end(), other.members.begin(), other.members.end());
    strategyLst.insert(strategyLst.end(), other.strategyLst.begin(), other.strategyLst.end());
    equipDatas.insert(equipDatas.end(), other.equipDatas.begin(), other.equipDatas.end());
}

// The fraction is dropped: rate 1.5 turns a stack of 5 into 7 (from 7.5). A stack that falls to 0
// stays in the list, so IsEmpty still sees it.
void CommonReward::ApplyRewardRate(float rate) {
    for (Config::ItemKVP& stack : items) {
        const Config::ItemConfig* row = Config::ItemConfigManager::GetConfig(stack.itemId);
        // A stack whose id has no row cannot be recognised as score and keeps its count.
        if (row && row->Type == ItemType::Score) stack.count = static_cast<int32_t>(rate * static_cast<float>(stack.count));
    }
}

// showFlag is not reset, so a reused bundle keeps its display setting.
void CommonReward::Clear() {
    items.clear();
    roleModifys.clear();
    strategyLst.clear();
    equipDatas.clear();
    members.clear();
}

// Looks at list sizes only; a stack with count 0 or a null pointer in a list still makes the
// bundle non-empty.
bool CommonReward::IsEmpty() const {
    return items.empty() && roleModifys.empty() && strategyLst.empty() && equipDatas.empty() && members.empty();
}

bool CommonReward::OnlyOneType() const {
    // Each test counts as 0 or 1, so the sum is the number of filled lists. Three item stacks give
    // 1 and pass; one stack plus one card gives 2 and fails.
    int filled = !items.empty() + !roleModifys.empty() + !strategyLst.empty() + !equipDatas.empty() + !members.empty();
    return filled == 1;
}

std::vector<std::shared_ptr<CommonSingleReward>> CommonReward::GetSingleRewards() const {
    std::vector<std::shared_ptr<CommonSingleReward>> list;
    for (const Config::ItemKVP& stack : items) list.push_back(std::make_shared<CommonSingleReward>(stack));
    for (const auto& member : members) list.push_back(std::make_shared<CommonSingleReward>(member));
    for (int32_t card : strategyLst) list.push_back(std::make_shared<CommonSingleReward>(card));
    for (const EquipPtr& equip : equipDatas) list.push_back(std::make_shared<CommonSingleReward>(equip));
    return list;
}

// Rows that are not found give an empty name instead of dropping the entry. A stack of 3 with the
// row name Ore reads "Orex3 ", with a trailing space; pieces are written without a space between
// them.
std::string CommonReward::GetRewardStr() const {
    std::string text;
    for (const Config::ItemKVP& stack : items) {
        const Config::ItemConfig* row = Config::ItemConfigManager::GetConfig(stack.itemId);
        text += Common::StrFormat("{0}x{1} ", row ? row->Name : std::string(), stack.count);
    }
    for (const auto& member : members) {
        // A null member still prints its brackets with an empty name, while a null piece below is
        // skipped.
        const Config::ProfessionConfig* row =
            member ? Config::ProfessionConfigManager::Instance().GetConfig(member->profession) : nullptr;
        text += "【" + (row ? row->Name : std::string()) + "】 ";
    }
    for (const EquipPtr& equip : equipDatas) {
        if (!equip) continue;
        const Config::EquipConfig* row = equip->GetEquipConfig();
        text += Common::StrFormat("[{0}+{1}]", row ? row->Name : std::string(), equip->level);
    }
    for (int32_t card : strategyLst) {
        const Config::CardConfig* row = Config::GetConfig<Config::CardConfig>(card);
        text += "(" + (row ? row->Name : std::string()) + ") ";
    }
    return text;
}

// --- CommonSingleReward ---

CommonSingleReward::CommonSingleReward(int32_t card) : type(ECommonRewardType::Card), cardId(card) {}

CommonSingleReward::CommonSingleReward(const Config::ItemKVP& stack) : type(ECommonRewardType::Item), item(stack) {}

CommonSingleReward::CommonSingleReward(EquipPtr equip) : type(ECommonRewardType::Equip), equipData(std::move(equip)) {}

CommonSingleReward::CommonSingleReward(std::shared_ptr<SerializableRoleData> role)
    : type(ECommonRewardType::Member), roleData(std::move(role)) {}

CommonSingleReward::CommonSingleReward(std::shared_ptr<RoleModify> modify)
    : type(ECommonRewardType::Modify), roleModify(std::move(modify)) {}

// Only the front entry of the first filled list is used, and the bundle keeps it too; for pointer
// kinds both then share the same object.
CommonSingleReward::CommonSingleReward(const CommonReward& bundle) {
    if (!bundle.members.empty()) {
        type = ECommonRewardType::Member;
        roleData = bundle.members.front();
    } else if (!bundle.equipDatas.empty()) {
        type = ECommonRewardType::Equip;
        equipData = bundle.equipDatas.front();
    } else if (!bundle.items.empty()) {
        type = ECommonRewardType::Item;
        item = bundle.items.front();
    } else if (!bundle.roleModifys.empty()) {
        type = ECommonRewardType::Modify;
        roleModify = bundle.roleModifys.front();
    } else if (!bundle.strategyLst.empty()) {
        type = ECommonRewardType::Card;
        cardId = bundle.strategyLst.front();
    } else {
        throw std::invalid_argument("CommonSingleReward: the bundle is empty");
    }
}

}  // namespace Varnok::Base
