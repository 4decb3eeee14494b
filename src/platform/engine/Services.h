// Outside services, behind interfaces with desktop implementations: the rewarded-video advert
// service (its desktop form plays a simulated video over the top layer), analytics and crash
// reports (both write local files in the data folder, and stay off unless their setting names a
// well-formed id). OutsideServices holds the one of each the game uses; tests may put doubles in.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Varnok::Engine {

class GameObject;

// --- Rewarded videos ---

struct AdRequest {
    std::string placementId;  // the placement's code as text
    std::string userId;       // the player's account id as text
    std::string mediaExtra;
    int imageWidth = 1080;
    int imageHeight = 1920;
    bool deepLink = true;
    bool horizontal = true;
};

struct AdInteractionListener {
    std::function<void()> onShow, onBarClick, onSkip, onComplete, onError;
    // The reward of this video: valid only when it was watched to its end.
    std::function<void(bool valid, const std::string& rewardType, const std::string& extra)> onReward;
    std::function<void()> onClose;
};

struct AdDownloadListener {
    std::function<void()> onIdle, onActive, onPaused, onFailed, onFinished, onInstalled;
};

// One loaded video; its listeners and its reward belong to the request that loaded it.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual const AdRequest& request() const = 0;
    virtual void SetInteractionListener(AdInteractionListener l) = 0;
    // The service's offer to watch again.
    virtual void SetAgainInteractionListener(AdInteractionListener l) = 0;
    virtual void SetDownloadListener(AdDownloadListener l) = 0;
    virtual void Show() = 0;
    virtual void Release() = 0;
};

struct AdLoadListener {
    std::function<void(int code, const std::string& message)> onError;
    std::function<void(std::shared_ptr<RewardedAd>)> onLoaded;
    std::function<void()> onCached;
};

class IAdvertService {
public:
    virtual ~IAdvertService() = default;
    // Once; later calls only report the state. The callback runs on the main loop.
    virtual void Init(std::function<void(bool ok, const std::string& message)> done) = 0;
    virtual bool initialised() const = 0;
    virtual void RequestPermissions() {}
    virtual void LoadRewardVideo(const AdRequest& request, AdLoadListener listener) = 0;
};

// The desktop stand-in: a video "loads" after loadSeconds and plays as an overlay on the top layer
// ("Canvas/Top", else a canvas of its own above every other) with the title "广告（模拟）", a
// countdown of videoSeconds (unscaled time) and a close button "关闭". Closing it before the
// countdown ends skips it and its reward is invalid; after the end the reward is valid.
class SimulatedAdvertService : public IAdvertService {
public:
    float loadSeconds = 0.5f;
    float videoSeconds = 5;
    void Init(std::function<void(bool ok, const std::string& message)> done) override;
    bool initialised() const override { return state_->initialised; }
    void LoadRewardVideo(const AdRequest& request, AdLoadListener listener) override;

private:
    // Shared with the completions waiting on the main loop, which may outlive the service.
    struct State {
        bool initialised = false;
        bool initialising = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// --- Analytics and crash reports ---

// Setting names (assets/settings.json); empty keeps the service off.
inline constexpr const char* kAnalyticsKeySetting = "analytics.appKey";
inline constexpr const char* kCrashReportIdSetting = "crashReport.appId";

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SetBackgroundSessions(bool on) = 0;
    // False (and off) when the key is not 32 hexadecimal characters.
    virtual bool Init(const std::string& appKey, const std::string& channel, const std::string& custom) = 0;
    virtual bool enabled() const = 0;
    virtual void CustomEvent(const std::string& name, int count, const std::map<std::string, std::string>& parameters) = 0;
    virtual void Pause() = 0;
};

// Writes one JSON line per event to "Analytics/events.jsonl" in the data folder (never the key).
class LocalAnalytics : public IAnalytics {
public:
    void SetBackgroundSessions(bool on) override { background_ = on; }
    bool Init(const std::string& appKey, const std::string& channel, const std::string& custom) override;
    bool enabled() const override { return enabled_; }
    void CustomEvent(const std::string& name, int count, const std::map<std::string, std::string>& parameters) override;
    void Pause() override;
    static std::filesystem::path File();

private:
    void Write(const std::string& jsonLine);
    bool enabled_ = false;
    bool background_ = false;
    std::string channel_;
};

class ICrashReports {
public:
    virtual ~ICrashReports() = default;
    // False (and off) when the id is not 10 hexadecimal characters.
    virtual bool Init(const std::string& appId) = 0;
    virtual bool enabled() const = 0;
    // On: an exception that ends the program is written as a report before it does.
    virtual void EnableExceptionHandler(bool on) = 0;
    // Writes a report; its file, or empty when the service is off.
    virtual std::filesystem::path Report(const std::string& kind, const std::string& message, const std::string& stackTrace) = 0;
};

// Reports are files "CrashReports/crash-<UTC time>-<n>.txt" in the data folder.
class LocalCrashReports : public ICrashReports {
public:
    ~LocalCrashReports() override;
    bool Init(const std::string& appId) override;
    bool enabled() const override { return enabled_; }
    void EnableExceptionHandler(bool on) override;
    std::filesystem::path Report(const std::string& kind, const std::string& message, const std::string& stackTrace) override;

private:
    bool enabled_ = false;
    bool handler_ = false;
    int count_ = 0;
};

// Whether a text is exactly `length` hexadecimal digits.
bool IsHexId(const std::string& text, std::size_t length);

class OutsideServices {
public:
    static IAdvertService& Adverts();
    static IAnalytics& Analytics();
    static ICrashReports& CrashReports();
    static void SetAdverts(std::unique_ptr<IAdvertService> s);
    static void SetAnalytics(std::unique_ptr<IAnalytics> s);
    static void SetCrashReports(std::unique_ptr<ICrashReports> s);
    // Back to the desktop implementations, none initialised.
    static void Reset();
};

}  // namespace Varnok::Engine
