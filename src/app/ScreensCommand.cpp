#include "app/ScreensCommand.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/BattleCommand.h"
#include "app/ChooseBackend.h"
#include "battle/BattleDriver.h"
#include "battle/BattleFieldManager.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/battle/CellBattleUIPanel.h"
#include "client/screens/battle/HandCardItems.h"
#include "client/screens/expedition/StoryPanel.h"
#include "client/ClientClasses.h"
#include "client/GameHelper.h"
#include "app/Services.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "config/GameConsts.h"
#include "core/MsgManager.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::App {
namespace {

namespace fs = std::filesystem;
using Client::ScreenDesc;
using Client::ScreenRegistry;

bool HasTemplate(const std::string& name) {
    return fs::exists(Common::AssetsPath() / (Client::PanelTemplatePath(name) + ".json"));
}

// A data folder of its own while the pictures are taken, so the player's save is never touched.
class ScratchData {
public:
    ScratchData() {
        previous_ = Common::PersistentDataPath();
        path_ = fs::temp_directory_path() / ("varnok-shots-" + std::to_string(::getpid()));
        fs::create_directories(path_);
        Common::SetPersistentDataPath(path_);
    }
    ~ScratchData() {
        Common::SetPersistentDataPath(previous_);
        std::error_code ec;
        fs::remove_all(path_, ec);
    }

private:
    fs::path path_, previous_;
};

constexpr double kFrame = 1.0 / 60;

// The battle screen is only itself over a battle: the first camp's battle of seed 1 in the battle
// scene, at the player's first turn with the first unit's hand shown. None when it never gets there.
Client::UIPanel* OpenOverABattle(Engine::Engine& engine) {
    auto& manager = Base::BattleFieldManager::Instance();
    manager.isPlayerTeam = true;
    manager.isHQBattle = false;
    manager.isReplaying = false;
    manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(MakeFirstBattle(1)), false);
    Base::MainGame::isTestBattle = true;
    // The client core, which a battle's hints and screens reach, loads the title's scene when it
    // wakes: it wakes first, and the battle replaces that scene.
    Client::ClientCore::Instance();
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    Client::UIManager::Instance().ClearCanvas();
    engine.scenes().LoadSceneAsync(Client::ClientCore::kBattleScene, Engine::LoadMode::Single);
    auto* screen = static_cast<Client::CellBattleUIPanel*>(nullptr);
    for (int i = 0; i < 3600; ++i) {
        engine.Step(kFrame);
        auto* client = Client::CellBattleFieldClient::TryInstance();
        screen = Client::UIManager::Instance().GetCachedPanel<Client::CellBattleUIPanel>(Client::UIPanelType::CellBattleUIPanel);
        if (client && client->Driver() && client->Driver()->AwaitsPlayer() && screen) break;
        screen = nullptr;
    }
    if (!screen) return nullptr;
    const auto rows = screen->ShownActorRoots();
    if (!rows.empty() && rows.front()->actor) screen->FocusActor(rows.front()->actor);
    // The opening hint fades first.
    for (int i = 0; i < 180; ++i) engine.Step(kFrame);
    return screen;
}

// The ship hub is only itself over the home base: the home-base scene on the new game, as a player
// sees it once the leader is made (role creation and the screens not built yet put aside).
Client::UIPanel* OpenOverTheHomeBase(Engine::Engine& engine) {
    // A fresh new game: the pictures before it (the title's among them) leave theirs changed.
    Base::StartNewGame();
    if (Base::MainGame::playerData) Base::MainGame::playerData->portraitIndex = 0;
    Client::ClientCore::Instance();
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    Client::UIManager::Instance().ClearCanvas();
    engine.scenes().LoadSceneAsync(Client::ClientCore::kRiderScene, Engine::LoadMode::Single);
    Client::UIPanel* screen = nullptr;
    for (int i = 0; i < 120 && !screen; ++i) {
        engine.Step(kFrame);
        screen = Client::UIManager::Instance().GetCachedPanel(Client::UIPanelType::ShipPanel);
    }
    for (auto type : {Client::UIPanelType::TopPanel, Client::UIPanelType::CreateRolePanel})
        if (!ScreenRegistry::Find(std::string(Client::PanelName(type)))) Client::UIManager::Instance().ClosePanel(std::string(Client::PanelName(type)));
    // The new game's first town story plays over the hub; the story player has its own picture.
    auto& ui = Client::UIManager::Instance();
    if (ui.IsPanelOpening(Client::UIPanelType::StoryPanel))
        if (auto* story = ui.GetCachedPanel<Client::StoryPanel>(Client::UIPanelType::StoryPanel)) {
            // Its reward is granted as in play, without the popup over the picture.
            Client::GameHelper::RedirectCommonReward([](const std::shared_ptr<Base::CommonReward>&) {});
            story->SkipButton();
            Client::GameHelper::RedirectCommonReward(nullptr);
        }
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    return screen;
}

// The landed screen is only itself over a run: the hub's new game sent to the first area with its
// free city roles, at the first visible building the party can take without a fight (else one whose
// battle it has won), its buttons shown.
Client::UIPanel* OpenOverALandedExpedition(Engine::Engine& engine) {
    if (!OpenOverTheHomeBase(engine)) return nullptr;
    auto player = Base::MainGame::playerData;
    if (!player) return nullptr;
    std::vector<std::string> soldiers;
    for (const auto& role : player->GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
    if (!Base::Expedition::StartArea(1, -1, soldiers).empty()) return nullptr;
    auto& ui = Client::UIManager::Instance();
    Client::UIPanel* screen = nullptr;
    for (int i = 0; i < 120 && !screen; ++i) {
        engine.Step(kFrame);
        if (ui.IsPanelOpening(Client::UIPanelType::LandMissionPanel)) screen = ui.GetCachedPanel(Client::UIPanelType::LandMissionPanel);
    }
    // The stage's opening story has its own picture.
    if (ui.IsPanelOpening(Client::UIPanelType::StoryPanel))
        if (auto* story = ui.GetCachedPanel<Client::StoryPanel>(Client::UIPanelType::StoryPanel)) story->SkipButton();
    auto world = Base::WorldPlayerServices().CurWorld();
    if (!screen || !world) return nullptr;
    Base::CellBuildingPtr target;
    for (const auto& b : world->buildingData.buildings)
        if (!target && b && b->id != Base::GameConsts::DeadEnd && !b->HasSoldier()) target = b;
    // Every building defended: the first one as the party finds it after winning its battle.
    if (!target)
        for (const auto& b : world->buildingData.buildings)
            if (!target && b && b->id != Base::GameConsts::DeadEnd) {
                target = b;
                Client::GameHelper::RedirectCommonReward([](const std::shared_ptr<Base::CommonReward>&) {});
                target->Occupy(Base::GameConsts::PlayerGuild);
                Client::GameHelper::RedirectCommonReward(nullptr);
            }
    if (target) {
        Client::GameHelper::RedirectCommonReward([](const std::shared_ptr<Base::CommonReward>&) {});
        Base::MsgManager::Instance().DispatchMsg(Base::EEvent::WorldMap_ClickBuilding, Base::MsgParam::Of(target->Param()));
        Client::GameHelper::RedirectCommonReward(nullptr);
    }
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    // A story the building plays on arrival is pictured elsewhere.
    if (ui.IsPanelOpening(Client::UIPanelType::StoryPanel))
        if (auto* story = ui.GetCachedPanel<Client::StoryPanel>(Client::UIPanelType::StoryPanel)) story->SkipButton();
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    return screen;
}

}  // namespace

int RunListScreensCommand(std::FILE* out) {
    Client::RegisterClientClasses();
    for (int32_t i = 0; i < Client::kUIPanelTypeCount; ++i) {
        const std::string name(Client::PanelName(static_cast<Client::UIPanelType>(i)));
        const bool built = ScreenRegistry::Find(name) && HasTemplate(name);
        std::fprintf(out, "%s %s\n", name.c_str(), built ? "built" : "stand-in");
    }
    return 0;
}

int RunShotsCommand(const ShotsOptions& options, std::FILE* out, std::FILE* err) {
    std::string why;
    auto backend = PictureBackend(options.videoDriver, &why);
    if (!backend) {
        std::fprintf(err, "varnok: no pictures here: %s\n", why.c_str());
        return 1;
    }
    std::error_code ec;
    fs::create_directories(options.dir, ec);
    ScratchData scratch;
    Engine::Engine engine(std::move(backend));
    RegisterClientServices();
    Client::RegisterClientClasses();
    Client::RegisterClientScenes(engine.scenes());
    Base::MainGame::InitGame();
    Base::StartNewGame();
    Client::UIManager::Instance();
    engine.Step(1.0 / 60);

    std::vector<const ScreenDesc*> screens;
    std::vector<std::string> failed;
    if (options.screens.empty()) {
        for (const ScreenDesc* d : ScreenRegistry::All())
            if (HasTemplate(d->name)) screens.push_back(d);
    } else {
        for (const std::string& name : options.screens) {
            const ScreenDesc* d = ScreenRegistry::Find(name);
            if (d && HasTemplate(d->name)) screens.push_back(d);
            else failed.push_back(name + " (no built screen of that name)");
        }
    }
    int errors = 0;
    auto previous = Common::SetLogHook([&](Common::LogLevel level, const std::string& message, const std::string&) {
        if (level == Common::LogLevel::Error) {
            ++errors;
            std::fprintf(err, "varnok: %s\n", message.c_str());
        }
    });
    // The hub and the battle screen last: the scene each needs stays behind it.
    std::stable_partition(screens.begin(), screens.end(),
                          [](const ScreenDesc* d) { return d->name != Client::PanelName(Client::UIPanelType::CellBattleUIPanel); });
    std::stable_partition(screens.begin(), screens.end(), [](const ScreenDesc* d) {
        return d->name != Client::PanelName(Client::UIPanelType::ShipPanel) &&
               d->name != Client::PanelName(Client::UIPanelType::LandMissionPanel) &&
               d->name != Client::PanelName(Client::UIPanelType::CellBattleUIPanel);
    });
    for (const ScreenDesc* d : screens) {
        errors = 0;
        const fs::path file = fs::path(options.dir) / (d->name + ".png");
        fs::remove(file, ec);
        bool ok = false;
        try {
            const bool battle = d->name == Client::PanelName(Client::UIPanelType::CellBattleUIPanel);
            const bool hub = d->name == Client::PanelName(Client::UIPanelType::ShipPanel);
            const bool landed = d->name == Client::PanelName(Client::UIPanelType::LandMissionPanel);
            Client::UIPanel* panel =
                battle   ? OpenOverABattle(engine)
                : hub    ? OpenOverTheHomeBase(engine)
                : landed ? OpenOverALandedExpedition(engine)
                       : Client::UIManager::Instance().OpenPanel(d->name, std::any(d->preview ? d->preview() : Client::PanelArgs{}), false);
            for (int i = 0; i < 6; ++i) engine.Step(1.0 / 60);
            engine.backend().RequestScreenshot(file);
            engine.Step(1.0 / 60);
            ok = panel && engine.backend().lastScreenshotOk() && fs::exists(file);
        } catch (const std::exception& e) {
            std::fprintf(err, "varnok: %s: %s\n", d->name.c_str(), e.what());
        }
        Client::UIManager::Instance().ClearCanvas();
        engine.Step(1.0 / 60);
        if (ok && errors == 0) std::fprintf(out, "%s\n", file.string().c_str());
        else failed.push_back(d->name);
    }
    Common::SetLogHook(previous);
    Base::MainGame::playerData.reset();
    for (const std::string& f : failed) std::fprintf(err, "varnok: no picture of %s\n", f.c_str());
    return failed.empty() ? 0 : 1;
}

}  // namespace Varnok::App
