// A character says a title and a text; the player confirms, and the given action (if any) runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/UIPanel.h"

namespace Varnok::Client {

class CommonTalkPanel : public UIPanel {
public:
    struct Args {
        int32_t professionId = 0;  // the speaker
        std::string title;
        std::string content;
        std::function<void()> action;  // may be none
    };
    Args args;
    Engine::Image* image = nullptr;
    Engine::Text* titleText = nullptr;
    Engine::Text* contentText = nullptr;

    void OnOpen() override;
    void Confirm();

private:
    std::function<void()> action_;
};

}  // namespace Varnok::Client
