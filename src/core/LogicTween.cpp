/*
 * Runs a chain's steps in order: the front of actionList is the current step, and Update advances
 * it by the frame time. ActionDone erases a finished step and starts the next one or, after the
 * last, sets finishFlag and reports finishEvent(true).
 */
#include "core/LogicTween.h"

#include <stdexcept>

#include "core/TweenManager.h"

namespace Varnok::Base {

bool TweenAction::UpdateTween(float frameTime) {
    // A waiting step gets the raw frame time instead of a progress and never finishes here;
    // something else must call ActionDone to move on.
    if (isWait) {
        Update(frameTime);
        return false;
    }
    float progress;
    bool done;
    if (time > 0) {
        // Not clamped: with time 2 and frames of 1.5 and 1, progress is 0.75, then 1.25 and done.
        // The extra 0.5 s is not passed to the next step.
        nowTime += frameTime;
        progress = nowTime / time;
        done = progress >= 1;
    } else {
        progress = 1;
        done = true;
    }
    Update(progress);
    return done;
}

LogicTween& LogicTween::AddTweenAction(std::shared_ptr<TweenAction> step) {
    actionList.push_back(std::move(step));
    return *this;
}

LogicTween& LogicTween::AddLogicTweenAction(std::shared_ptr<TweenAction> step) {
    step->isWait = false;
    step->time = 0;
    actionList.push_back(std::move(step));
    return *this;
}

LogicTween& LogicTween::Func(std::function<void()> action) {
    return AddTweenAction(std::make_shared<FuncTween>(std::move(action)));
}

LogicTween& LogicTween::Wait(float seconds) { return AddTweenAction(std::make_shared<WaitTween>(seconds)); }

void LogicTween::Append(std::shared_ptr<TweenAction> step) { actionList.push_back(std::move(step)); }

void LogicTween::Start() {
    if (actionList.empty()) throw std::logic_error("a tween chain was started without a step");
    // shared_from_this needs the chain to be owned by a shared_ptr, as Create makes it.
    TweenManager::Instance().AddTween(shared_from_this());
    StartNext();
}

// Starts the current step and gives it a first update of no time, so that steps of no duration
// complete (and the following ones start) at once.
void LogicTween::StartNext() {
    auto step = actionList.front();  // kept alive while it runs
    step->Start();
    Update(0);
}

void LogicTween::Update(float frameTime) {
    if (finishFlag || actionList.empty()) return;
    auto step = actionList.front();
    if (step->UpdateTween(frameTime)) ActionDone();
}

void LogicTween::ActionDone() {
    if (!actionList.empty()) actionList.erase(actionList.begin());
    if (!actionList.empty()) {
        StartNext();
        return;
    }
    finishFlag = true;
    if (finishEvent) finishEvent(true);
}

void LogicTween::Clean() {
    // Set before the callback, so an Update made from inside finishEvent does nothing.
    finishFlag = true;
    if (finishEvent) finishEvent(false);
    actionList.clear();
}

}  // namespace Varnok::Base
