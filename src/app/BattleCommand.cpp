/*
 * Builds the start record of a battle, plays it headless to its end, and can play a recorded one
 * again. MakeFirstBattle and MakeLineupBattle turn a seed into units, formations and a
 * BattleInitInfo; PlayBattle and ReplayBattle both go through Run, which sets up the shared battle
 * manager, drives the battle and collects its log and outcome. The manager is a singleton, so one
 * battle runs at a time and is cleared before the next. RunBattleCommand picks between a live
 * battle and a replay file and prints the lines as they come.
 */
#include "app/BattleCommand.h"

#include <cstdio>
#include <exception>
#include <string>

#include "units/Adventurer.h"
#include "battle/AutoPlayer.h"
#include "battle/BattleDriver.h"
#include "battle/BattleEventLog.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattlePlayerServices.h"
#include "battle/CellBattleField.h"
#include "battle/TriggerBuffManager.h"
#include "units/UnitGeneration.h"
#include "config/BuildingConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/EnemyPoolConfig.h"
#include "config/ProfessionConfig.h"
#include "config/GameConsts.h"
#include "world/MainGame.h"
#include "core/Random.h"
#include "platform/base/DateTime.h"
#include "platform/base/Files.h"

#ifndef VARNOK_VERSION
// The fallback when the build defines no version. It is stamped into each recorded replay and
// printed again as its maker when that replay is played.
#define VARNOK_VERSION "0.0.0"
#endif

namespace Varnok::App {

namespace {

using Base::EBattleTeamType;

// What a new game gives (the hero, then the four starting roles of the barracks), the new
// player's chess roles, and how many enemies the first camp fields.
constexpr int32_t kFirstHero = 1003;
constexpr int32_t kStartingRoles[] = {2000, 2004, 2006, 2017};
constexpr int32_t kNewPlayerChessRoles[] = {3071, 3072, 3073, 3074, 3075};
constexpr int32_t kFirstCampEnemies = 4;

// Throws when the id has no row, so callers can use the reference without a check.
const Config::ProfessionConfig& Profession(int32_t id) {
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(id);
    if (!row) throw std::runtime_error("profession " + std::to_string(id) + " has no row");
    return *row;
}

// A new unit of the row; its guid numbered from the seed so that one seed gives one record.
Base::RoleDataPtr NewRole(int32_t professionId, int32_t level, bool hired, int32_t seed, int32_t n) {
    auto unit = Base::Utils::GetAdventurer(Profession(professionId), level, 1, hired);
    char guid[33];
    // Eight, eight and sixteen hex digits make 32 characters, and the array's 33rd holds the
    // terminator. Seed 7 with n 0 gives 00000007000000f10000000000000000. Within one seed the
    // guids differ only by n, so two units of a battle must not share a number.
    std::snprintf(guid, sizeof guid, "%08x%08x%016x", static_cast<uint32_t>(seed), 0xf1u, static_cast<uint32_t>(n));
    unit->guid = guid;
    return std::make_shared<Base::SerializableRoleData>(*unit);
}

// Fighters whose first card strikes in melee stand in front.
bool FightsInFront(int32_t professionId) {
    const auto& row = Profession(professionId);
    int32_t cardId = row.DefaultAttackCard;
    // A default attack card of 0 means none is set, and the first base card decides instead. If no
    // card row is found either way, the fighter counts as melee and goes in front.
    if (cardId == 0 && !row.BaseCards.empty()) cardId = row.BaseCards.front();
    const auto* card = Config::GetConfig<Config::CardConfig>(cardId);
    return !card || card->skillTargetStrategy == Base::ESkillTargetStrategy::Melee;
}

// Front slots 0-2 for melee fighters, back slots 3-5 for the others, spilling over when full.
std::vector<Base::EmbattlePtr> Formation(const std::vector<Base::RoleDataPtr>& roles) {
    std::vector<Base::EmbattlePtr> slots;
    bool used[6] = {};
    // Takes the first free slot from from up to, but not including, to, and marks it used; -1 when
    // all of them are taken.
    auto take = [&](int32_t from, int32_t to) {
        for (int32_t i = from; i < to; ++i)
            if (!used[i]) {
                used[i] = true;
                return i;
            }
        return -1;
    };
    for (const auto& role : roles) {
        const bool front = FightsInFront(role->profession);
        int32_t slot = front ? take(0, 3) : take(3, 6);
        // The preferred row is full, so any free slot will do. Four melee fighters get 0, 1, 2 and
        // then 3; a ranged one after them gets 4. Placement depends on the order of the roles, and
        // once all six slots are used the remaining roles are left out.
        if (slot < 0) slot = take(0, 6);
        if (slot < 0) break;
        slots.push_back(std::make_shared<Base::EmbattleData>(slot, role));
    }
    return slots;
}

// The new player as the battle sees it: the ship and the chess roles; a new game has no guild
// members (its roles are in the formation), no strategy cards and the assistant 1104.
class NewPlayer : public Base::IBattlePlayerServices {
public:
    // The ship is number 99 and the five chess roles are 100 to 104, clear of the fighters, which
    // the battle makers count from 0. MakeFirstBattle reaches 8 at most: five of ours and up to
    // four enemies.
    explicit NewPlayer(int32_t seed) {
        ship = Base::Utils::GetAdventurerFromData(*NewRole(Base::GameConsts::ShipId, 1, true, seed, 99));
        int32_t n = 100;
        for (int32_t id : kNewPlayerChessRoles) chessRoles.push_back(NewRole(id, 1, true, seed, n++));
    }
    std::shared_ptr<Base::Adventurer> ShipUnit() const override { return ship; }
    std::vector<Base::RoleDataPtr> ChessRoles() const override { return chessRoles; }

    std::shared_ptr<Base::Adventurer> ship;
    std::vector<Base::RoleDataPtr> chessRoles;
};

// The battle manager set for one battle at the start record, and put back afterwards.
class BattleScope {
public:
    // The flags and settings go in before Init, and the battlefield is fetched only afterwards,
    // since it belongs to the battle just set up. The field is kept here for the driver and the
    // log.
    BattleScope(const Base::BattleInitInfoPtr& info, bool replaying) {
        auto& manager = Base::BattleFieldManager::Instance();
        manager.isPlayerTeam = true;
        manager.isHQBattle = false;
        manager.isReplaying = replaying;
        manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(info), replaying);
        manager.Init();
        field = manager.GetBattleField();
    }
    // Runs on a normal end and also when the battle throws, so the replay flag, the battlefield
    // and the trigger buffs do not carry over into the next battle.
    ~BattleScope() {
        auto& manager = Base::BattleFieldManager::Instance();
        manager.isReplaying = false;
        manager.ClearBattleField();
        Base::TriggerBuffManager::Instance().Clean();
    }
    std::shared_ptr<Base::CellBattleField> field;
};

// The one path for live battles and replays. A live battle gets the automatic player as input and
// yields a replay; a replay is fed the recorded operations instead and leaves run.replay null.
BattleRun Run(const Base::BattleInitInfoPtr& info, bool replaying, std::vector<Base::BattleDriver::OperationPtr> ops,
              const std::function<void(const std::string&)>& sink) {
    // Declared first so that it is destroyed last: the log and the driver, which hold the field,
    // are gone before the manager is cleared.
    BattleScope scope(info, replaying);
    BattleRun run;
    Base::BattleEventLog log(scope.field);
    // Set before the driver starts, so that the sink is in place for the first line.
    log.sink = sink;
    Base::BattleDriver driver(scope.field, replaying, std::move(ops));
    if (!replaying) driver.playerInput = Base::AutoPlayer();
    driver.Start(Base::BattleFieldManager::Instance().settings);
    run.ended = driver.RunToEnd();
    run.winner = driver.Winner();
    // The round is read, and the outcome added, while the field still exists. AddOutcome comes
    // before TakeLines so that the result is part of the returned log.
    run.turns = scope.field->round;
    log.AddOutcome(run.ended, run.winner, run.turns);
    run.log = log.TakeLines();
    if (!replaying) run.replay = driver.MakeReplay(VARNOK_VERSION);
    return run;
}

}  // namespace

Base::BattleInitInfoPtr MakeFirstBattle(int32_t seed) {
    // The restart must come before the first unit is made, so that whatever unit creation draws
    // from the shared generator depends on the seed alone.
    Base::Utils::RandomTool::Reseed(seed);
    const auto* buildingRow = Config::GetConfig<Config::BuildingConfig>(kFirstBattleBuilding);
    if (!buildingRow) throw std::runtime_error("building " + std::to_string(kFirstBattleBuilding) + " has no row");

    std::vector<Base::RoleDataPtr> ours;
    int32_t n = 0;
    ours.push_back(NewRole(kFirstHero, 1, true, seed, n++));
    for (int32_t id : kStartingRoles) ours.push_back(NewRole(id, 1, true, seed, n++));

    // The camp's enemies, drawn from its pools in turn.
    Base::Utils::SyncRandom draws(seed);
    std::vector<Base::RoleDataPtr> theirs;
    for (int32_t i = 0; i < kFirstCampEnemies && !buildingRow->enemyPoolLst.empty(); ++i) {
        // The pools are used in rotation: with three of them the four enemies come from pools 0,
        // 1, 2 and 0 again. A pool that is missing or empty uses up its turn, so the camp then
        // fields fewer enemies. A building without pools fields none.
        const auto& entry = buildingRow->enemyPoolLst[static_cast<std::size_t>(i) % buildingRow->enemyPoolLst.size()];
        const auto* pool = Config::GetConfig<Config::EnemyPoolConfig>(entry.poolId);
        if (!pool || pool->enemyLst.empty()) continue;
        std::vector<int32_t> ids;
        std::vector<float> rates;
        for (const auto& e : pool->enemyLst) {
            // The two lists run in parallel: the rate at an index is the weight of the id at the
            // same index.
            ids.push_back(e.configId);
            rates.push_back(e.rate);
        }
        theirs.push_back(NewRole(draws.GetRoundTableRandom(ids, rates), 1, false, seed, n++));
    }

    auto building = std::make_shared<Base::BattleBuilding>(kFirstBattleBuilding);
    building->embattleConfigs = Formation(theirs);

    // The start record captures the new player, whatever player is registered.
    auto info = std::make_shared<Base::BattleInitInfo>(building, NewPlayer(seed));
    info->seed = seed;
    info->SetActor(EBattleTeamType::Attacker, Formation(ours));
    // The defenders' side is given the very formation the building carries, so the two agree.
    info->SetActor(EBattleTeamType::Defender, building->embattleConfigs);
    return info;
}

Base::BattleInitInfoPtr MakeLineupBattle(int32_t seed, const std::vector<LineupRole>& ours,
                                         const std::vector<LineupRole>& theirs) {
    Base::Utils::RandomTool::Reseed(seed);
    // One counter serves both sides, so no guid repeats between them. With three of ours and two
    // of theirs the numbers are 0 to 2 and 3 to 4.
    int32_t n = 0;
    auto roles = [&](const std::vector<LineupRole>& lineup, bool hired) {
        std::vector<Base::RoleDataPtr> out;
        for (const auto& pick : lineup) out.push_back(NewRole(pick.professionId, pick.level, hired, seed, n++));
        return out;
    };
    // Attackers are made before defenders. Swapping the two lines would change the guids, and with
    // them the record a seed gives.
    const auto attackers = roles(ours, true);
    const auto defenders = roles(theirs, false);

    auto building = std::make_shared<Base::BattleBuilding>(kFirstBattleBuilding);
    building->embattleConfigs = Formation(defenders);
    auto info = std::make_shared<Base::BattleInitInfo>(building, NewPlayer(seed));
    info->seed = seed;
    info->SetActor(EBattleTeamType::Attacker, Formation(attackers));
    info->SetActor(EBattleTeamType::Defender, building->embattleConfigs);
    return info;
}

BattleRun PlayBattle(const Base::BattleInitInfoPtr& info, const std::function<void(const std::string&)>& sink) {
    return Run(info, false, {}, sink);
}

BattleRun ReplayBattle(const Base::BattleReplayInfo& replay, const std::function<void(const std::string&)>& sink) {
    std::vector<Base::BattleDriver::OperationPtr> ops;
    for (const auto& op : replay.operations)
        if (op) ops.push_back(std::make_shared<Base::PlayerOperation>(*op));
    return Run(replay.initInfo, true, std::move(ops), sink);
}

// Three things can turn a file down, each with its own message: it cannot be read, it does not
// parse, or CheckReplay gives a reason. An empty reason means it can be played.
std::shared_ptr<Base::BattleReplayInfo> LoadReplayFile(const std::string& file, std::FILE* err) {
    const auto text = Common::ReadFileText(file);
    if (!text) {
        std::fprintf(err, "varnok: %s: cannot be read\n", file.c_str());
        return nullptr;
    }
    std::shared_ptr<Base::BattleReplayInfo> replay;
    try {
        replay = Base::BattleReplayInfo::FromJson(*text);
    } catch (const std::exception& e) {
        std::fprintf(err, "varnok: %s: not a battle replay: %s\n", file.c_str(), e.what());
        return nullptr;
    }
    if (const std::string why = CheckReplay(*replay); !why.empty()) {
        std::fprintf(err, "varnok: %s: cannot be played: %s\n", file.c_str(), why.c_str());
        return nullptr;
    }
    return replay;
}

int RunBattleCommand(const BattleCommandOptions& options, std::FILE* out, std::FILE* err) {
    // Comes first, since both branches below work on the game's data.
    Base::MainGame::InitGame();
    auto print = [out](const std::string& line) { std::fprintf(out, "%s\n", line.c_str()); };

    // A replay file takes precedence: the seed then comes from its record, and the seed and record
    // file options are not used.
    if (!options.replayFile.empty()) {
        const std::string& file = options.replayFile;
        const auto replay = LoadReplayFile(file, err);
        if (!replay) return 1;
        std::fprintf(out, "replay of %s (seed %d, made by %s)\n", file.c_str(), replay->initInfo->seed,
                     replay->version.c_str());
        const BattleRun run = ReplayBattle(*replay, print);
        // The recorded operations can run out before a winner is decided. That counts as a
        // failure, although the lines played so far have been printed.
        if (!run.ended) {
            std::fprintf(err, "varnok: %s: the record ends before the battle does\n", file.c_str());
            return 1;
        }
        return 0;
    }

    // Without a given seed the low 32 bits of the clock's ticks are used, so the number may be
    // negative. It is printed before the battle, so the same battle can be asked for again with
    // that seed.
    const int32_t seed = options.seed ? *options.seed
                                       : static_cast<int32_t>(static_cast<uint32_t>(
                                             static_cast<uint64_t>(Common::DateTime::Now().ticks)));
    std::fprintf(out, "battle at building %d, seed %d\n", kFirstBattleBuilding, seed);
    const BattleRun run = PlayBattle(MakeFirstBattle(seed), print);
    if (!options.recordFile.empty()) {
        // A live battle always fills run.replay, so it can be used here unchecked. The file is
        // written even when the battle did not end; only the exit status tells the two apart.
        Common::WriteFileAtomic(options.recordFile, run.replay->ToJson());
        std::fprintf(out, "replay written to %s\n", options.recordFile.c_str());
    }
    return run.ended ? 0 : 1;
}

}  // namespace Varnok::App
