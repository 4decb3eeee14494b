// What one frame of the client costs once it runs: the headless backend at the home base (the
// top overlay and the ship screen open, stand-ins for now), with a message box and a hint over it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "client/ClientClasses.h"
#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "platform/base/Paths.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"
#include "platform/engine/headless/HeadlessBackend.h"

namespace {

using namespace Varnok;

void HomeBaseFrame(benchmark::State& state) {
    Common::SetAssetsPath(VARNOK_SOURCE_ASSETS);
    auto backend = std::make_unique<Engine::HeadlessBackend>(Engine::Vec2{1280, 720}, 1.0 / 60, false);
    backend->recordDrawing = false;
    Engine::Engine engine(std::move(backend));
    engine.assets().SetRoot(VARNOK_SOURCE_ASSETS);
    Client::RegisterClientClasses();
    Client::RegisterClientScenes(engine.scenes());
    engine.scenes().LoadSceneAsync(Client::kBootScene, Engine::LoadMode::Single);
    engine.RunFrames(12);
    Client::ClientInitiator::Instance().StartRider(false);
    engine.RunFrames(14);
    Client::GameHelper::ShowMessageBox("公会成员已满，请先遣散一名成员。");
    const std::string shown = Engine::DumpVisibleTree(engine);
    state.counters["elements"] = static_cast<double>(std::count(shown.begin(), shown.end(), '\n'));
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(HomeBaseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
