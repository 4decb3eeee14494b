// Rewarded videos through the client core: a cool-down of 40 seconds after each reward; the
// reward of a video watched to the end is handed over on the next fixed step.
#include <chrono>
#include <cmath>
#include <random>

#include "client/AdvertService.h"
#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/UIManager.h"
#include "config/GameConsts.h"
#include "core/DebugInfo.h"
#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/engine/Engine.h"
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

std::unique_ptr<IAdvertService>& ServiceSlot() {
    static std::unique_ptr<IAdvertService> service;
    return service;
}

}  // namespace

IAdvertService& AdvertService() {
    auto& slot = ServiceSlot();
    if (!slot) slot = std::make_unique<SimulatedAdvertService>();
    return *slot;
}

void SetAdvertService(std::unique_ptr<IAdvertService> service) { ServiceSlot() = std::move(service); }

// ---- the simulated service ----

void SimulatedAdvertService::Init(std::function<void(bool, const std::string&)> done) {
    if (done) done(true, "simulated");
}

void SimulatedAdvertService::ShowRewardedVideo(const std::string& /*placement*/, std::function<void(bool)> closed) {
    Engine::Engine& engine = Engine::Engine::Get();
    Engine::GameObject* parent = UIManager::Instance().topRoot;
    Engine::GameObject* obj = engine.Instantiate(kTemplate, parent);
    obj->rect.Stretch();
    obj->SetAsLastSibling();
    auto* overlay = obj->GetComponent<AdvertOverlay>();
    overlay->closed = std::move(closed);
    Base::DebugInfo::Log("rewardVideoAd show");
}

void AdvertOverlay::Update() {
    if (done_) return;
    remaining -= Engine::Engine::Get().time().unscaledDeltaTime;
    if (countdownText) countdownText->SetText(remaining > 0 ? std::to_string(static_cast<int>(std::ceil(remaining))) : "可以关闭");
    if (remaining <= 0 && remaining > -1e9f) {
        Base::DebugInfo::Log("rewardVideoAd complete");
        remaining = -1e10f;
    }
}

void AdvertOverlay::ClickClose() { Finish(remaining <= 0); }

void AdvertOverlay::Finish(bool watched) {
    if (done_) return;
    done_ = true;
    Base::DebugInfo::Log(watched ? "奖励有效" : "奖励无效");
    Base::DebugInfo::Log("rewardVideoAd close");
    auto closedAction = std::move(closed);
    Engine::Engine::Get().Destroy(gameObject());
    if (closedAction) closedAction(watched);
}

// ---- the client core ----

bool ClientCore::InitAds() {
    AdvertService().Init([](bool ok, const std::string& message) {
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
    if (auto player = Base::CurrentPlayerSlot()) ++player->requestAdsCount;
    Base::DebugInfo::Warning(Common::StrFormat("请求Code:{0}", code));
    const std::string placement = code == -1 ? Common::Settings::Get("AdsConst.Default") : std::to_string(code);
    // The reward is bound to this request: a second request while this one shows keeps its own.
    AdvertService().ShowRewardedVideo(placement, [reward = std::move(reward)](bool watched) {
        if (!watched) return;
        if (ClientCore* core = ClientCore::TryInstance()) core->AdWatched(reward);
    });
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
