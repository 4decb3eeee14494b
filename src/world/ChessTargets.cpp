#include "world/ChessTargets.h"

#include "config/ChessBattleMissionConfig.h"
#include "core/Random.h"
#include "units/RewardDrop.h"
#include "world/CellBuilding.h"
#include "world/WorldManager.h"

namespace Varnok::Base::Chess {

std::shared_ptr<ChessTarget> MakeTarget(const Config::ChessBattleMissionConfig& row) {
    auto target = std::make_shared<ChessTarget>();
    target->id = row.ID;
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

void RefreshChessTargetLst(PlayerData& player) {
    auto& targets = player.chessData->chessTargetLst;
    targets.clear();
    auto rows = player.GetAllConfigLst();
    if (rows.size() > 2) rows = Utils::RandomTool::GetRandomListItemListNoSync(rows, 2);
    for (const auto* row : rows) targets.push_back(MakeTarget(*row));
}

}  // namespace Varnok::Base::Chess
