/*
 * Moves the client between scenes and into and out of battles. ClientInitiator starts a game mode
 * and stores in battleEndBackEvent how a finished battle returns to it. A battle start hands its
 * settings to BattleFieldManager and then changes to the battle scene; BattleBackToWorld later
 * calls the stored return. ChangeSceneAsync loads the new scene beside the old one and passes the
 * load and the follow-up to the loading screen. The recorded scene name and handle tell
 * ChangeActiveScene what to unload.
 */
#include "client/ClientCore.h"

#include "battle/BattleFieldManager.h"
#include "battle/ReplayCheck.h"
#include "client/ClientPlayerServices.h"
#include "client/ErrorLogHook.h"
#include "client/GameHelper.h"
#include "client/StandIns.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/UIManager.h"
#include "player/PlayerRecords.h"
#include "units/Adventurer.h"
#include "core/DebugInfo.h"
#include "platform/engine/Assets.h"
#include "world/MainGame.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

}  // namespace

// ---- ClientCore ----

void ClientCore::Awake() {
    // Read before the base Awake, and checked again after it: only a component that found no
    // instance and then became the instance loads StartUp. A duplicate core must not, since a
    // single-mode load would replace the scenes already running.
    const bool first = !HasInstance();
    SceneSingleton<ClientCore>::Awake();
    if (first && TryInstance() == this) LoadSceneSingle(kStartUpScene);
}

void ClientCore::Init() {
    if (initialised_) return;
    initialised_ = true;
    E().DontDestroyOnLoad(gameObject());
    // The handle stays 0 for now; OnSceneLoaded takes this name with a zero handle as the sign
    // that the first scene is still to be recorded.
    activeSceneName = kStartUpScene;
    Base::DebugInfo::Log(std::string("Init ActiveScene = ") + activeSceneName);
    sceneLoadedListener_ = E().scenes().sceneLoaded.AddListener(
        [this](Engine::Scene* scene, Engine::LoadMode mode) { OnSceneLoaded(scene, mode); });
    // The popup templates and the single overlays live, inactive, under the core's own object.
    auto* refs = gameObject()->GetOrAddComponent<GameObjectRefs>();
    if (E().assets().HasTemplate(kPopupsTemplate) && !gameObject()->Find("Popups")) {
        Engine::GameObject* holder = E().Instantiate(kPopupsTemplate, gameObject());
        holder->SetName("Popups");
        holder->SetActive(false);
        auto& table = refs->RefsTable();
        // A name already in the table keeps its object, so among children of the same name the
        // first wins. The table holds plain pointers; the holder still owns the children and has
        // to stay alive with the core.
        for (const auto& child : holder->children())
            if (!table.count(child->name())) table[child->name()] = child.get();
    }
}

void ClientCore::OnDestroy() {
    // The listener captured this, so it must go before the core does. TryGet covers a shutdown in
    // which the engine is already gone.
    if (auto* e = Engine::Engine::TryGet()) e->scenes().sceneLoaded.RemoveListener(sceneLoadedListener_);
    SceneSingleton<ClientCore>::OnDestroy();
}

// An additive load is recorded only while the handle is 0 and the name matches, as for StartUp.
// When BattleScene is loaded beside a recorded scene, the old record stays until ChangeActiveScene
// replaces it.
void ClientCore::OnSceneLoaded(Engine::Scene* scene, Engine::LoadMode mode) {
    // A load in single mode leaves that scene alone: it is the one the next change unloads, so
    // the recorded scene never names one that is gone.
    if (mode == Engine::LoadMode::Single || (scene && scene->name() == activeSceneName && activeSceneHandle == 0)) {
        activeSceneName = scene->name();
        activeSceneHandle = scene->handle();
    }
}

// Compares handles, not names, because a scene can be loaded beside an older one of the same name.
// Gives null once the recorded scene is no longer loaded.
Engine::Scene* ClientCore::ActiveScene() const {
    for (Engine::Scene* s : E().scenes().LoadedScenes())
        if (s->handle() == activeSceneHandle) return s;
    return nullptr;
}

void ClientCore::LoadSceneSingle(const std::string& sceneName) {
    if (!E().scenes().IsRegistered(sceneName)) {
        Base::DebugInfo::Error("没有这个场景: " + sceneName);
        return;
    }
    E().scenes().LoadSceneAsync(sceneName, Engine::LoadMode::Single);
}

// Both refusals come before the cleaning, so a rejected change leaves open screens and listeners
// untouched. On success the return means only that the load has begun; the follow-up runs later.
bool ClientCore::ChangeSceneAsync(const std::string& sceneName, FollowUp followUp) {
    if (changingScene_) {
        Base::DebugInfo::Error("场景切换尚未完成，忽略切换到 " + sceneName);
        return false;
    }
    if (!E().scenes().IsRegistered(sceneName)) {
        Base::DebugInfo::Error("没有这个场景: " + sceneName);
        return false;
    }
    // Raised before the cleaning, so code that the cleaning triggers cannot start a second change.
    // It stays up until SceneChangeDone; without that call every later change is refused.
    changingScene_ = true;
    UIManager::Instance().CleanOpeningPanel();
    GameHelper::HideTip();
    Base::MsgManager::Instance().Clean();
    Engine::OperationPtr op = E().scenes().LoadSceneAsync(sceneName, Engine::LoadMode::Additive);
    UIManager::Instance().OpenTopPanel(UIPanelType::LoadingPanel, op, std::move(followUp), sceneName);
    return true;
}

Engine::OperationPtr ClientCore::ChangeActiveScene(Engine::Scene* scene) {
    // Looked up first, because the record that finds the old scene is overwritten below.
    Engine::Scene* old = ActiveScene();
    Engine::OperationPtr op;
    if (old && old != scene) {
        op = E().scenes().UnloadSceneAsync(old);
    } else {
        // With nothing to unload the caller still gets an operation, already complete at progress
        // 1, so it can wait on the result the same way in both cases.
        op = std::make_shared<Engine::AsyncOperation>();
        op->name = "unload (nothing)";
        op->SetProgress(1);
        op->Complete();
    }
    activeSceneName = scene ? scene->name() : std::string();
    activeSceneHandle = scene ? scene->handle() : 0;
    return op;
}

Engine::GameObject* ClientCore::GetGameObject(const std::string& name) {
    auto* refs = gameObject()->GetComponent<GameObjectRefs>();
    if (!refs) return nullptr;
    auto& table = refs->RefsTable();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

void ClientCore::StartBuildingBattle(const Base::BattleBuildingPtr& building,
                                     const std::vector<Base::EmbattlePtr>& playerConfigs) {
    auto& player = ClientPlayerServices();
    auto info = Base::MakeBuildingBattle(building, playerConfigs, player.CurrentStageLightCount(), player.AreaGodLevelOverride());
    auto settings = std::make_shared<Base::CellBattleFieldSetting>(info);
    // The settings are in place before the scene change, so the battle scene finds them when it
    // loads. The flag is false here and true for a replay.
    Base::BattleFieldManager::Instance().SetSettings(settings, false);
    ChangeSceneAsync(kBattleScene);
}

void ClientCore::StartPlayerBattle(const Base::BattleBuildingPtr& building) {
    auto& manager = Base::BattleFieldManager::Instance();
    manager.isPlayerTeam = true;
    manager.isHQBattle = false;
    StartBuildingBattle(building, ClientPlayerServices().EmbattleConfigs());
}

void ClientCore::StartHQBattle(const Base::BattleBuildingPtr& building) {
    auto& manager = Base::BattleFieldManager::Instance();
    manager.isPlayerTeam = true;
    manager.isHQBattle = true;
    // Drops the target of an earlier chess battle, so that this battle's result is not taken for
    // that one's.
    chessBattleTarget.reset();
    StartBuildingBattle(building, ClientPlayerServices().EmbattleConfigs());
}

void ClientCore::StartHQBattle(const std::shared_ptr<Base::ChessTarget>& target) {
    auto& manager = Base::BattleFieldManager::Instance();
    manager.isPlayerTeam = true;
    manager.isHQBattle = true;
    chessBattleTarget = target;
    StartBuildingBattle(target ? target->building : nullptr, ClientPlayerServices().EmbattleConfigs());
}

void ClientCore::StartDemoBattle(const Base::BattleBuildingPtr& building) {
    Base::BattleFieldManager::Instance().isPlayerTeam = true;
    // This flag makes BattleBackToWorld return to StartUp instead of to a game mode.
    Base::MainGame::isTestBattle = true;
    StartBuildingBattle(building, ClientPlayerServices().EmbattleConfigs());
}

void ClientCore::StartReplay(const std::shared_ptr<Base::BattleReplayInfo>& replay) {
    if (!replay) {
        GameHelper::ShowHint("没有回放数据");
        return;
    }
    // A stored or downloaded replay is checked as a file replay is: a bad one changes nothing.
    if (const std::string why = Base::CheckReplay(*replay); !why.empty()) {
        // An empty reason means the replay is playable. Up to this point the manager has not been
        // touched, so a refusal keeps its settings and replay.
        Base::DebugInfo::Warning("A replay that cannot be played: " + why);
        GameHelper::ShowHint("回放数据已损坏，无法播放");
        return;
    }
    auto& manager = Base::BattleFieldManager::Instance();
    manager.replayInfo = replay;
    manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(replay->initInfo), true);
    ChangeSceneAsync(kBattleScene);
}

void ClientCore::BattleBackToWorld(FollowUp followUp) {
    if (Base::MainGame::isTestBattle) {
        // Cleared at once, so the next battle returns through its game mode again. A test battle
        // does not call the stored return or the follow-up.
        Base::MainGame::isTestBattle = false;
        ChangeSceneAsync(kStartUpScene);
        return;
    }
    if (battleEndBackEvent) battleEndBackEvent(std::move(followUp));
}

namespace {

// The multi-role selection over the roles offered, all of them choosable; the player data's
// disbanding of the chosen ones, then the hint and the save.
void OpenDisbandSelection(std::vector<Base::RoleDataPtr> roles, SelectRolesAction disband, std::string hint) {
    const auto limit = static_cast<int32_t>(roles.size());
    // The handler owns its copies of the action and the hint, since it runs after this function
    // has returned. Saving comes last so that the save holds the disbanding.
    SelectRolesAction handler = [disband = std::move(disband), hint = std::move(hint)](const auto& chosen) {
        disband(chosen);
        GameHelper::ShowHint(hint);
        ClientPlayerServices().SavePlayerData();
    };
    UIManager::Instance().OpenPanel(UIPanelType::SelectMultiRolePanel, roles, limit, handler);
}

}  // namespace

void ClientCore::ShowDisbandPanel() {
    OpenDisbandSelection(ClientPlayerServices().DisbandableCityRoles(),
                         [](const auto& chosen) { ClientPlayerServices().DisbandCityRoles(chosen); }, "遣散成功!");
}

void ClientCore::ShowTavernDisbandPanel() {
    OpenDisbandSelection(ClientPlayerServices().TavernRoles(),
                         [](const auto& chosen) { ClientPlayerServices().DisbandTavernRoles(chosen); }, "酒馆遣散成功!");
}

// ---- ClientInitiator ----

void ClientInitiator::Init() {
    // Installed first, so that errors logged while the model root and the core start already pass
    // through it.
    InstallErrorLogHook();
    E().DontDestroyOnLoad(gameObject());
    Base::MainGame::InitGame();
    ClientCore::Instance();
}

void ClientInitiator::OnDestroy() {
    // Checked before the base OnDestroy, while the instance can still be compared. A duplicate
    // being destroyed leaves the hook to the real one.
    if (TryInstance() == this) UninstallErrorLogHook();
    SceneSingleton<ClientInitiator>::OnDestroy();
}

void ClientInitiator::ResetGame() { ClientPlayerServices().ResetGame(); }

void ClientInitiator::StartRider(bool isNew) {
    // The flag is shared by the three game modes: once one has started, a second click or another
    // mode's button does nothing.
    if (isGameRun) return;
    isGameRun = true;
    auto& player = ClientPlayerServices();
    if (isNew) {
        ResetGame();
    } else {
        if (!player.HasPlayerData()) ResetGame();
        player.FixShipData();
    }
    ClientCore& core = ClientCore::Instance();
    core.battleEndBackEvent = [](FollowUp followUp) {
        // Runs once the scene change is done: the follow-up first, then the save, so that whatever
        // the follow-up changes is saved too.
        ClientCore::Instance().ChangeSceneAsync(ClientCore::kRiderScene, [followUp] {
            if (followUp) followUp();
            ClientPlayerServices().SavePlayerData();
        });
    };
    player.SetAgreePrivacy(true);
    core.ChangeSceneAsync(ClientCore::kRiderScene);
}

void ClientInitiator::StartGame() {
    if (isGameRun) return;
    isGameRun = true;
    ClientCore& core = ClientCore::Instance();
    core.LoadSceneSingle("WorldScene");
    core.battleEndBackEvent = [](FollowUp followUp) {
        ClientCore::Instance().ChangeSceneAsync("WorldScene", [followUp] {
            if (followUp) followUp();
        });
    };
}

void ClientInitiator::StartEndless(bool isNew) {
    if (isGameRun) return;
    isGameRun = true;
    auto& player = ClientPlayerServices();
    if (isNew || !player.HasPlayerData()) player.NewEndlessPlayer();
    ClientCore& core = ClientCore::Instance();
    core.battleEndBackEvent = [](FollowUp followUp) {
        ClientCore::Instance().ChangeSceneAsync("EndlessScene", [followUp] {
            // The win is credited before the follow-up and the save, so both see the player data
            // after it.
            if (Base::BattleFieldManager::Instance().IsAttackerWin) ClientPlayerServices().EndlessWin();
            if (followUp) followUp();
            ClientPlayerServices().SavePlayerData();
        });
    };
    core.LoadSceneSingle("EndlessScene");
}

// These three leave isGameRun and the stored battle return as they are.
void ClientInitiator::GameOpening() { ClientCore::Instance().LoadSceneSingle("Opening"); }
void ClientInitiator::MapEdit() { ClientCore::Instance().LoadSceneSingle("MapEditor"); }
void ClientInitiator::MissionEdit() { ClientCore::Instance().LoadSceneSingle("MissionEditor"); }

}  // namespace Varnok::Client
