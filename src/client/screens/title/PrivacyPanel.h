// The privacy screen: shown at start until the player agrees once; agreeing opens the title
// screen, the other button quits.
#pragma once

#include "client/UIPanel.h"
#include "client/Widgets.h"

namespace Varnok::Client {

class PrivacyPanel : public UIPanel {
public:
    static constexpr const char* RegexUrl = "https?://(?:[!-~]+\\.)+[!-~]+";
    Engine::Text* text = nullptr;
    UISelect* uiSelect = nullptr;
    void OnOpen() override;
    void ClickAgree();
    void ClickQuit();
    void ClickURL();
};

}  // namespace Varnok::Client
