// Whether a stored, downloaded or file replay can be played: its start record names what the
// tables hold. Every way of watching a replay asks this first.
#pragma once

#include <string>

#include "battle/BattleInitInfo.h"

namespace Varnok::Base {

// Why a battle cannot be fought from this start record (the first missing row or broken part),
// or empty when it can.
std::string CheckStartRecord(const BattleInitInfoPtr& info);
// Why a replay cannot be played (its start record's fault), or empty when it can.
std::string CheckReplay(const BattleReplayInfo& replay);

}  // namespace Varnok::Base
