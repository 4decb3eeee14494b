// The text-input screen: a title, one input and its limit; confirming hands the text on.
#pragma once

#include <functional>
#include <string>

#include "client/UIPanel.h"

namespace Varnok::Client {

class InputTextPanel : public UIPanel {
public:
    struct Args {
        std::function<void(const std::string&)> onText;
        int32_t limit = -1;  // UTF-16 units; -1: none
        std::string title;
        std::string init;
    };
    Args args;
    Engine::Text* titleText = nullptr;
    Engine::InputField* inputField = nullptr;
    void OnOpen() override;
    void OnConfirm();
    void ClickClose() { ClosePanel(); }
};

}  // namespace Varnok::Client
