// One actor step as every chain that shows it shares it: the hit is applied once, the end is
// reported once. Whatever becomes of the chain (it plays out, it is cleaned, its view goes, its
// projectile never lands), the step's hit is applied if it was not yet and then the step ends, so
// the battle never waits for a step that nobody will finish.
#pragma once

#include <functional>
#include <memory>

namespace Varnok::Base {
class BattleActorScenario;
}

namespace Varnok::Client {

class StepGuard {
public:
    using StepPtr = std::shared_ptr<Base::BattleActorScenario>;

    // end reports the step's end (the battle's driver); none: the step's own ActorScenarioEnd.
    // While live answers false (the battle is no longer shown) neither the hit nor the end reach
    // the battle.
    explicit StepGuard(StepPtr step, std::function<void(const StepPtr&)> end = nullptr,
                       std::function<bool()> live = nullptr);

    const StepPtr& step() const { return step_; }
    // The step's action (damage, buffs, kills), once; true when it ran now.
    bool Hit();
    // The hit when it has not been applied, then the end, once.
    void End();
    bool HitApplied() const { return hit_; }
    bool Ended() const { return ended_; }

private:
    StepPtr step_;
    std::function<void(const StepPtr&)> end_;
    std::function<bool()> live_;
    bool hit_ = false;
    bool ended_ = false;
};

using StepGuardPtr = std::shared_ptr<StepGuard>;

}  // namespace Varnok::Client
