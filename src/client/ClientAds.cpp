// Rewarded videos through the client core, on the engine's advert service (on a desktop, a
// simulated video). Each request carries its own reward: a second video asked for while one is
// pending is rewarded for itself. A reward counts only when the service says the video was
// watched to the end; it is handed over on the next fixed step, then a cool-down of 40 seconds
// applies.
#include <chrono>
#include <random>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "config/GameConsts.h"
#include "core/DebugInfo.h"
#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/engine/Services.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "units/RewardDrop.h"

namespace Varnok::Client {
namespace {

constexpr double kCoolDown = 40;

double DeviceNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void AdsOverlay(int32_t status) {
    if (ClientCore* core = ClientCore::TryInstance(); core && core->GetGameObject("AdsStatus")) GameHelper::SetAdsStatus(status);
}

}  // namespace

bool ClientCore::InitAds() {
    Engine::OutsideServices::Adverts().Init([](bool ok, const std::string& message) {
        if (!ok) Base::DebugInfo::Warning("广告初始化失败: " + message);
    });
    return true;
}

void ClientCore::WatchAds(std::function<void()> reward, int32_t code) {
    const double now = DeviceNow();
    if (now < canWatchTime) {
        const int remaining = static_cast<int>(canWatchTime - now) % 60;
        GameHelper::ShowHint(Common::StrFormat("广告冷却中!请{0}s后再试!", remaining));
        return;
    }
    auto player = Base::CurrentPlayerSlot();
    if (player) ++player->requestAdsCount;
    Base::DebugInfo::Warning(Common::StrFormat("请求Code:{0}", code));
    Engine::AdRequest request;
    request.placementId = code == -1 ? Common::Settings::Get("AdsConst.GemGet") : std::to_string(code);
    request.userId = std::to_string(player ? player->accountId : 0);
    request.mediaExtra = "media_extra";
    GameHelper::SetLoadingAdsCode(code);
    AdsOverlay(1);

    Engine::AdLoadListener load;
    load.onError = [](int, const std::string& message) {
        Base::DebugInfo::Error("OnRewardError: " + message);
        AdsOverlay(2);
        GameHelper::ShowMessageBox(message);
    };
    load.onCached = [] { Base::DebugInfo::Log("OnRewardVideoCached"); };
    load.onLoaded = [reward = std::move(reward), code](std::shared_ptr<Engine::RewardedAd> ad) {
        Base::DebugInfo::Warning("RewardAds Ready");
        if (ClientCore* core = ClientCore::TryInstance()) core->readyAds_[code] = ad;
        AdsOverlay(2);
        // This video's own reward, and whether it was earned, live with its listener.
        auto earned = std::make_shared<bool>(false);
        // The video is kept until it closes (the listener holds it; closing lets it go).
        auto held = std::make_shared<std::shared_ptr<Engine::RewardedAd>>(ad);
        Engine::AdInteractionListener listener;
        listener.onShow = [] { Base::DebugInfo::Log("rewardVideoAd show"); };
        listener.onSkip = [] { Base::DebugInfo::Log("rewardVideoAd skip"); };
        listener.onComplete = [] { Base::DebugInfo::Log("rewardVideoAd complete"); };
        listener.onError = [] { Base::DebugInfo::Error("rewardVideoAd error"); };
        listener.onReward = [earned](bool valid, const std::string&, const std::string&) {
            Base::DebugInfo::Log(valid ? "奖励有效" : "奖励无效");
            *earned = valid;
        };
        listener.onClose = [earned, reward, held, code, self = ad.get()] {
            Base::DebugInfo::Log("rewardVideoAd close");
            // Only this video leaves the ready ones (a later one of the placement stays).
            if (ClientCore* core = ClientCore::TryInstance())
                if (auto it = core->readyAds_.find(code); it != core->readyAds_.end()) {
                    auto ready = it->second.lock();
                    if (!ready || ready.get() == self) core->readyAds_.erase(it);
                }
            // Copies first: releasing the video may drop this listener.
            const bool watched = *earned;
            auto toGive = reward;
            auto shown = std::move(*held);
            if (watched)
                if (ClientCore* core = ClientCore::TryInstance()) core->AdWatched(std::move(toGive));
            if (shown) shown->Release();
        };
        ad->SetInteractionListener(std::move(listener));
        ad->Show();
    };
    Engine::OutsideServices::Adverts().LoadRewardVideo(request, std::move(load));
}

bool ClientCore::IsAdsReady(int32_t code) const {
    auto it = readyAds_.find(code);
    return it != readyAds_.end() && !it->second.expired();
}

void ClientCore::ShowAds(int32_t code) {
    auto it = readyAds_.find(code);
    if (auto ad = it != readyAds_.end() ? it->second.lock() : nullptr) {
        ad->Show();
        return;
    }
    WatchAdsReward = nullptr;
    GameHelper::ShowHint("广告未载入!");
}

void ClientCore::AdWatched(std::function<void()> reward) {
    watchedRewards_.push_back(std::move(reward));
    watchRewardFlag = true;
}

void ClientCore::TriggerWatchAdsReward() {
    std::vector<std::function<void()>> rewards = std::move(watchedRewards_);
    watchedRewards_.clear();
    for (auto& reward : rewards) {
        if (auto player = Base::CurrentPlayerSlot()) ++player->watchAdsCount;
        if (reward) reward();
    }
    if (WatchAdsReward) {
        auto legacy = std::move(WatchAdsReward);
        WatchAdsReward = nullptr;
        legacy();
    }
    canWatchTime = DeviceNow() + kCoolDown;
}

void ClientCore::WatchDailyAds() {
    const int32_t code = std::atoi(Common::Settings::Get("AdsConst.Daily").c_str());
    WatchAds(
        [] {
            auto player = Base::CurrentPlayerSlot();
            if (!player) return;
            if (auto drop = Base::Utils::GetRewardDrop(Base::GameConsts::AdvertisementReward_ShipPanel, 0))
                player->AddGlobalReward(drop);
            static std::mt19937 rng{std::random_device{}()};
            const int minutes = 5 + std::uniform_int_distribution<int>(-1, 2)(rng);
            player->GetCounterDownData().NextSearchTime =
                Base::TimeManager::Instance().GetCurrentTimeTick() + Base::Utils::SecondToTick(minutes * 60);
            ClientCore::Instance().SavePlayerData();
        },
        code);
}

}  // namespace Varnok::Client
