// The advert status: whether a video of the default placement is loaded, redrawn every frame. Its
// two test videos are a developer's tools: their buttons show, and act, only with the setting
// "dev.testControls" at "1".
#pragma once

#include <string>

#include "client/UIPanel.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class AdsStatusPanel : public UIPanel {
public:
    Engine::Text* adsText = nullptr;
    // The test buttons' group.
    Engine::GameObject* testRoot = nullptr;

    void OnOpen() override;
    void Update() override;
    void ClickInitAds() {}
    void ClickAdsTest();
    void ClickTest2();
};

}  // namespace Varnok::Client
