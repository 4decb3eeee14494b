// Equipment between the home store, the units and the hero-wide slots; recycling and crafting rank.
#include <algorithm>

#include "units/Adventurer.h"
#include "config/EquipConfig.h"
#include "config/WarzoneConfig.h"
#include "config/Formulas.h"
#include "core/MsgManager.h"
#include "units/EquipData.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

namespace {
constexpr int32_t RecycleScore = 500;
constexpr int32_t RecycleToolsmanScore = 100;
}  // namespace

// A piece already in the store is not checked for, so adding it twice lists it twice.
void PlayerData::AddCityEquipment(const EquipPtr& piece) {
    cityEquipLst.push_back(piece);
    Raise(EEvent::EquipmentChanged);
}

void PlayerData::RemoveCityEquipment(const EquipPtr& piece) {
    // Matches by pointer, so another piece with the same config stays. The event goes out even
    // when nothing matched.
    std::erase(cityEquipLst, piece);
    Raise(EEvent::EquipmentChanged);
}

// The piece taken off lands in the home store, and an empty slot changes nothing but still raises
// the event. The saved role is refreshed after the piece is off, so that it reflects the unit
// without it.
void PlayerData::AdventurerUnequip(const AdventurerPtr& unit, EModifyType type, int32_t index) {
    if (auto piece = unit->Unequip(type, index)) {
        UpdateCityRoleData(*unit);
        AddCityEquipment(piece);
    }
    Raise(EEvent::AdventurerEquipChange);
}

// The old piece is sent back to the store before the new one leaves it, so a swap loses neither.
// Listeners get AdventurerEquipChange twice, once from the unequip and once at the end.
void PlayerData::AdventurerEquip(const AdventurerPtr& unit, const EquipPtr& piece, int32_t index) {
    const auto* row = piece->GetEquipConfig();
    AdventurerUnequip(unit, row ? row->modifyType : EModifyType::None, index);
    RemoveCityEquipment(piece);
    unit->AddModify(piece, false);
    UpdateCityRoleData(*unit);
    Raise(EEvent::AdventurerEquipChange);
}

// The piece's type is its slot index, and a piece without a row goes to the Weapon slot. Unlike
// HeroUnequip, a replaced piece is not kept: it is turned into gold at its recycle price.
void PlayerData::HeroEquip(const EquipPtr& piece) {
    const auto* row = piece->GetEquipConfig();
    auto slot = static_cast<std::size_t>(row ? row->Type : EEquipType::Weapon);
    // Growing leaves null entries in between: type 3 on a list of 2 makes it 4 long with slot 2
    // null. That is why the old piece is tested for null as well as for equipId 0.
    if (slot >= heroEquipList.size()) heroEquipList.resize(slot + 1);
    const auto& old = heroEquipList[slot];
    if (old && old->equipId != 0) {
        if (const auto* oldRow = old->GetEquipConfig()) {
            auto pay = std::make_shared<CommonReward>();
            pay->AddItem(SpecialItem::Gold, Formulas::CalcRecyclePrice(Formulas::CalcEquipmentPrice(*oldRow)));
            AddReward(pay);
        }
    }
    heroEquipList[slot] = piece;
    std::erase(modifyList, piece);
    Raise(EEvent::HeroEquipChange);
}

void PlayerData::HeroUnequip(int32_t slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= heroEquipList.size()) return;
    auto held = heroEquipList[static_cast<std::size_t>(slot)];
    // An empty piece takes the place instead of an erase, because slots are found by index and the
    // later ones must not shift.
    heroEquipList[static_cast<std::size_t>(slot)] = std::make_shared<EquipData>();
    // Taking a piece off keeps it: it goes back into the equipment store.
    if (held && held->equipId != 0) AddCityEquipment(held);
    Raise(EEvent::HeroEquipChange);
}

EquipList PlayerData::GetEquipListByType(EEquipType type, const EquipPtr& exclusion) const {
    EquipList out;
    for (const auto& p : modifyList) {
        const auto* row = p ? p->GetEquipConfig() : nullptr;
        if (!row || row->Type != type) continue;
        // Compares guids, so the excluded piece is found even through a different pointer.
        if (exclusion && p->guid == exclusion->guid) continue;
        out.push_back(p);
    }
    return out;
}

// Gives 0 when no completed warzone has a row.
int32_t PlayerData::GetMaxEquipCraftRank() const {
    int32_t best = 0;
    for (int32_t id : completedWarzoneLst)
        if (const auto* row = Config::ConfigManager<Config::WarzoneConfig>::Instance().GetConfig(id))
            best = std::max(best, row->equipCraftRank);
    return best;
}

void PlayerData::RecycleCityEquip(const EquipList& pieces) {
    auto reward = std::make_shared<CommonReward>();
    for (const auto& p : pieces) {
        std::erase(cityEquipLst, p);
        const auto* row = p ? p->GetEquipConfig() : nullptr;
        bool toolsman = row && row->modifyType == EModifyType::ToolsmanModify;
        // Pay is counted per entry handed in: two ordinary pieces and one toolsman piece give 500
        // + 500 + 100 = 1100 score, paid as one reward after the loop.
        reward->AddItem(SpecialItem::Score, toolsman ? RecycleToolsmanScore : RecycleScore);
    }
    Raise(EEvent::CityEquipChanged);
    AddGlobalReward(reward);
}

}  // namespace Varnok::Base
