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

    // The service's policy page, and the policy text that ships with the game.
    static constexpr const char* kPolicyPage = "privacy_policy.html";
    static constexpr const char* kPolicyText = "Service/privacy_policy.txt";
};

}  // namespace Varnok::Client
