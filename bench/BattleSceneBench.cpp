// What one frame of the battle scene costs while a battle plays: six units a side (the sturdy
// line-up of the battle benchmark) with their views, HUDs, hands and chains, the automatic player
// choosing, on the headless backend. A battle that ends is replaced by the next seed's, outside
// the timing.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/BattleCommand.h"
#include "battle/BattleFieldManager.h"
#include "client/ClientClasses.h"
#include "client/ClientCore.h"
#include "client/battle/CellBattleFieldClient.h"
#include "platform/base/Paths.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/headless/HeadlessBackend.h"
#include "world/MainGame.h"

namespace {

using namespace Varnok;

const std::vector<App::LineupRole> kSturdyLineup = {{2502, 15}, {2502, 15}, {3073, 15},
                                                    {3073, 15}, {2017, 15}, {2020, 15}};

// Hands the next battle to the scene: the settings, then the scene change.
void StartBattle(int32_t seed) {
    auto& manager = Base::BattleFieldManager::Instance();
    manager.isPlayerTeam = true;
    manager.isHQBattle = false;
    manager.isReplaying = false;
    manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(
                            App::MakeLineupBattle(seed, kSturdyLineup, kSturdyLineup)),
                        false);
    Base::MainGame::isTestBattle = true;
    Client::ClientCore::Instance().ChangeSceneAsync(Client::ClientCore::kBattleScene);
}

bool Playing() {
    auto* client = Client::CellBattleFieldClient::TryInstance();
    return client && client->Driver() && !client->Driver()->Ended();
}

void BattleSceneFrame(benchmark::State& state) {
    Common::SetAssetsPath(VARNOK_SOURCE_ASSETS);
    auto backend = std::make_unique<Engine::HeadlessBackend>(Engine::Vec2{1280, 720}, 1.0 / 60, false);
    backend->recordDrawing = false;
    Engine::Engine engine(std::move(backend));
    engine.assets().SetRoot(VARNOK_SOURCE_ASSETS);
    Base::MainGame::InitGame();
    Client::RegisterClientClasses();
    Client::RegisterClientScenes(engine.scenes());
    Client::CellBattleFieldClient::SceneOptions().autoPlayer = true;
    engine.scenes().LoadSceneAsync(Client::kBootScene, Engine::LoadMode::Single);
    engine.RunFrames(12);
    int32_t seed = 1;
    int64_t frames = 0;
    auto next = [&] {
        StartBattle(seed++);
        for (int i = 0; i < 600 && !Playing(); ++i) engine.Step(1.0 / 60);
    };
    next();
    for (auto _ : state) {
        if (!Playing()) {
            state.PauseTiming();
            next();
            state.ResumeTiming();
        }
        engine.Step(1.0 / 60);
        ++frames;
    }
    Client::CellBattleFieldClient::SceneOptions() = {};
    state.counters["battles"] = static_cast<double>(seed - 1);
}
BENCHMARK(BattleSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
