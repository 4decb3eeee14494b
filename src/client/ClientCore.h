// The client core: the one client object that lives for the whole run. It changes scenes behind
// the loading screen, starts every battle and, after a battle, hands control to the return action
// of the game mode that is running. The client initiator starts the game modes; the loading
// screen follows a scene change through its load and the old scene's unload.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleBuilding.h"
#include "battle/BattleInitInfo.h"
#include "client/SceneSingleton.h"
#include "client/net/NetTransport.h"
#include "client/UIPanel.h"
#include "platform/engine/Scene.h"

namespace Varnok::Base {
struct ChessTarget;
}

namespace Varnok::Engine {
class RewardedAd;
}

namespace Varnok::Client {

enum class EPlayerScene { Camp = 0, World = 1 };

// The manager component of the current scene (the battle and war clients), which gives its camera.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;
    virtual Engine::GameObject* GetSceneMainCamera() { return nullptr; }
};

using FollowUp = std::function<void()>;

class ClientCore : public SceneSingleton<ClientCore> {
public:
    // The scene the next scene change unloads.
    std::string activeSceneName;
    int activeSceneHandle = 0;
    ISceneManager* sceneManager = nullptr;
    EPlayerScene playerScene = EPlayerScene::Camp;
    // The running game mode's return after a battle.
    std::function<void(FollowUp)> battleEndBackEvent;
    bool syncRewardCodeFlag = false;
    std::map<std::string, int32_t> code2RewardDic;
    std::vector<std::string> randomTipLst;
    std::function<void()> WatchAdsReward;
    bool watchRewardFlag = false;
    bool backgroundFlag = false;
    // The activity rewards due to this account (reward_activity.txt).
    struct ActivityReward {
        std::string rewardStr;
        int32_t rewardId = 0;
        std::vector<int32_t> idLst;
    };
    std::vector<ActivityReward> activityRewardLst;
    // Adverts: the cool-down's end on the device clock (seconds since the epoch), and each
    // pending request's reward, by request (a second request gets its own).
    double canWatchTime = 0;

    // ---- saving and the real-time duties (ClientRuntime.cpp) ----
    // The enciphered save through the player data's save store, SaveInfo, then the online state
    // reported quietly.
    void SavePlayerData();
    // The device-wide settings file; returns the text written.
    std::string SaveGlobalData();
    void FixedUpdate() override;
    // The duties of one fixed step (also driven by tests); returns whether it saved.
    bool RunTimers();
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ---- downloads (ClientDownloads.cpp) ----
    void DoDownload(const std::string& url, std::function<void(const NetResponse&)> todo);
    void DownloadRewardCode();
    void DownloadServerActivityReward();
    // What the two files become (the downloads' successful ends).
    void ReadRewardCodes(const std::string& text);
    void ReadActivityRewards(const std::string& text);

    // ---- rewarded videos (ClientAds.cpp) ----
    bool InitAds();
    void WatchAds(std::function<void()> reward, int32_t code);
    void WatchDailyAds();
    // The reward of a video watched to the end (the advert service's close), handed over on the
    // next fixed step.
    void AdWatched(std::function<void()> reward);
    void TriggerWatchAdsReward();

    static constexpr const char* kStartUpScene = "StartUp";
    static constexpr const char* kPopupsTemplate = "Prefab/UIElements/ClientCore";

    void Init() override;
    void Awake() override;
    void OnDestroy() override;

    // Behind the loading screen: every cached screen closed and destroyed, the tooltip hidden,
    // the listeners with the clean flag dropped, the scene loaded beside the current one, then
    // the old one unloaded and the follow-up run. A change asked for while one runs is refused
    // (an error line; false).
    bool ChangeSceneAsync(const std::string& sceneName, FollowUp followUp = nullptr);
    // Starts unloading the recorded scene, records the given one and returns the unload.
    Engine::OperationPtr ChangeActiveScene(Engine::Scene* scene);
    Engine::Scene* ActiveScene() const;
    bool IsChangingScene() const { return changingScene_; }
    // The loading screen is done with the change (before the follow-up runs).
    void SceneChangeDone() { changingScene_ = false; }
    // Replaces every scene at once: no cleaning, no loading screen.
    void LoadSceneSingle(const std::string& sceneName);

    // Battles. A building here is the part of it that the battle reads (the campaign world's
    // building derives from it).
    void StartPlayerBattle(const Base::BattleBuildingPtr& building);
    void StartHQBattle(const Base::BattleBuildingPtr& building);
    // The chess screen's battle against a target's building; the target is kept for the chess
    // write-back (the battle itself knows only the building).
    void StartHQBattle(const std::shared_ptr<Base::ChessTarget>& target);
    std::shared_ptr<Base::ChessTarget> chessBattleTarget;
    void StartDemoBattle(const Base::BattleBuildingPtr& building);
    void StartBuildingBattle(const Base::BattleBuildingPtr& building, const std::vector<Base::EmbattlePtr>& playerConfigs);
    void StartReplay(const std::shared_ptr<Base::BattleReplayInfo>& replay);
    void StartShipBattle() {}
    void BattleBackToWorld(FollowUp followUp = nullptr);

    void ChangePlayerScene(EPlayerScene scene) { playerScene = scene; }
    void SetSceneManager(ISceneManager* manager) { sceneManager = manager; }
    // The named object of the client core's own table (the popup templates); none when absent.
    Engine::GameObject* GetGameObject(const std::string& name);

    // The tavern screen's two disband buttons: the multi-role selection over the free city roles
    // (or the tavern's roles); the player data disbands the chosen ones and gives their reward
    // (PlayerData::DisbandCityRoles, DisbandTavernRoles).
    void ShowDisbandPanel();
    void ShowTavernDisbandPanel();

    static constexpr const char* kBattleScene = "BattleScene";
    static constexpr const char* kRiderScene = "RiderScene";

    // Whether a video of the placement (-1: the default one) is loaded and not yet closed.
    bool IsAdsReady(int32_t code) const;
    // Shows the loaded video of the placement; without one the pending reward is dropped and the
    // hint "广告未载入!" shows.
    void ShowAds(int32_t code);
    // A fresh war of the player's leaders over that warzone, shown in the war scene.
    void StartWarzoneBattle(int32_t warzoneId);

private:
    // The loaded videos by placement, from their load until they close.
    std::map<int32_t, std::weak_ptr<Engine::RewardedAd>> readyAds_;
    void OnSceneLoaded(Engine::Scene* scene, Engine::LoadMode mode);
    std::vector<std::function<void()>> watchedRewards_;
    bool changingScene_ = false;
    bool initialised_ = false;
    int sceneLoadedListener_ = 0;
};

// Starts the game modes and stores each mode's return in the client core.
class ClientInitiator : public SceneSingleton<ClientInitiator> {
public:
    bool isGameRun = false;
    // Installs the log hook that shows every logged exception in the error box, then starts the
    // model root and the client core.
    void Init() override;
    void OnDestroy() override;
    void StartRider(bool isNew);
    void StartGame();
    void StartEndless(bool isNew);
    void GameOpening();
    void MapEdit();
    void MissionEdit();
    void ResetGame();
    // Handlers for the layout's buttons.
    void ClickStartRider() { StartRider(false); }
    void ClickNewRider() { StartRider(true); }
};

// Base of scene components that subscribe to events without being singletons; the subscriptions
// end with the component.
class SceneBehaviour : public Engine::Component {
public:
    void AddListener(Base::EEvent id, Base::MsgManager::Callback handler, int32_t cnt = -1) {
        listeners_.Add(this, id, std::move(handler), cnt);
    }
    void Clean() { listeners_.Clean(this); }
    const std::vector<int32_t>& listerLst() const { return listeners_.ids(); }
    void OnDestroy() override { Clean(); }

private:
    ListenerBook listeners_;
};

}  // namespace Varnok::Client
