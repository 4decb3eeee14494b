// Chains of timed steps run one after another on the per-frame tick: call an action, wait, or (in
// the client's chains) move, scale, fade or animate a scene object over a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Varnok::Base {

class TweenAction {
public:
    virtual ~TweenAction() = default;

    bool isWait = false;  // waits for a release instead of running on time
    float time = 0;       // seconds; 0 or less completes at once
    float nowTime = 0;
    std::function<void()> startAction;

    virtual void Start() {
        if (startAction) startAction();
    }
    // Applies the step at a progress (the last call may pass more than 1). Nothing in the base.
    virtual void Update(float /*progress*/) {}

    // Advances the step by the frame time; true when it is done.
    bool UpdateTween(float frameTime);
};

// A call: runs its action when it starts.
class FuncTween : public TweenAction {
public:
    explicit FuncTween(std::function<void()> action) { startAction = std::move(action); }
};

// A pause.
class WaitTween : public TweenAction {
public:
    explicit WaitTween(float seconds) { time = seconds; }
};

// A step meant to wait for a battle animation to report back.
class WaitAttackTween : public TweenAction {};

class LogicTween : public std::enable_shared_from_this<LogicTween> {
public:
    virtual ~LogicTween() = default;

    static std::shared_ptr<LogicTween> Create() { return std::make_shared<LogicTween>(); }

    std::vector<std::shared_ptr<TweenAction>> actionList;
    std::function<void(bool)> finishEvent;
    bool finishFlag = false;

    LogicTween& AddTweenAction(std::shared_ptr<TweenAction> step);
    LogicTween& AddLogicTweenAction(std::shared_ptr<TweenAction> step);
    LogicTween& Func(std::function<void()> action);
    LogicTween& Wait(float seconds);
    void Append(std::shared_ptr<TweenAction> step);

    // Queues the chain on the tween manager and starts its first step at once.
    void Start();
    void StartNext();
    void Update(float frameTime);
    void ActionDone();

    // The scene object a client chain is bound to; the model's chains are bound to none.
    virtual const void* BoundObject() const { return nullptr; }
    // Ends the chain early: finished, finishEvent(false), no steps left.
    virtual void Clean();
};

}  // namespace Varnok::Base
