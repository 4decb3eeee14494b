// The client core's saving and the saved game's real-time duties: the home base's timers
// (world/HomeTimers.h) run on the server-synchronised clock, which the core feeds with the
// unscaled play time, so a cut-scene's or the developer's time scale never speeds them; nothing
// runs before the clock was synchronised. Going to the background and quitting save the game.
#include <random>

#include "client/ClientCore.h"
#include "client/ClientPlayerServices.h"
#include "client/GameHelper.h"
#include "client/NetClientHelper.h"
#include "core/DebugInfo.h"
#include "core/TimeManager.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Paths.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "world/HomeTimers.h"
#include "world/MainGame.h"

namespace Varnok::Client {
namespace {

float PlayClock() { return static_cast<float>(Engine::Engine::Get().time().unscaledTime); }

void ReportOnline(const Base::PlayerData& player) {
    NetClientHelper::SendRoleStatus(std::to_string(player.userId), player.accountId, 1);
}

}  // namespace

void ClientCore::SavePlayerData() { ClientPlayerServices().SavePlayerData(); }

std::string ClientCore::SaveGlobalData() {
    std::shared_ptr<Base::GlobalSaveData> global = Base::MainGame::globalData;
    const std::string text = Json::ToJson(global ? *global : Base::GlobalSaveData{});
    Common::WriteFileAtomic(Common::PersistentDataPath() / "Data" / "Global.txt", text + "\n");
    return text;
}

void ClientCore::FixedUpdate() { RunTimers(); }

bool ClientCore::RunTimers() {
    auto& clock = Base::TimeManager::Instance();
    bool save = false;
    Base::PlayerData* player = Base::CurrentPlayerSlot().get();
    ClientInitiator* initiator = ClientInitiator::TryInstance();
    if (player && initiator && initiator->isGameRun) save = Base::UpdateHomeTimers(*player);
    if (watchRewardFlag || !watchedRewards_.empty()) {
        watchRewardFlag = false;
        TriggerWatchAdsReward();
    }
    clock.clientElapsedTime = PlayClock();
    if (save) SavePlayerData();
    return save;
}

void ClientCore::OnApplicationPause(bool paused) {
    if (paused) {
        backgroundFlag = true;
        // A player who leaves never loses what they did since the last save.
        if (Base::CurrentPlayerSlot() && ClientInitiator::TryInstance() && ClientInitiator::TryInstance()->isGameRun)
            SavePlayerData();
        return;
    }
    if (!backgroundFlag) return;
    Base::DebugInfo::Log("同步后台时间");
    backgroundFlag = false;
    if (!ClientInitiator::TryInstance() || !ClientInitiator::TryInstance()->isGameRun) return;
    NetClientHelper::SyncTimer([](const std::string& text) {
        Base::TimeManager::Instance().SetNewServerTimeSync(GameHelper::ConvertToDateTime(text), PlayClock());
    });
}

void ClientCore::OnApplicationQuit() {
    if (auto player = Base::CurrentPlayerSlot()) {
        if (ClientInitiator::TryInstance() && ClientInitiator::TryInstance()->isGameRun) {
            try {
                SavePlayerData();
            } catch (const std::exception& e) {
                Base::DebugInfo::Error(std::string("退出时保存失败: ") + e.what());
            }
        }
        ReportOnline(*player);
    }
    SceneSingleton<ClientCore>::OnApplicationQuit();
}

}  // namespace Varnok::Client
