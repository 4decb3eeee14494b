/*
 * Builds the steps of a tween chain and applies them to the scene object. Each builder call fills
 * a step with its start and change values, and Add stamps it with the chain's object, duration and
 * start callback before appending it. While a step runs, its value is computed afresh from the
 * stored start and the progress, so nothing accumulates between frames. TweenUpdater feeds the
 * frame time to the manager that advances the chains.
 */
#include "client/ATween.h"

#include <algorithm>

#include "core/TweenManager.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {
namespace {

// Keeps a step from running past its end value, or before its start, whatever progress comes in.
float Clamp01(float p) { return std::clamp(p, 0.0f, 1.0f); }

}  // namespace

void ATweenAction::Start() {
    Base::TweenAction::Start();
    // Runs after the base start and may receive null, when the chain was created without an
    // object; callbacks have to allow for that.
    if (objStartAction) objStartAction(self);
}

void MoveTween::Update(Engine::GameObject* o, float p) {
    // moveDir is the whole offset, not a destination: from x = 1 with an offset of 4, half
    // progress puts the object at x = 3.
    if (o) o->SetWorldPosition(startPos + moveDir * Clamp01(p));
}
void MoveLocalTween::Update(Engine::GameObject* o, float p) {
    if (o) o->localPosition = startPos + moveDir * Clamp01(p);
}
void ScaleTween::Update(Engine::GameObject* o, float p) {
    if (o) o->localScale = startScale + (endScale - startScale) * Clamp01(p);
}
void RotateTween::Update(Engine::GameObject* o, float p) {
    if (o) o->localEuler = startEuler + rotateEuler * Clamp01(p);
}
// Works on the graphic found when the step was built, not on the object passed in; without one the
// step just takes its time.
void AlphaTween::Update(Engine::GameObject*, float p) {
    if (img) img->SetAlpha(startAlpha + Clamp01(p) * (endAlpha - startAlpha));
}

std::shared_ptr<ATween> ATween::Create(Engine::GameObject* target) {
    auto chain = std::make_shared<ATween>();
    chain->obj = target;
    return chain;
}

template <class S>
ATween& ATween::Add(std::shared_ptr<S> step, float seconds, ObjAction startAction) {
    // The object is copied at this moment, so changing the chain's obj later does not retarget
    // steps already added.
    step->self = obj;
    step->time = seconds;
    step->objStartAction = std::move(startAction);
    AddTweenAction(std::move(step));
    return *this;
}

ATween& ATween::AFunc(std::function<void()> action) {
    Func(std::move(action));
    return *this;
}
ATween& ATween::AWait(float seconds) {
    Wait(seconds);
    return *this;
}
ATween& ATween::AddTween(const ATween& other) {
    // The step pointers are shared, not cloned: they keep the object they were built for, and both
    // chains refer to the same step state.
    for (const auto& step : other.actionList) AddTweenAction(step);
    return *this;
}
ATween& ATween::AddATweenAction(std::shared_ptr<Base::TweenAction> step) {
    // The step goes in as it is; its target, duration and start callback must already be set,
    // because Add is bypassed.
    AddTweenAction(std::move(step));
    return *this;
}

ATween& ATween::Move(Engine::Vec3 start, Engine::Vec3 moveVec, float seconds, ObjAction startAction) {
    auto step = std::make_shared<MoveTween>();
    step->startPos = start;
    step->moveDir = moveVec;
    return Add(step, seconds, std::move(startAction));
}
ATween& ATween::MoveLocal(Engine::Vec3 start, Engine::Vec3 moveVec, float seconds, ObjAction startAction) {
    auto step = std::make_shared<MoveLocalTween>();
    step->startPos = start;
    step->moveDir = moveVec;
    return Add(step, seconds, std::move(startAction));
}
ATween& ATween::MoveX(Engine::Vec3 start, float distance, float seconds, ObjAction startAction) {
    return Move(start, {distance, 0, 0}, seconds, std::move(startAction));
}
ATween& ATween::MoveZ(Engine::Vec3 start, float distance, float seconds, ObjAction startAction) {
    return Move(start, {0, 0, distance}, seconds, std::move(startAction));
}
ATween& ATween::MoveLocalX(Engine::Vec3 start, float distance, float seconds, ObjAction startAction) {
    return MoveLocal(start, {distance, 0, 0}, seconds, std::move(startAction));
}
ATween& ATween::Alpha(float startAlpha, float endAlpha, float seconds, ObjAction startAction) {
    auto step = std::make_shared<AlphaTween>();
    step->startAlpha = startAlpha;
    step->endAlpha = endAlpha;
    // Looked up once, at build time, so the graphic must already be on the object when this is
    // called.
    step->img = obj ? obj->GetComponent<Engine::Graphic>() : nullptr;
    return Add(step, seconds, std::move(startAction));
}
ATween& ATween::Scale(Engine::Vec3 startScale, float scaleTime, float seconds, ObjAction startAction) {
    auto step = std::make_shared<ScaleTween>();
    step->startScale = startScale;
    // scaleTime is a factor, not a duration: a start scale of 2 with a factor of 1.5 ends at 3.
    step->endScale = startScale * scaleTime;
    return Add(step, seconds, std::move(startAction));
}
ATween& ATween::Rotate(Engine::Vec3 startEuler, Engine::Vec3 rotation, float seconds, ObjAction startAction) {
    auto step = std::make_shared<RotateTween>();
    step->startEuler = startEuler;
    step->rotateEuler = rotation;
    return Add(step, seconds, std::move(startAction));
}
ATween& ATween::Per(float pastTime, std::function<void(float)> perFunc) {
    auto step = std::make_shared<PerFuncTween>();
    step->perFunc = std::move(perFunc);
    // The callback gets the progress unclamped, unlike the moving and fading steps.
    return Add(step, pastTime, nullptr);
}
ATween& ATween::Animation(const std::string& state, float seconds) {
    auto step = std::make_shared<AnimationTween>();
    // The state name is captured by value because the switch happens only when the step starts,
    // long after the caller's string may be gone. The duration just holds back the steps that
    // follow.
    return Add(step, seconds, [state](Engine::GameObject* o) {
        if (auto* animator = o ? o->GetComponentInChildren<Engine::Animator>(true) : nullptr) animator->CrossFade(state, 0);
    });
}
ATween& ATween::AnimationPlaying(bool playing) {
    auto step = std::make_shared<AnimationTween>();
    // A zero-length step: the flag is set by the start callback and no waiting time is added.
    return Add(step, 0, [playing](Engine::GameObject* o) {
        if (auto* animator = o ? o->GetComponentInChildren<Engine::Animator>(true) : nullptr)
            animator->SetBool("AnimationPlaying", playing);
    });
}

void TweenUpdater::Update() {
    // One driver advances the chains, however many scenes carry one.
    if (!AdoptIfVacant()) return;
    // The guard above matters here: a second driver passing the same frame time would make the
    // chains run at double speed.
    Base::TweenManager::Instance().Update(Engine::Engine::Get().time().deltaTime);
}

}  // namespace Varnok::Client
