/*
 * Passes a unit's state changes to its model's animator, and the model's finished events back to
 * the unit's listeners. Stun, death, hit and attack requests are dropped, not queued, when there
 * is no animator or the object is inactive; a walking change instead waits in MoveChangeFlag for
 * the next Update.
 */
#include "client/battle/AnimatorObject.h"

#include "client/battle/CellMapActor.h"

namespace Varnok::Client {

void AnimatorObject::Awake() {
    animator = gameObject()->GetComponent<Engine::Animator>();
    if (!animator) animator = gameObject()->GetComponentInChildren<Engine::Animator>(true);
    stateStrings.push_back(WalkStateFlag);
    if (auto* receiver = gameObject()->GetComponent<AnimationReceiver>()) {
        // The unit's listeners hear of the finished attack before AttackType goes back to 0.
        receiver->AttackDoneEvent.AddListener([this] {
            AttackDoneEvent.Invoke();
            AttackAnimationDone();
        });
        receiver->DeathDoneEvent.AddListener([this] { DeathDoneEvent.Invoke(); });
    }
}

void AnimatorObject::Update() {
    // Several walking changes between two updates collapse into one, and the last MoveFlag wins.
    if (!MoveChangeFlag) return;
    if (MoveFlag) muteStartAnimation(WalkStateFlag);
    else if (animator) animator->SetBool(WalkStateFlag, false);
    MoveChangeFlag = false;
}

bool AnimatorObject::Active() const { return animator && gameObject()->activeInHierarchy(); }

void AnimatorObject::SetStateWhenActive(ActorAnimationState state) {
    if (Active()) animator->SetInteger(AnimatorState, static_cast<int>(state));
}

void AnimatorObject::CrossFadeWhenActive(const std::string& state) {
    if (Active()) animator->CrossFade(state, 0);
}

void AnimatorObject::PlayLaydownAnimation() {
    if (animator) animator->SetInteger(AnimatorState, static_cast<int>(ActorAnimationState::Laydown));
}

void AnimatorObject::muteStartAnimation(const std::string& flag) {
    if (!animator) return;
    // Of the flags listed in stateStrings, turns the named one on and the others off; starting an
    // attack therefore clears IsMoving.
    for (const auto& name : stateStrings) animator->SetBool(name, name == flag);
}

void AnimatorObject::AttackStartAnimation(int32_t, bool isCritical) {
    if (!Active()) return;
    muteStartAnimation(FightStateFlag);
    animator->SetInteger("AttackType", isCritical ? 3 : 1);
}

void AnimatorObject::AttackAnimationDone() {
    if (animator) animator->SetInteger("AttackType", 0);
}

void AnimatorObject::SetAnimationState(bool isAnimating) {
    if (animator) animator->SetBool("AnimationPlaying", isAnimating);
}

void AnimatorObject::Hit() {
    if (cellMapActor) cellMapActor->PlayHitSoundEffect();
}

void AnimatorObject::Shoot() {
    if (cellMapActor) cellMapActor->PlayShootSoundEffect();
}

}  // namespace Varnok::Client
