// The chess mode's random targets: prepared enemy buildings with a reward, refreshed every hour.
// A target's building is a world building, so they are made here.
#pragma once

#include <memory>

#include "player/PlayerData.h"

namespace Varnok::Base::Chess {

// A target of the mission row: its building (the row's level) with its enemy formation prepared
// and the row's reward pool merged into the building's reward.
std::shared_ptr<ChessTarget> MakeTarget(const Config::ChessBattleMissionConfig& row);
// Two distinct rows drawn from the open ones (row 1 never), or every open row when there are two
// or fewer, become the targets.
void RefreshChessTargetLst(PlayerData& player);

}  // namespace Varnok::Base::Chess
