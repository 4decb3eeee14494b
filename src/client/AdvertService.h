// The rewarded-video service. No advert network exists on a desktop: the simulated service shows a
// full-screen overlay ("广告（模拟）", a countdown and a close button) and a reward counts only
// when the video was watched to the end. Each request carries its own completion, so a second
// video asked for while one is pending is rewarded for itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ui.h"

namespace Varnok::Client {

class IAdvertService {
public:
    virtual ~IAdvertService() = default;
    virtual void Init(std::function<void(bool ok, const std::string& message)> done) = 0;
    // `closed` runs once, when the video closes, with whether it was watched to the end.
    virtual void ShowRewardedVideo(const std::string& placement, std::function<void(bool watchedToEnd)> closed) = 0;
};

IAdvertService& AdvertService();
void SetAdvertService(std::unique_ptr<IAdvertService> service);

// The simulated video: a countdown of `seconds` on the unscaled clock; closing before it ends
// gives no reward.
class SimulatedAdvertService : public IAdvertService {
public:
    static constexpr float kSeconds = 5.0f;
    static constexpr const char* kTemplate = "Prefab/UIElements/AdvertOverlay";
    void Init(std::function<void(bool, const std::string&)> done) override;
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> closed) override;
};

class AdvertOverlay : public Engine::Component {
public:
    Engine::Text* countdownText = nullptr;
    float remaining = SimulatedAdvertService::kSeconds;
    std::function<void(bool)> closed;
    void Update() override;
    void ClickClose();

private:
    void Finish(bool watched);
    bool done_ = false;
};

}  // namespace Varnok::Client
