// What one frame of the client costs once it runs: the headless backend at the home base (the
// top overlay and the ship screen open, stand-ins for now), with a message box and a hint over it.
// And how long a start takes to reach the title screen, each frame waited counted as a 60 Hz
// display would hold it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/ClientClasses.h"
#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClient.h"
#include "client/UIManager.h"
#include "core/MsgManager.h"
#include "platform/base/Preferences.h"
#include "platform/engine/Services.h"
#include "platform/base/Paths.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"
#include "platform/engine/headless/HeadlessBackend.h"
#include "platform/engine/sdl/SdlBackend.h"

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

// From the program's start of the engine to the title screen open (the privacy text agreed at an
// earlier start): the work done plus 1/60 s for every frame the start waited through. The window
// start also loads the SDL module, starts SDL with its font and draws each frame (SDL's offscreen
// driver stands in for a display).
template <bool Window>
void StartToTitle(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "varnok-title-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    Common::SetAssetsPath(VARNOK_SOURCE_ASSETS);
    Common::SetPersistentDataPath(folder);
    Common::Preferences::Reload();
    Common::Preferences::SetInt("Privacy", 1);
    constexpr double kFrame = 1.0 / 60;
    int frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<Engine::IBackend> backend;
        if constexpr (Window) {
            std::string why;
            backend = Engine::SdlBackend::Create(Engine::SdlOptions::Offscreen(), &why);
            if (!backend) {
                state.SkipWithError(why.c_str());
                break;
            }
        } else {
            auto headless = std::make_unique<Engine::HeadlessBackend>(Engine::Vec2{1280, 720}, kFrame, false);
            headless->recordDrawing = false;
            backend = std::move(headless);
        }
        Engine::Engine engine(std::move(backend));
        engine.assets().SetRoot(VARNOK_SOURCE_ASSETS);
        Base::MsgManager::DestroyInstanceForTests();
        Client::SetNetTransport(nullptr);
        Engine::OutsideServices::Reset();
        Client::RegisterClientClasses();
        Client::RegisterClientScenes(engine.scenes());
        engine.scenes().LoadSceneAsync(Client::kBootScene, Engine::LoadMode::Single);
        frames = 0;
        while (!Client::UIManager::Instance().IsPanelOpening("StartUpPanel") && frames < 600) {
            engine.Step(kFrame);
            ++frames;
        }
        const std::chrono::duration<double> work = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(work.count() + frames * kFrame);
        Client::SetNetTransport(nullptr);
    }
    if (frames >= 600) state.SkipWithError("the title screen never opened");
    state.counters["frames"] = frames;
    fs::remove_all(folder);
}
BENCHMARK(StartToTitle<false>)->Name("StartToTitle/headless")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartToTitle<true>)->Name("StartToTitle/window")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
