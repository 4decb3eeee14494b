// The driver of a unit model's animation state machine: the unit's state (idle, stun, defence,
// death, laid down), hit reactions, the moving flag, and the model's animation events passed on
// (attack and death finished, the hit and shot sounds).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace Varnok::Client {

class CellMapActor;

enum class ActorAnimationState : int32_t { Normal = 0, Stun = 1, Defense = 2, Death = 3, Laydown = 4 };

// On the model: the animation clips call its methods by name.
class AnimationReceiver : public Engine::Component {
public:
    Engine::Event<> AttackDoneEvent;
    Engine::Event<> DeathDoneEvent;
    void AttackAnimationDone() { AttackDoneEvent.Invoke(); }
    void DeathAnimationDone() { DeathDoneEvent.Invoke(); }
};

class AnimatorObject : public Engine::Component {
public:
    static constexpr const char* AnimatorState = "State";
    static constexpr const char* WalkStateFlag = "IsMoving";
    static constexpr const char* FightStateFlag = "IsFight";

    bool MoveChangeFlag = false;
    bool MoveFlag = false;
    Engine::Event<> AttackDoneEvent;
    Engine::Event<> DeathDoneEvent;
    Engine::Animator* animator = nullptr;
    CellMapActor* cellMapActor = nullptr;
    std::vector<std::string> stateStrings;

    void Awake() override;
    void Update() override;

    void PlayIdleAnimation() { SetStateWhenActive(ActorAnimationState::Normal); }
    void PlayStunAnimation() { SetStateWhenActive(ActorAnimationState::Stun); }
    void PlayDefenseAnimation() { SetStateWhenActive(ActorAnimationState::Defense); }
    void PlayDeathAnimation() { SetStateWhenActive(ActorAnimationState::Death); }
    // Also on a model that is not shown yet (a prisoner lies down from the start).
    void PlayLaydownAnimation();
    void PlayBeHitAnimation() { CrossFadeWhenActive("BeHit"); }
    void PlayBeCriticalHitAnimation() { CrossFadeWhenActive("BeHitEx"); }
    void PlayDefenseBeHitAnimation() {}
    void PlayChargeAnimation() {}
    void AttackStartAnimation(int32_t dir, bool isCritical);
    void AttackAnimationDone();
    void SetAnimationState(bool isAnimating);
    void moveStartAnimation() { MoveChangeFlag = MoveFlag = true; }
    void moveEndAnimation() {
        MoveChangeFlag = true;
        MoveFlag = false;
    }
    void animatorStateChanged() { MoveChangeFlag = true; }
    void Init(CellMapActor* actor) { cellMapActor = actor; }

    // Animation events of the clips.
    void Hit();
    void Shoot();
    void FootL() {}
    void FootR() {}

private:
    bool Active() const;
    void SetStateWhenActive(ActorAnimationState state);
    void CrossFadeWhenActive(const std::string& state);
    void muteStartAnimation(const std::string& flag);
};

}  // namespace Varnok::Client
