/*
 * Runs a timed blackout from one clock: opening resets it and queues the action, then each frame
 * works out the opacity, runs the action once after the first third and closes at the end. The two
 * flags let a reopening tell a change still waiting from one already made.
 */
#include "client/screens/common/BlackScreenPanel.h"

#include <algorithm>

#include "client/ScreenRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }

}  // namespace

void BlackScreenPanel::OnOpen() {
    // Opened again before the first went dark: both changes still happen, once each, in the dark.
    auto pending = ran_ || !IsRunning() ? std::function<void()>{} : action_;
    auto next = args.action;
    if (pending && next) action_ = [pending, next] { pending(); next(); };
    else action_ = pending ? pending : next;
    duration_ = std::max(args.duration, 0.0f);
    elapsed_ = 0;
    ran_ = false;
    running_ = true;
    if (bg) bg->SetAlpha(0);
}

void BlackScreenPanel::Update() {
    elapsed_ += E().time().deltaTime;
    const float third = duration_ / 3;
    float alpha = 1;
    // With a duration of 3, alpha is 0.5 at 0.5 s, 1 from 1 s to 2 s, and 0.5 again at 2.5 s.
    if (third > 0 && elapsed_ < third) alpha = elapsed_ / third;
    if (elapsed_ >= third && !ran_) {
        ran_ = true;
        // Moved out and cleared before the call, so an action queued while it runs is not wiped
        // afterwards.
        auto action = std::move(action_);
        action_ = nullptr;
        if (bg) bg->SetAlpha(1);  // the change happens behind a fully black screen
        if (action) action();
    }
    if (third > 0 && elapsed_ > 2 * third) alpha = std::max(0.0f, 1 - (elapsed_ - 2 * third) / third);
    if (bg) bg->SetAlpha(alpha);
    if (elapsed_ >= duration_ && ran_) {
        running_ = false;
        ClosePanel();
    }
}

VARNOK_SCREEN(BlackScreenPanel) {
    screen.Arg("duration", &BlackScreenPanel::Args::duration)
        .Arg("action", &BlackScreenPanel::Args::action)
        .Field("bg", &BlackScreenPanel::bg).Required();
}

}  // namespace Varnok::Client
