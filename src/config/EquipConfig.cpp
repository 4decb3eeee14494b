/*
 * Answers lookups, filtered lists and random draws over the equipment and gem tables held by one
 * manager. Every query goes through Instance(), which loads both tables on first use, so callers
 * need not run Init themselves. List queries scan a table from start to end and return pointers to
 * its own rows. Init assigns both tables anew, so such pointers must not be kept across another
 * Init. Random draws build a candidate list first and throw when it is empty.
 */
#include "config/EquipConfig.h"

#include <stdexcept>

#include "config/CardConfig.h"
#include "config/ConfigLoader.h"
#include "config/OwnTableInfo.h"
#include "core/Random.h"

namespace Varnok::Config {

using Base::Utils::RandomTool;

template <>
TableInfo ShippedTable<EquipConfig>() {
    return OwnTableInfo<EquipConfig>(&EquipConfigManager::id2EquipmentTable);
}
template <>
TableInfo ShippedTable<EquipAttrConfig>() {
    return OwnTableInfo<EquipAttrConfig>(&EquipConfigManager::id2EquipAttrTable);
}

namespace {

// The predicate runs only during this call, so the lambdas below can capture their parameters by
// reference.
template <class Pred>
std::vector<const EquipConfig*> EquipWhere(Pred pred) {
    std::vector<const EquipConfig*> rows;
    for (const EquipConfig& row : EquipConfigManager::Instance().id2EquipmentTable)
        if (pred(row)) rows.push_back(&row);
    return rows;
}

template <class T>
const T* PickUniform(const std::vector<const T*>& candidates, const char* what) {
    // Checked before the draw, because an empty list has no item to return; what puts the calling
    // method's name into the message.
    if (candidates.empty()) throw std::out_of_range(std::string(what) + ": no candidate");
    return RandomTool::GetRandomListItemNoSync(candidates);
}

}  // namespace

std::string EquipConfig::GetRecycleCardName() const {
    const CardConfig* card = GetConfig<CardConfig>(recycleCardId);
    return card ? card->GetDisplayName() : std::string();
}

EquipConfigManager& EquipConfigManager::Instance() {
    auto& m = Base::Singleton<EquipConfigManager>::Instance();
    if (!m.loaded) m.Init();
    return m;
}

void EquipConfigManager::Init() {
    // Cleared before loading, so that if either LoadConfigs throws the flag stays false and the
    // next Instance() tries both tables again.
    loaded = false;
    id2EquipmentTable = LoadConfigs<EquipConfig>();
    id2EquipAttrTable = LoadConfigs<EquipAttrConfig>();
    loaded = true;
}

const EquipConfig* EquipConfigManager::GetEquipConfig(int32_t id) { return Instance().id2EquipmentTable.Get(id); }

const EquipAttrConfig* EquipConfigManager::GetAttrConfig(int32_t id) { return Instance().id2EquipAttrTable.Get(id); }

std::vector<const EquipConfig*> EquipConfigManager::GetEquipLstByType(Base::EEquipType type, int32_t rank) {
    return EquipWhere([&](const EquipConfig& row) { return row.Type == type && (rank == -1 || row.Rank == rank); });
}

const EquipConfig* EquipConfigManager::GetRandomEquipConfig(Base::EEquipType type, int32_t rank) {
    return PickUniform(GetEquipLstByType(type, rank), "GetRandomEquipConfig");
}

const EquipConfig* EquipConfigManager::GetRandomEquipConfig(int32_t rank) {
    // Rank -1 is no wildcard here, unlike in the overload with a type: it matches only rows whose
    // Rank is -1.
    return PickUniform(EquipWhere([&](const EquipConfig& row) { return row.Rank == rank; }), "GetRandomEquipConfig");
}

std::vector<const EquipConfig*> EquipConfigManager::GetModifyByType(Base::EModifyType type, int32_t rank) {
    return EquipWhere(
        [&](const EquipConfig& row) { return row.modifyType == type && (rank == -1 || row.Rank == rank); });
}

std::vector<const EquipConfig*> EquipConfigManager::GetEquipGoods(int32_t startRank, int32_t endRank) {
    return EquipWhere([&](const EquipConfig& row) {
        // Both bounds are inclusive, so 1 and 3 accept ranks 1, 2 and 3; a startRank above endRank
        // gives an empty list.
        return row.modifyType == Base::EModifyType::Bless && !row.notEquip && startRank <= row.Rank &&
               row.Rank <= endRank;
    });
}

std::vector<const EquipAttrConfig*> EquipConfigManager::GetAllGemLst() {
    std::vector<const EquipAttrConfig*> gems;
    for (const EquipAttrConfig& gem : Instance().id2EquipAttrTable) gems.push_back(&gem);
    return gems;
}

const EquipAttrConfig* EquipConfigManager::GetRandomEquipAttr(int32_t rare) {
    // Gems of the asked rarity weigh twice, yet every gem stays possible.
    std::vector<const EquipAttrConfig*> candidates = GetAllGemLst();
    // With gems A, B and C of which only C has the rarity, the list becomes A, B, C, C: C has a
    // chance of 2 in 4, the others 1 in 4. A rarity that no gem has leaves an even draw.
    for (const EquipAttrConfig& gem : Instance().id2EquipAttrTable)
        if (gem.rare == rare) candidates.push_back(&gem);
    return PickUniform(candidates, "GetRandomEquipAttr");
}

}  // namespace Varnok::Config
