// The newbie help: its pages one after the other; reading past the last marks the help as read.
#pragma once

#include "client/UIPanel.h"

namespace Varnok::Client {

class UISelect;

class NewbieHelpPanel : public UIPanel {
public:
    Engine::GameObject* guideRoot = nullptr;
    UISelect* guideSelect = nullptr;

    void Awake() override;
    void OnOpen() override;
    void NextTip();
};

}  // namespace Varnok::Client
