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
    Engine::Image* bg = nullptr;
    void OnOpen() override;
    void Update() override;
    // Closed from outside before going dark, its change is dropped with it.
    void OnClose() override {
        running_ = false;
        action_ = nullptr;
    }

private:
    float duration_ = 1, elapsed_ = 0;
    bool ran_ = false, running_ = false;
    bool IsRunning() const { return running_; }
    std::function<void()> action_;
};

}  // namespace Varnok::Client
