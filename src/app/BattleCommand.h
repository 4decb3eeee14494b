// `varnok --headless --battle [--seed N] [--record FILE]` and `varnok --headless --replay FILE`: a
// whole card battle of the shipped data played headless (the enemy's AI against the automatic
// player), printed turn by turn, recorded, and played again from its record.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleInitInfo.h"
#include "battle/ReplayCheck.h"
#include "defs/WorldEnums.h"

namespace Varnok::App {

// The first stage's ordinary hostile building.
inline constexpr int32_t kFirstBattleBuilding = 201;

// The start record of a new player's first expedition battle: the hero and the four starting roles
// of a new game in the formation, the ship and the new player's chess roles behind the battle's
// player seam, against a formation drawn from the building's enemy pools. Everything drawn here
// comes from the seed (the shared generator is restarted from it), so a seed gives one battle.
Base::BattleInitInfoPtr MakeFirstBattle(int32_t seed);

// One fighter of a chosen line-up: a unit of the profession at that level.
struct LineupRole {
    int32_t professionId = 0;
    int32_t level = 1;
};

// A battle at the first camp between two chosen line-ups (up to six a side, placed as the first
// battle places them), the attacker's joined by the new player's ship and chess roles. As with
// MakeFirstBattle, one seed gives one record.
Base::BattleInitInfoPtr MakeLineupBattle(int32_t seed, const std::vector<LineupRole>& ours,
                                         const std::vector<LineupRole>& theirs);

struct BattleRun {
    bool ended = false;  // BattleEnd was raised
    Base::EBattleTeamType winner = Base::EBattleTeamType::Defender;
    int32_t turns = 0;  // half-turns played
    std::vector<std::string> log;
    std::shared_ptr<Base::BattleReplayInfo> replay;  // the record of a live battle
};

// A live battle of the start record: the enemy's AI against the automatic player. Each log line
// also goes to sink when given.
BattleRun PlayBattle(const Base::BattleInitInfoPtr& info, const std::function<void(const std::string&)>& sink = {});
// The recorded battle played again from its record.
BattleRun ReplayBattle(const Base::BattleReplayInfo& replay,
                       const std::function<void(const std::string&)>& sink = {});

// Why a replay cannot be played (the battle's own check, which every way of watching one shares).
using Base::CheckReplay;

// The replay in the file, read and checked; none (the reason written to err) when it cannot be played.
std::shared_ptr<Base::BattleReplayInfo> LoadReplayFile(const std::string& file, std::FILE* err);

struct BattleCommandOptions {
    std::optional<int32_t> seed;
    std::string recordFile;
    std::string replayFile;  // set: play this replay instead
};

// Runs the command, printing to out (errors to err); the process's exit status.
int RunBattleCommand(const BattleCommandOptions& options, std::FILE* out, std::FILE* err);

}  // namespace Varnok::App
