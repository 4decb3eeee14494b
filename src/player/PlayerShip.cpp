// The ship's own operations of the player data: its room rows, the stage run's engineering points
// (the run belongs to the campaign world, asked through its seam), repair, the selected study and
// the ship building's non-battle roles.
#include <algorithm>

#include "config/GameConsts.h"
#include "config/ProfessionConfig.h"
#include "config/RoomConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerWorldServices.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"

namespace Varnok::Base {

namespace {

// A special role (level 1, rarity 1, hired) of a profession drawn from the rows; none without rows.
std::shared_ptr<Adventurer> DrawShipRole(const std::vector<const Config::ProfessionConfig*>& rows) {
    // The empty case is handled first because there would be no item to draw and dereference.
    if (rows.empty()) return nullptr;
    return Utils::GetSpecialRole(Utils::RandomTool::GetRandomListItemNoSync(rows)->ID, 1, 1, true);
}

}  // namespace

std::vector<const Config::RoomConfig*> PlayerData::GetUnlockedTechnologyLst(ETechnologyType type) const {
    return GetUnlockedTechnologyLst(std::vector<ETechnologyType>{type});
}

// Collects the room rows whose type is among the given ones, in table order; an empty type list
// gives an empty result. The pointers refer to the table's rows, which the caller does not own.
std::vector<const Config::RoomConfig*> PlayerData::GetUnlockedTechnologyLst(
    const std::vector<ETechnologyType>& types) const {
    std::vector<const Config::RoomConfig*> out;
    Config::ConfigManager<Config::RoomConfig>::Instance().Foreach([&](const Config::RoomConfig& room) {
        if (std::find(types.begin(), types.end(), room.type) != types.end()) out.push_back(&room);
    });
    return out;
}

bool PlayerData::HasEmptyUpgradeQueue() const {
    // A negative maximum is raised to 0 before the cast, since -1 as an unsigned size would be
    // huge and the queue would always look free. With a maximum of 2, one running upgrade leaves
    // room and two do not.
    return techCounterDownLst.size() < static_cast<std::size_t>(std::max(0, shipData->MaxTechnologyCount()));
}

bool PlayerData::HasEnginePoint(int32_t count) const { return PlayerWorldServices().EnginePoint() >= count; }

// Tests and pays in one step. With 5 points, a cost of 3 leaves 2 and raises the event; a cost of
// 6 returns false, leaving the points untouched and raising nothing.
bool PlayerData::CostEnginePoint(int32_t count) {
    auto& world = PlayerWorldServices();
    if (world.EnginePoint() < count) return false;
    world.SetEnginePoint(world.EnginePoint() - count);
    Raise(EEvent::EnginePointChange);
    return true;
}

void PlayerData::RepairShip(int32_t hpChange) {
    auto& ship = *shipData->battleData;
    // The old HP is kept because HPChange may apply less than was asked. The event carries the
    // real difference first, then the requested amount.
    const int32_t before = ship.HP;
    ship.HPChange(hpChange);
    Raise(EEvent::ShipRepair, ship.HP - before, hpChange);
}

void PlayerData::ChangeStudyIndex(int32_t index) {
    // Set before the event is raised, so listeners read the new index.
    shipData->curStudyIdx = index;
    Raise(EEvent::StudyIndexChange);
}

// Rebuilds the non-battle roles from scratch, one random draw per MagicCore in the building's
// warehouse: 3 cores give 3 roles. Earlier roles are discarded, and none are added if the guild
// has no rows.
void PlayerData::RefreshShipRole() {
    auto& building = *shipData->shipBuilding;
    building.nonBattleRoles.clear();
    const auto rows = Config::ProfessionConfigManager::Instance().GetConfigsByGuild(GameConsts::ToolmanGuild, -1);
    const int32_t cores = building.warehouse.GetItemCount(SpecialItem::MagicCore);
    for (int32_t i = 0; i < cores; ++i)
        if (auto unit = DrawShipRole(rows)) building.AddNonBattleRole(*unit);
}

void PlayerData::RefreshShipRole2() {
    auto& building = *shipData->shipBuilding;
    building.nonBattleRoles.clear();
    const auto& professions = Config::ProfessionConfigManager::Instance();
    // The 6 is added before dividing, so a warehouse without cores still shares out 6 roles, and
    // one with 4 cores shares out 10.
    const auto shares = Utils::DivideIntoLst(building.warehouse.GetItemCount(SpecialItem::MagicCore) + 6, 3);
    for (std::size_t tag = 0; tag < shares.size(); ++tag) {
        // The position of a share doubles as the enum value, so the order of EProfessionTagType
        // decides which professions each share draws from.
        const auto rows = professions.GetTestProfessionConfigLst(static_cast<EProfessionTagType>(tag));
        for (int32_t i = 0; i < shares[tag]; ++i) {
            auto unit = DrawShipRole(rows);
            // A null draw means this tag has no rows, and further tries would fail too. The break
            // ends this tag only; the next one still gets its share.
            if (!unit) break;
            // Marked before it is handed over, because the building receives the unit by reference
            // and this pointer is gone after the iteration.
            unit->SetToolsman(true);
            building.AddNonBattleRole(*unit);
        }
    }
}

}  // namespace Varnok::Base
