/*
 * Plays one battle, new or replayed, in the engine's battle scene and turns its end into an exit
 * status. RunWindowBattle builds the engine and hands control to its loop; from then on
 * WindowBattle moves by callbacks. The first load of the start-up scene posts Start, which fills
 * BattleFieldManager and the client's scene options and changes to the battle scene. onFieldReady
 * then yields the driver, BattleEnd marks the battle as ended and may record it, and the next load
 * of the start-up scene can quit the program.
 */
#include "app/WindowBattle.h"

#include <optional>
#include <string>

#include "app/ChooseBackend.h"
#include "app/Services.h"
#include "battle/BattleFieldManager.h"
#include "battle/CellBattleField.h"
#include "client/ClientClasses.h"
#include "client/ClientCore.h"
#include "client/UIManager.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/battle/CellBattleUIPanel.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/base/DateTime.h"
#include "platform/base/Files.h"
#include "platform/engine/Engine.h"
#include "world/MainGame.h"

#ifndef VARNOK_VERSION
#define VARNOK_VERSION "0.0.0"
#endif

namespace Varnok::App {

namespace {

// How long the automatic player looks at the result before confirming it.
constexpr double kResultViewSeconds = 1.5;

class WindowBattle {
public:
    WindowBattle(const WindowBattleOptions& options, std::FILE* out, std::FILE* err, Engine::Engine& engine)
        : _options(options), _out(out), _err(err), _engine(engine) {}

    // The hooks dropped here hold this object's address; one left behind would call into a
    // destroyed battle.
    ~WindowBattle() {
        Client::CellBattleFieldClient::onFieldReady = nullptr;
        Client::CellBattleFieldClient::SceneOptions() = {};
        Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::BattleEnd);
        _engine.scheduler().CancelOwner(this);
    }

    // Set before the scene loads; the title's scene is where the battle starts from and returns to.
    void Prepare(std::shared_ptr<Base::BattleReplayInfo> replay) {
        _replay = std::move(replay);
        _engine.scenes().sceneLoaded.AddListener([this](Engine::Scene* scene, Engine::LoadMode) {
            if (!scene || scene->name() != Client::ClientCore::kStartUpScene) return;
            if (!_started) {
                _started = true;
                // Start asks for a scene change itself, so it is posted instead of being run
                // inside this load's own callback.
                _engine.Post([this] { Start(); });
            } else if (_options.quitAtEnd) {
                _engine.Quit(Status());
            }
        });
    }

    // Success means that BattleEnd arrived, not that the player won; a window closed in mid-battle
    // gives 1.
    int Status() const { return _ended ? 0 : 1; }

private:
    void Print(const std::string& line) { std::fprintf(_out, "%s\n", line.c_str()); std::fflush(_out); }

    void Start() {
        auto& manager = Base::BattleFieldManager::Instance();
        manager.isPlayerTeam = true;
        manager.isHQBattle = false;
        Base::BattleInitInfoPtr info;
        if (_replay) {
            std::fprintf(_out, "replay of %s (seed %d, made by %s)\n", _options.battle.replayFile.c_str(),
                         _replay->initInfo->seed, _replay->version.c_str());
            manager.isReplaying = true;
            manager.replayInfo = _replay;
            manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(_replay->initInfo), true);
        } else {
            // Without a given seed the clock's low 32 bits serve: a tick count of 0x100000005
            // gives 5. The seed can come out negative, and it is printed so that the battle can be
            // started again with it.
            const int32_t seed = _options.battle.seed
                                     ? *_options.battle.seed
                                     : static_cast<int32_t>(static_cast<uint32_t>(
                                           static_cast<uint64_t>(Common::DateTime::Now().ticks)));
            std::fprintf(_out, "battle at building %d, seed %d (in the window)\n", kFirstBattleBuilding, seed);
            info = MakeFirstBattle(seed);
            manager.isReplaying = false;
            manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(info), false);
        }
        // The scene change between here and the battle draws from the shared generator (the
        // loading screen's tip): the battle starts from the state the start record left, as the
        // headless command's does.
        _random = Base::Utils::RandomTool::Shared();
        auto& scene = Client::CellBattleFieldClient::SceneOptions();
        scene.autoPlayer = _options.autoPlay;
        scene.logSink = [this](const std::string& line) { Print(line); };
        // Puts back the generator state saved above, after the scene change has drawn from it, and
        // picks up the driver that the recording needs.
        Client::CellBattleFieldClient::onFieldReady = [this](Client::CellBattleFieldClient& client) {
            if (_random) Base::Utils::RandomTool::Shared() = *_random;
            _driver = client.Driver();
        };
        Base::MsgManager::Instance().AddListener(
            this, Base::EEvent::BattleEnd, [this](const Base::MsgParam& p) { OnBattleEnd(p); }, -1, false);
        // A battle with no game mode behind it: back to the title win or lose.
        Base::MainGame::isTestBattle = true;
        Client::ClientCore::Instance().ChangeSceneAsync(Client::ClientCore::kBattleScene);
    }

    void OnBattleEnd(const Base::MsgParam&) {
        // The end counts once; a second event would write the record and schedule the confirmation
        // again.
        if (_ended) return;
        _ended = true;
        // The battle's log prints its outcome line on this event too; the record follows it.
        if (!_replay && !_options.battle.recordFile.empty() && _driver) {
            // The replay is made while the driver is at hand; only the writing waits for the
            // posted call.
            auto replay = _driver->MakeReplay(VARNOK_VERSION);
            _engine.Post([this, replay] {
                Common::WriteFileAtomic(_options.battle.recordFile, replay->ToJson());
                Print("replay written to " + _options.battle.recordFile);
            });
        }
        if (_options.autoPlay) {
            // The delay is owned by this object so that the destructor can cancel it. The panel is
            // looked up when the time is over, and may be gone by then.
            _engine.scheduler().AfterUnscaled(this, kResultViewSeconds, [] {
                auto* panel = Client::UIManager::Instance().GetCachedPanel<Client::CellBattleUIPanel>(
                    Client::UIPanelType::CellBattleUIPanel);
                if (panel) panel->HandleOnClickResult();
            });
        }
    }

    WindowBattleOptions _options;
    std::FILE* _out;
    std::FILE* _err;
    Engine::Engine& _engine;
    std::shared_ptr<Base::BattleReplayInfo> _replay;
    std::optional<Base::SubtractiveRandom> _random;
    // Not owned, and null until the field is ready; a battle that ends before that is not
    // recorded.
    Base::BattleDriver* _driver = nullptr;
    bool _started = false;
    bool _ended = false;
};

}  // namespace

int RunWindowBattle(const WindowBattleOptions& options, std::FILE* out, std::FILE* err,
                    std::unique_ptr<Engine::IBackend> backend) {
    Base::MainGame::InitGame();
    std::shared_ptr<Base::BattleReplayInfo> replay;
    if (!options.battle.replayFile.empty()) {
        // Read before a backend is chosen, so a file that does not load ends the command without
        // opening a window.
        replay = LoadReplayFile(options.battle.replayFile, err);
        if (!replay) return 1;
    }
    if (!backend) {
        std::string note;
        backend = ChooseBackend(BackendChoice{}, &note);
        // Only a backend chosen here falls back to the headless command; one passed in by the
        // caller is used whatever its name.
        if (backend->Name() == "headless") {
            if (!note.empty()) std::fprintf(err, "varnok: %s\n", note.c_str());
            return RunBattleCommand(options.battle, out, err);
        }
    }
    Engine::Engine engine(std::move(backend));
    RegisterClientServices();
    Client::RegisterClientClasses();
    Client::RegisterClientScenes(engine.scenes());
    // Declared after the engine so that it is destroyed first: its destructor still needs the
    // engine's scheduler.
    WindowBattle battle(options, out, err, engine);
    battle.Prepare(std::move(replay));
    engine.scenes().LoadSceneAsync(Client::kBootScene, Engine::LoadMode::Single);
    const int code = engine.Run();
    // An engine code other than 0 wins; otherwise the battle's own status decides.
    return code != 0 ? code : battle.Status();
}

}  // namespace Varnok::App
