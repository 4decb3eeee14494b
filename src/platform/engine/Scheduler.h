// Asynchronous steps on the main loop: after some seconds of play time, at the next frame, or
// when an operation completes. Each step has an owner; destroying the owner (a component or an
// object) cancels its steps. No thread is involved.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace Varnok::Engine {

// Something that finishes later: a scene load or unload, a web request, a download.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    void SetProgress(float p) { progress_ = p; }
    // Marks it done and runs the completion listeners (once).
    void Complete();
    Event<AsyncOperation*> completed;
    std::string name;

private:
    float progress_ = 0;
    bool done_ = false;
};
using OperationPtr = std::shared_ptr<AsyncOperation>;

class Scheduler {
public:
    using Owner = const void*;
    using Step = std::function<void()>;

    int After(Owner owner, double seconds, Step step);       // play time (scaled)
    int AfterUnscaled(Owner owner, double seconds, Step step);
    int NextFrame(Owner owner, Step step);
    int WhenDone(Owner owner, OperationPtr op, Step step);
    void Cancel(int id);
    void CancelOwner(Owner owner);
    std::size_t Pending() const { return entries_.size(); }
    std::size_t PendingOf(Owner owner) const;

    // Runs the steps that are due (the engine calls it once a frame); steps added meanwhile wait.
    void RunDue(double playTime, double unscaledTime, int64_t frame);

private:
    struct Entry {
        int id;
        Owner owner;
        int kind;  // 0 play time, 1 unscaled time, 2 frame, 3 operation
        double due = 0;
        int64_t frame = 0;
        OperationPtr op;
        Step step;
    };
    int Add(Entry e);
    std::vector<Entry> entries_;
    int nextId_ = 0;
    double playTime_ = 0, unscaledTime_ = 0;
    int64_t frame_ = 0;
};

}  // namespace Varnok::Engine
