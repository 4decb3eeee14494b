// The chess mode's random targets: prepared enemy buildings with a reward, refreshed every hour.
// A target's building is a world building, so they are made here.
#pragma once

#include <memory>
#include <vector>

#include "player/PlayerData.h"

namespace Varnok::Base::Chess {

// A target of the mission row: its building (the row's level) with its enemy formation prepared
// and the row's reward pool merged into the building's reward.
std::shared_ptr<ChessTarget> MakeTarget(const Config::ChessBattleMissionConfig& row);
// Two distinct rows drawn from the open ones (row 1 never), or every open row when there are two
// or fewer, become the targets.
void RefreshChessTargetLst(PlayerData& player);
// The target of mission row 1, always open beside the drawn ones: made once per refresh period
// (and again once beaten), so looking at the targets draws no new formation. None without a row 1
// or chess data.
std::shared_ptr<ChessTarget> FixedTarget(PlayerData& player);
// The fixed target, then the drawn ones.
std::vector<std::shared_ptr<ChessTarget>> ShownTargets(PlayerData& player);

}  // namespace Varnok::Base::Chess
