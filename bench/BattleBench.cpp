// Whole card battles of the shipped data: the first camp against a new player's formation, and a
// long six against six, each played by the automatic player against the enemy's AI (a new seed
// each time) and played again from a record; and one card check of the kind the battle screen
// makes while the player chooses.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/BattleCommand.h"
#include "battle/AutoPlayer.h"
#include "battle/BattleDriver.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleHero.h"
#include "battle/CellBattleField.h"
#include "battle/TriggerBuffManager.h"
#include "core/DebugInfo.h"
#include "world/MainGame.h"
#include "platform/base/Paths.h"

namespace {

using namespace Varnok;

void PlayBattles(benchmark::State& state) {
    int32_t seed = 1;
    int64_t turns = 0;
    for (auto _ : state) {
        // The start record is MakeStartRecord's to measure.
        state.PauseTiming();
        const auto info = App::MakeFirstBattle(seed++);
        state.ResumeTiming();
        const App::BattleRun run = App::PlayBattle(info);
        turns += run.turns;
        benchmark::DoNotOptimize(run.winner);
    }
    state.counters["battles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["turns/battle"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
}

// Only the start record: what setting a battle up costs of the whole.
void MakeStartRecords(benchmark::State& state) {
    int32_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(App::MakeFirstBattle(seed++));
}

void ReplayBattles(benchmark::State& state) {
    const auto replay = App::PlayBattle(App::MakeFirstBattle(7)).replay;
    for (auto _ : state) benchmark::DoNotOptimize(App::ReplayBattle(*replay).winner);
    state.counters["battles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Six against six, the same line-up on both sides: shield guards and healers at level 15 wear
// each other down over about twenty rounds (17 to 30 over the first forty seeds).
const std::vector<App::LineupRole> kSturdyLineup = {{2502, 15}, {2502, 15}, {3073, 15},
                                                    {3073, 15}, {2017, 15}, {2020, 15}};

Base::BattleInitInfoPtr SixOnSix(int32_t seed) { return App::MakeLineupBattle(seed, kSturdyLineup, kSturdyLineup); }

void PlayLongBattles(benchmark::State& state) {
    int32_t seed = 1;
    int64_t rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto info = SixOnSix(seed++);
        state.ResumeTiming();
        const App::BattleRun run = App::PlayBattle(info);
        rounds += run.turns;
        benchmark::DoNotOptimize(run.winner);
    }
    state.counters["battles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rounds/battle"] = static_cast<double>(rounds) / static_cast<double>(state.iterations());
}

void ReplayLongBattles(benchmark::State& state) {
    const auto played = App::PlayBattle(SixOnSix(7));
    for (auto _ : state) benchmark::DoNotOptimize(App::ReplayBattle(*played.replay).winner);
    state.counters["battles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rounds/battle"] = static_cast<double>(played.turns);
}

// One CanUseCard check, on a copy of the generator, of the hero's first card at the first turn.
void CheckCard(benchmark::State& state) {
    auto& manager = Base::BattleFieldManager::Instance();
    manager.isReplaying = false;
    manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(App::MakeFirstBattle(3)), false);
    manager.Init();
    auto field = manager.GetBattleField();
    Base::BattleDriver driver(field, false);
    driver.Start(manager.settings);
    while (!driver.AwaitsPlayer() && driver.Ticks() < 1000) driver.Tick();
    auto hero = field->attacker->battleGroups.front();
    for (auto _ : state) benchmark::DoNotOptimize(field->CheckCard(hero, 0, false, nullptr));
    manager.ClearBattleField();
    Base::TriggerBuffManager::Instance().Clean();
}

}  // namespace

int main(int argc, char** argv) {
    Base::DebugInfo::DebugFlag = false;
    const auto dataDir = std::filesystem::temp_directory_path() / "varnok-battle-bench";
    std::filesystem::create_directories(dataDir);
    Common::SetPersistentDataPath(dataDir);
    Base::MainGame::InitGame();
    benchmark::RegisterBenchmark("PlayBattle", PlayBattles)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MakeStartRecord", MakeStartRecords)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReplayBattle", ReplayBattles)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlayBattle6v6", PlayLongBattles)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReplayBattle6v6", ReplayLongBattles)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CheckCard", CheckCard)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
