/*
 * Expands equipment categories into ids, merges one reward drop into another and names the
 * categories a drop offers. Nothing is drawn here.
 */
#include "config/CommonRewardConfig.h"

#include "config/ConfigLoader.h"
#include "config/EquipConfig.h"

VARNOK_CONFIG_TABLE(Varnok::Config::CommonRewardConfig)

namespace Varnok::Config {

namespace {
template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}
}  // namespace

std::vector<int32_t> EquipmentPoolItem::GetAllEquipmentLst() const {
    std::vector<int32_t> ids = equipmentIdLst;
    // The upper bound is excluded: startRare 2 and endRare 4 take ranks 2 and 3, and equal bounds
    // add no rows. An id already in equipmentIdLst that also matches appears twice.
    for (const EquipConfig& row : EquipConfigManager::Instance().id2EquipmentTable)
        if (row.modifyType == modifyType && startRare <= row.Rank && row.Rank < endRare) ids.push_back(row.ID);
    return ids;
}

void CommonRewardConfig::MergeConfig(const CommonRewardConfig& other) {
    Append(fixedItemReward, other.fixedItemReward);
    Append(itemRewardLst, other.itemRewardLst);
    Append(memberRewardLst, other.memberRewardLst);
    Append(equipmentPoolLst, other.equipmentPoolLst);
    Append(strategyPoolLst, other.strategyPoolLst);
    // isAll is overwritten rather than combined, so after several merges the last drop decides.
    isAll = other.isAll;
    itemRateOverride = MergeRate(itemRateOverride, other.itemRateOverride);
    memberRateOverride = MergeRate(memberRateOverride, other.memberRateOverride);
    equipmentRateOverride = MergeRate(equipmentRateOverride, other.equipmentRateOverride);
    strategyRateOverride = MergeRate(strategyRateOverride, other.strategyRateOverride);
}

// For example, -1 with 0.5 gives 0.5, 0.8 with 0.5 gives 0.5, and two unset rates stay -1.
float CommonRewardConfig::MergeRate(float current, float newRate) {
    if (newRate == -1) return current;
    if (current == -1) return newRate;
    return current < newRate ? current : newRate;
}

std::string CommonRewardConfig::GetRewardType() const {
    std::string text;
    auto add = [&text](bool present, const char* name) {
        if (!present) return;
        if (!text.empty()) text += ' ';
        text += name;
    };
    // fixedItemReward is not looked at, so a drop with only fixed items yields an empty text.
    add(!itemRewardLst.empty(), "物资");
    add(!memberRewardLst.empty(), "人员");
    add(!equipmentPoolLst.empty(), "装备");
    add(!strategyPoolLst.empty(), "计策");
    return text;
}

}  // namespace Varnok::Config
