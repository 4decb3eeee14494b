// Client tween chains: a LogicTween bound to one scene object whose steps run strictly one after
// another (moves, scalings, rotations, fades, per-update callbacks, animation switches, waits and
// calls). The tween manager advances them once a frame, driven by the scene's TweenUpdater.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/SceneSingleton.h"
#include "core/LogicTween.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Varnok::Engine {
class Graphic;
}

namespace Varnok::Client {

using ObjAction = std::function<void(Engine::GameObject*)>;

// Base of the client steps: it adds a target object and a start callback to the plain step and
// routes the progress-only Update to a form that also receives the target. Derived classes
// override the two-argument form; their using line keeps the one-argument form visible, which the
// override would otherwise hide.
class ATweenAction : public Base::TweenAction {
public:
    // Not owned, and not cleared here when the object goes away, so the object has to outlive the
    // running step.
    Engine::GameObject* self = nullptr;
    ObjAction objStartAction;
    void Start() override;
    void Update(float progress) override { Update(self, progress); }
    virtual void Update(Engine::GameObject* obj, float progress) = 0;
};

// Moves in world space, whereas MoveLocalTween writes the position relative to the parent.
class MoveTween : public ATweenAction {
public:
    // moveDir carries the full distance as well as the direction; the end point is startPos +
    // moveDir.
    Engine::Vec3 startPos, moveDir;
    using ATweenAction::Update;
    void Update(Engine::GameObject* obj, float p) override;
};
class MoveLocalTween : public ATweenAction {
public:
    Engine::Vec3 startPos, moveDir;
    using ATweenAction::Update;
    void Update(Engine::GameObject* obj, float p) override;
};
class ScaleTween : public ATweenAction {
public:
    // Both are absolute scales, unlike the move and rotate steps, which store an offset.
    Engine::Vec3 startScale, endScale;
    using ATweenAction::Update;
    void Update(Engine::GameObject* obj, float p) override;
};
class RotateTween : public ATweenAction {
public:
    // rotateEuler is the turn added to startEuler, component by component, so a value of 360 makes
    // a full turn instead of collapsing to nothing.
    Engine::Vec3 startEuler, rotateEuler;
    using ATweenAction::Update;
    void Update(Engine::GameObject* obj, float p) override;
};
class AlphaTween : public ATweenAction {
public:
    float startAlpha = 1, endAlpha = 1;
    // Null when the object had no graphic at build time; the fade then changes nothing.
    Engine::Graphic* img = nullptr;
    using ATweenAction::Update;
    void Update(Engine::GameObject* obj, float p) override;
};
class PerFuncTween : public ATweenAction {
public:
    std::function<void(float)> perFunc;
    using ATweenAction::Update;
    void Update(Engine::GameObject*, float p) override {
        if (perFunc) perFunc(p);
    }
};
// Its work is done by the start callback that the builder attaches; the empty Update leaves the
// step as a pure delay.
class AnimationTween : public ATweenAction {
public:
    std::string animationName;
    using ATweenAction::Update;
    void Update(Engine::GameObject*, float) override {}
};

// The building calls return a plain reference so they can be strung together. That reference does
// not keep the chain alive; the shared pointer from Create, or another owner, must do so.
class ATween : public Base::LogicTween {
public:
    // Set by Create before any step is added, since each step takes its target from here.
    Engine::GameObject* obj = nullptr;

    static std::shared_ptr<ATween> Create(Engine::GameObject* target);
    const void* BoundObject() const override { return obj; }

    ATween& AFunc(std::function<void()> action);
    ATween& AWait(float seconds);
    // Appends the other chain's steps themselves, which go on acting on that chain's object.
    ATween& AddTween(const ATween& other);
    ATween& AddATweenAction(std::shared_ptr<Base::TweenAction> step);
    ATween& Move(Engine::Vec3 start, Engine::Vec3 moveVec, float seconds, ObjAction startAction = nullptr);
    ATween& MoveLocal(Engine::Vec3 start, Engine::Vec3 moveVec, float seconds, ObjAction startAction = nullptr);
    ATween& MoveX(Engine::Vec3 start, float distance, float seconds, ObjAction startAction = nullptr);
    ATween& MoveZ(Engine::Vec3 start, float distance, float seconds, ObjAction startAction = nullptr);
    ATween& MoveLocalX(Engine::Vec3 start, float distance, float seconds, ObjAction startAction = nullptr);
    ATween& Alpha(float startAlpha, float endAlpha, float seconds, ObjAction startAction = nullptr);
    // scaleTime multiplies startScale to give the end scale; the duration is seconds.
    ATween& Scale(Engine::Vec3 startScale, float scaleTime, float seconds, ObjAction startAction = nullptr);
    ATween& Rotate(Engine::Vec3 startEuler, Engine::Vec3 rotation, float seconds, ObjAction startAction = nullptr);
    ATween& Per(float pastTime, std::function<void(float)> perFunc);
    ATween& Animation(const std::string& state, float seconds);
    ATween& AnimationPlaying(bool playing);
    // Starts the chain (the tween manager runs it from its next pass).
    ATween& Play() {
        Start();
        return *this;
    }

private:
    // Defined in the source file, so it can be instantiated only there; S has to derive from
    // ATweenAction for the fields it sets.
    template <class S>
    ATween& Add(std::shared_ptr<S> step, float seconds, ObjAction startAction);
};

// Advances every tween chain once a frame by the frame time.
class TweenUpdater : public SceneSingleton<TweenUpdater> {
public:
    void Update() override;
};

}  // namespace Varnok::Client
