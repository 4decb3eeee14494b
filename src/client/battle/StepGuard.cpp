#include "client/battle/StepGuard.h"

#include "battle/CardScenario.h"

namespace Varnok::Client {

StepGuard::StepGuard(StepPtr step, std::function<void(const StepPtr&)> end, std::function<bool()> live)
    : step_(std::move(step)), end_(std::move(end)), live_(std::move(live)) {}

bool StepGuard::Hit() {
    if (hit_ || ended_) return false;
    hit_ = true;
    if (step_ && (!live_ || live_())) step_->DoAction();
    return true;
}

void StepGuard::End() {
    if (ended_) return;
    Hit();
    ended_ = true;
    // Kept alive while the end runs: it may start the next step, whose chain may drop this one.
    auto self = step_;
    auto end = end_;
    if (live_ && !live_()) return;
    if (end) end(self);
    else if (self) self->ActorScenarioEnd();
}

}  // namespace Varnok::Client
