/*
 * Turns chess mission rows into ready-to-fight targets kept with the player's chess data.
 * MakeTarget builds one at a time; a refresh refills the drawn list with them, while the fixed
 * target is made on demand and cached under the player's next update time. Asking for the shown
 * targets joins both, and can itself make the fixed one.
 */
#include "world/ChessTargets.h"

#include "config/ChessBattleMissionConfig.h"
#include "config/ConfigManager.h"
#include "core/Random.h"
#include "units/RewardDrop.h"
#include "world/CellBuilding.h"
#include "world/WorldManager.h"

namespace Varnok::Base::Chess {

namespace {
constexpr int32_t kFixedMissionId = 1;
}  // namespace

std::shared_ptr<ChessTarget> MakeTarget(const Config::ChessBattleMissionConfig& row) {
    auto target = std::make_shared<ChessTarget>();
    target->id = row.ID;
    // Create takes the mission row's level here instead of the world score, and still adds 3 when
    // the building row has a hard-level template.
    auto building = CellBuilding::Create(row.buildingId, 0, row.level, 0);
    WorldManager::Instance().GenerateSiegeConfig(*building);
    if (row.rewardId != 0) {
        auto drop = Utils::GetRewardDrop(row.rewardId, 0);
        drop->ApplyRewardRate(row.rewardRate);
        building->normalReward->Merge(*drop);
    }
    target->building = building;
    return target;
}

// Chess data must exist before the call. The old targets go first, so with no open row the list
// ends up empty.
void RefreshChessTargetLst(PlayerData& player) {
    auto& targets = player.chessData->chessTargetLst;
    targets.clear();
    auto rows = player.GetAllConfigLst();
    if (rows.size() > 2) rows = Utils::RandomTool::GetRandomListItemListNoSync(rows, 2);
    for (const auto* row : rows) targets.push_back(MakeTarget(*row));
}

std::shared_ptr<ChessTarget> FixedTarget(PlayerData& player) {
    auto& chess = player.chessData;
    if (!chess) return nullptr;
    const int64_t period = player.GetCounterDownData().NextChessBattleUpdateTime;
    // The cache key is the next update time seen when the target was made: a changed time or an
    // emptied slot draws a new formation.
    if (chess->fixedTarget && chess->fixedTargetPeriod == period) return chess->fixedTarget;
    const auto* row = Config::ConfigManager<Config::ChessBattleMissionConfig>::Instance().GetConfig(kFixedMissionId);
    chess->fixedTarget = row ? MakeTarget(*row) : nullptr;
    chess->fixedTargetPeriod = period;
    return chess->fixedTarget;
}

std::vector<std::shared_ptr<ChessTarget>> ShownTargets(PlayerData& player) {
    std::vector<std::shared_ptr<ChessTarget>> targets;
    if (auto fixed = FixedTarget(player)) targets.push_back(std::move(fixed));
    // A saved target whose mission row is gone cannot be named or costed: it is left out.
    const auto& rows = Config::ConfigManager<Config::ChessBattleMissionConfig>::Instance();
    if (player.chessData)
        for (const auto& target : player.chessData->chessTargetLst)
            if (target && rows.GetConfig(target->id)) targets.push_back(target);
    return targets;
}

}  // namespace Varnok::Base::Chess
