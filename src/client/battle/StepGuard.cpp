#include "client/battle/StepGuard.h"

#include "battle/CardScenario.h"
#include "core/DebugInfo.h"

namespace Varnok::Client {

StepGuard::StepGuard(StepPtr step, std::function<void(const StepPtr&)> end, std::function<bool()> live)
    : step_(std::move(step)), end_(std::move(end)), live_(std::move(live)) {}

bool StepGuard::Hit() {
    if (hit_ || ended_) return false;
    hit_ = true;
    if (!step_ || (live_ && !live_())) return true;
    try {
        step_->DoAction();
    } catch (const std::exception& e) {
        // A step that failed still ends, so that the battle goes on.
        Base::DebugInfo::Error(std::string("A battle step failed: ") + e.what());
    }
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
