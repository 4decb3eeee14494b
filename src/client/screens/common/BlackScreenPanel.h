// The black screen: fades to black over a third of its time, runs its action, holds, and fades back.
#pragma once

#include <functional>

#include "client/UIPanel.h"

namespace Varnok::Client {

class BlackScreenPanel : public UIPanel {
public:
    struct Args {
        float duration = 1;  // seconds
        std::function<void()> action;  // run when the screen is black
    };
    Args args;
    Engine::Image* black = nullptr;
    void OnOpen() override;
    void Update() override;

private:
    float duration_ = 1, elapsed_ = 0;
    bool ran_ = false;
    std::function<void()> action_;
};

}  // namespace Varnok::Client
