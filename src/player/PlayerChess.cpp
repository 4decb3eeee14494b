// The chess mode's targets and the result of a chess battle: a win pays the target's reward and
// costs its stamina, a loss costs twice that and keeps the target.
#include <algorithm>
#include <stdexcept>

#include "config/ChessBattleMissionConfig.h"
#include "player/PlayerData.h"

namespace Varnok::Base {

const Config::ChessBattleMissionConfig& ChessTarget::GetConfig() const {
    const auto* row = Config::ConfigManager<Config::ChessBattleMissionConfig>::Instance().GetConfig(id);
    if (!row) throw std::invalid_argument("chess: no mission row " + std::to_string(id));
    return *row;
}

int32_t ChessTarget::GetCost() const { return std::max(0, GetConfig().costOverride); }

const std::string& ChessTarget::GetName() const { return GetConfig().Name; }

// A beaten fixed target goes too, so the next look at the targets offers a new one.
void ChessData::RemoveTarget(const std::shared_ptr<ChessTarget>& target) {
    std::erase(chessTargetLst, target);
    if (target && target == fixedTarget) fixedTarget.reset();
}

bool ChessData::CoversCost(const ChessTarget& target) const { return hpRate > 0 && hpRate >= target.GetCost(); }

void PlayerData::ApplyChessResult(const std::shared_ptr<ChessTarget>& target, bool win) {
    int32_t cost = target->GetCost();
    if (win) {
        if (target->building && target->building->normalReward) AddGlobalReward(target->building->normalReward);
        chessData->HPRateChange(-cost);
        chessData->RemoveTarget(target);
    } else {
        chessData->HPRateChange(-2 * cost);
    }
}

}  // namespace Varnok::Base
