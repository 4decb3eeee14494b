#include "platform/engine/Services.h"

#include <cctype>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Ui.h"

namespace Varnok::Engine {

namespace {

// The buffer holds 31 characters and a terminator; the longest format used here, the ISO-like
// time, needs 20.
std::string UtcStamp(const char* format) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

void Call(const std::function<void()>& f, const char* what) {
    if (f) Guarded(what, f);
}

// Prefers the game's own top layer. Otherwise it makes a canvas that outlives scene changes, which
// later calls find by name instead of building a second one.
GameObject* TopLayer(Engine& e) {
    if (GameObject* top = e.Find("Canvas/Top")) return top;
    GameObject* canvas = e.Find("AdvertCanvas");
    if (!canvas) {
        canvas = CreateCanvas(e, "AdvertCanvas");
        // The high order puts the advert above canvases with a lower one.
        canvas->GetComponent<Canvas>()->sortingOrder = 10000;
        e.DontDestroyOnLoad(canvas);
    }
    return canvas->Find("Top");
}

GameObject* Label(Engine& e, GameObject* parent, const std::string& name, const std::string& text, float size, Vec2 pos, Vec2 box) {
    GameObject* o = e.CreateObject(name, parent);
    o->rect.anchoredPosition = pos;
    o->rect.sizeDelta = box;
    auto* t = o->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleCenter;
    // Labels must not take clicks: the close button's label covers the whole button.
    t->raycastTarget = false;
    return o;
}

// One advert, played once: Show builds the overlay, Tick counts down and grants the reward, Close
// removes the overlay and reports the end. It must be owned by a shared_ptr, since its callbacks
// hold weak references to it and so never keep it alive themselves.
class SimulatedAd : public RewardedAd, public std::enable_shared_from_this<SimulatedAd> {
public:
    SimulatedAd(AdRequest r, float seconds) : request_(std::move(r)), seconds_(seconds) {}
    // Dropping the last reference takes the overlay away without telling any listener.
    ~SimulatedAd() override { Close(false); }
    const AdRequest& request() const override { return request_; }
    void SetInteractionListener(AdInteractionListener l) override { listener_ = std::move(l); }
    void SetAgainInteractionListener(AdInteractionListener l) override { again_ = std::move(l); }
    void SetDownloadListener(AdDownloadListener l) override { download_ = std::move(l); }

    void Show() override {
        if (shown_ || released_) return;
        shown_ = true;
        auto& e = Engine::Get();
        GameObject* overlay = e.CreateObject("AdvertOverlay", TopLayer(e));
        overlay->rect.Stretch();
        overlay->AddComponent<Image>()->color = {0.02f, 0.02f, 0.05f, 0.92f};  // catches every click below it
        Label(e, overlay, "Title", "广告（模拟）", 40, {0, 80}, {600, 60});
        countdown_ = Label(e, overlay, "Countdown", "", 28, {0, 10}, {400, 40})->GetComponent<Text>();
        GameObject* close = e.CreateObject("CloseBtn", overlay);
        // Anchors and pivot at {1, 1} pin the button's top-right corner to the overlay's, then the
        // offset moves it 20 units left and down.
        close->rect.anchorMin = close->rect.anchorMax = {1, 1};
        close->rect.pivot = {1, 1};
        close->rect.anchoredPosition = {-20, -20};
        close->rect.sizeDelta = {140, 56};
        close->AddComponent<Image>()->color = {0.3f, 0.3f, 0.35f, 1};
        std::weak_ptr<SimulatedAd> self = weak_from_this();
        close->AddComponent<Button>()->onClick.AddListener([self] {
            // The lock keeps the advert alive through Close, even if a listener lets go of the
            // game's last reference.
            if (auto ad = self.lock()) ad->Close(true);
        });
        Label(e, close, "Label", "关闭", 24, {0, 0}, {140, 56});
        // Held weakly because the scene owns the overlay and may destroy it first.
        overlay_ = overlay->weak_from_this();
        // Rounds up to whole seconds: 2.5 gives 3, so the text shows 3, 2, 1 and the reward comes
        // at the fourth Tick, about 3 seconds after Show.
        left_ = static_cast<int>(std::ceil(seconds_));
        Tick();
        Call(listener_.onShow, "advert shown");
    }

    void Release() override {
        released_ = true;
        Close(false);
    }

private:
    void Tick() {
        auto overlay = overlay_.lock();
        // The check also protects countdown_, a raw pointer to a component living under the
        // overlay.
        if (!overlay || overlay->IsDestroyed()) return;
        countdown_->SetText(left_ > 0 ? std::to_string(left_) + " 秒后可获得奖励" : "奖励已获得，可以关闭");
        if (left_ <= 0) {
            // Set before the listeners run, so a later Close does not report a skip as well.
            watched_ = true;
            Call(listener_.onComplete, "advert completed");
            if (listener_.onReward) Guarded("advert reward", [&] { listener_.onReward(true, "reward", request_.mediaExtra); });
            return;
        }
        std::weak_ptr<SimulatedAd> self = weak_from_this();
        // Unscaled time keeps the countdown going while play time is paused. The overlay is the
        // owner, so destroying it cancels the pending tick.
        Engine::Get().scheduler().AfterUnscaled(overlay.get(), 1.0, [self] {
            if (auto ad = self.lock()) {
                --ad->left_;
                ad->Tick();
            }
        });
    }

    // By the player (notify) or because the game let the video go.
    void Close(bool notify) {
        auto overlay = overlay_.lock();
        // Cleared first so that a repeated Close finds nothing left to destroy.
        overlay_.reset();
        // The engine may already be gone when this runs from the destructor, hence TryGet rather
        // than Get.
        if (auto* e = Engine::TryGet(); e && overlay && !overlay->IsDestroyed()) e->Destroy(overlay.get());
        // closed_ lets the ending be reported only once. A silent close stops here.
        if (!notify || closed_) return;
        closed_ = true;
        // Closing early gives onSkip, then onReward with false, then onClose. After a full view
        // only onClose follows, the reward having been given in Tick.
        if (!watched_) {
            Call(listener_.onSkip, "advert skipped");
            if (listener_.onReward) Guarded("advert reward", [&] { listener_.onReward(false, "reward", request_.mediaExtra); });
        }
        Call(listener_.onClose, "advert closed");
    }

    AdRequest request_;
    float seconds_;
    AdInteractionListener listener_, again_;
    AdDownloadListener download_;
    std::weak_ptr<GameObject> overlay_;
    Text* countdown_ = nullptr;
    int left_ = 0;
    bool shown_ = false, watched_ = false, closed_ = false, released_ = false;
};

}  // namespace

// --- Adverts ---

void SimulatedAdvertService::Init(std::function<void(bool, const std::string&)> done) {
    // A repeated call starts nothing new. It reports true if initialisation had finished at the
    // time of the call, false if it was still under way.
    if (state_->initialised || state_->initialising) {
        if (done) Engine::Get().Post([done, ok = state_->initialised] { done(ok, ok ? "already initialised" : "initialising"); });
        return;
    }
    state_->initialising = true;
    // Captures state_ and not this, so the posted step does not touch the service object, which
    // SetAdverts or Reset may have destroyed meanwhile.
    Engine::Get().Post([state = state_, done] {
        state->initialising = false;
        state->initialised = true;
        if (done) done(true, "desktop simulation");
    });
}

void SimulatedAdvertService::LoadRewardVideo(const AdRequest& request, AdLoadListener listener) {
    auto& e = Engine::Get();
    if (!state_->initialised) {
        e.Post([listener] {
            if (listener.onError) listener.onError(-1, "advert service not initialised");
        });
        return;
    }
    if (request.placementId.empty()) {
        e.Post([listener] {
            if (listener.onError) listener.onError(40001, "no placement id");
        });
        return;
    }
    auto ad = std::make_shared<SimulatedAd>(request, videoSeconds);
    // The null owner means CancelOwner cannot drop the load. The lambda keeps the advert alive
    // until delivery; afterwards it lives only as long as somebody keeps the pointer given to
    // onLoaded.
    e.scheduler().AfterUnscaled(nullptr, loadSeconds, [ad, listener] {
        if (listener.onLoaded) listener.onLoaded(ad);
        if (listener.onCached) listener.onCached();
    });
}

// --- Analytics ---

bool IsHexId(const std::string& text, std::size_t length) {
    if (text.size() != length) return false;
    // unsigned char matters: isxdigit is undefined for negative values, which bytes above 127 can
    // be as plain char.
    for (unsigned char c : text)
        if (!std::isxdigit(c)) return false;
    return true;
}

std::filesystem::path LocalAnalytics::File() { return Common::PersistentDataPath() / "Analytics" / "events.jsonl"; }

void LocalAnalytics::Write(const std::string& line) {
    std::error_code ec;
    // The error_code form does not throw on a failed create; the stream then fails to open and the
    // line is dropped.
    std::filesystem::create_directories(File().parent_path(), ec);
    std::ofstream out(File(), std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
}

bool LocalAnalytics::Init(const std::string& appKey, const std::string& channel, const std::string& custom) {
    // The key is checked for form only: 32 hexadecimal digits. An empty key turns analytics off
    // without a warning.
    enabled_ = IsHexId(appKey, 32);
    if (!enabled_) {
        // The key itself is never written anywhere.
        if (!appKey.empty()) Common::LogWrite(Common::LogLevel::Warning, "analytics stay off: the application key is not 32 hexadecimal characters");
        return false;
    }
    channel_ = channel;
    nlohmann::ordered_json j{{"time", UtcStamp("%Y-%m-%dT%H:%M:%SZ")}, {"event", "session_start"}, {"channel", channel},
                             {"custom", custom}, {"background", background_}};
    // One JSON object per line, appended, so earlier sessions stay in the file.
    Write(j.dump());
    return true;
}

void LocalAnalytics::CustomEvent(const std::string& name, int count, const std::map<std::string, std::string>& parameters) {
    if (!enabled_) return;
    nlohmann::ordered_json j{{"time", UtcStamp("%Y-%m-%dT%H:%M:%SZ")}, {"event", name}, {"count", count}, {"params", parameters}};
    Write(j.dump());
}

void LocalAnalytics::Pause() {
    if (!enabled_) return;
    Write(nlohmann::ordered_json{{"time", UtcStamp("%Y-%m-%dT%H:%M:%SZ")}, {"event", "pause"}}.dump());
}

// --- Crash reports ---

namespace {
// A terminate handler is a plain function and cannot carry an object, so the reporting instance
// and the handler it replaced are kept here.
LocalCrashReports* gHandlerOwner = nullptr;
std::terminate_handler gPreviousTerminate = nullptr;

void OnTerminate() {
    if (gHandlerOwner) {
        std::string kind = "terminate", message = "the program ended without an exception";
        // There is a current exception when an uncaught one ended the program; rethrowing it is
        // the way to learn its type.
        if (auto ep = std::current_exception()) {
            try {
                std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                kind = ExceptionKind(e);
                message = e.what();
            } catch (...) {
                kind = "unknown exception";
            }
        }
        gHandlerOwner->Report(kind, message, "");
    }
    // The earlier handler still gets its turn. The abort covers one that returns, as a terminate
    // handler must not.
    if (gPreviousTerminate) gPreviousTerminate();
    std::abort();
}
}  // namespace

// Puts the old handler back so that OnTerminate cannot reach a destroyed object.
LocalCrashReports::~LocalCrashReports() { EnableExceptionHandler(false); }

bool LocalCrashReports::Init(const std::string& appId) {
    enabled_ = IsHexId(appId, 10);
    if (!enabled_ && !appId.empty())
        Common::LogWrite(Common::LogLevel::Warning, "crash reports stay off: the application id is not 10 hexadecimal characters");
    return enabled_;
}

void LocalCrashReports::EnableExceptionHandler(bool on) {
    // Needs a successful Init first. The handler_ test stops a second call from saving OnTerminate
    // as its own predecessor, which would make it call itself without end.
    if (on && enabled_ && !handler_) {
        handler_ = true;
        gHandlerOwner = this;
        gPreviousTerminate = std::set_terminate(OnTerminate);
    } else if (!on && handler_) {
        handler_ = false;
        if (gHandlerOwner == this) {
            std::set_terminate(gPreviousTerminate);
            gHandlerOwner = nullptr;
            gPreviousTerminate = nullptr;
        }
    }
}

std::filesystem::path LocalCrashReports::Report(const std::string& kind, const std::string& message, const std::string& trace) {
    if (!enabled_) return {};
    // The counter keeps two reports from the same second apart: their names end in -1 and -2.
    auto file = Common::PersistentDataPath() / "CrashReports" / ("crash-" + UtcStamp("%Y%m%d-%H%M%S") + "-" + std::to_string(++count_) + ".txt");
    std::string text = "time: " + UtcStamp("%Y-%m-%dT%H:%M:%SZ") + "\nkind: " + kind + "\nmessage: " + message + "\ntrace:\n" + trace + "\n";
    try {
        Common::WriteFileAtomic(file, text);
    } catch (const std::exception&) {
        // A failed write gives an empty path, the same answer as when reports are off, and does
        // not throw into OnTerminate.
        return {};
    }
    return file;
}

// --- The services in use ---

namespace {
struct Held {
    std::unique_ptr<IAdvertService> adverts;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<ICrashReports> crash;
};
Held& Current() {
    // Created on first use, so it does not depend on the order in which global objects are set up.
    static Held h;
    return h;
}
}  // namespace

// The reference is good until SetAdverts or Reset replaces the object, so it should not be stored.
IAdvertService& OutsideServices::Adverts() {
    auto& h = Current();
    if (!h.adverts) h.adverts = std::make_unique<SimulatedAdvertService>();
    return *h.adverts;
}

IAnalytics& OutsideServices::Analytics() {
    auto& h = Current();
    if (!h.analytics) h.analytics = std::make_unique<LocalAnalytics>();
    return *h.analytics;
}

ICrashReports& OutsideServices::CrashReports() {
    auto& h = Current();
    if (!h.crash) h.crash = std::make_unique<LocalCrashReports>();
    return *h.crash;
}

// Setting null drops the current service, and the next Adverts call makes the default again.
void OutsideServices::SetAdverts(std::unique_ptr<IAdvertService> s) { Current().adverts = std::move(s); }
void OutsideServices::SetAnalytics(std::unique_ptr<IAnalytics> s) { Current().analytics = std::move(s); }
void OutsideServices::SetCrashReports(std::unique_ptr<ICrashReports> s) { Current().crash = std::move(s); }

// The next request for each service starts with a fresh default, which has to be initialised anew.
void OutsideServices::Reset() {
    auto& h = Current();
    h.adverts.reset();
    h.analytics.reset();
    h.crash.reset();
}

}  // namespace Varnok::Engine
