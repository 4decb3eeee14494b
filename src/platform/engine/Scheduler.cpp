/*
 * Holds all waiting steps in one vector and runs those whose condition is met when RunDue is
 * called. Delays are measured from the clock values stored by the latest RunDue, not from the
 * moment of the call. Ids only rise and entries are appended, so the vector stays sorted by id,
 * and RunDue relies on that to resume after a step has changed it.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>

namespace Varnok::Engine {

// The flag is set before the listeners run, so a listener that calls Complete again returns at
// once.
void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1;
    completed.Invoke(this);
}

int Scheduler::Add(Entry e) {
    e.id = ++nextId_;
    entries_.push_back(std::move(e));
    return nextId_;
}

int Scheduler::After(Owner owner, double seconds, Step step) {
    return Add({0, owner, 0, playTime_ + seconds, 0, nullptr, std::move(step)});
}

int Scheduler::AfterUnscaled(Owner owner, double seconds, Step step) {
    return Add({0, owner, 1, unscaledTime_ + seconds, 0, nullptr, std::move(step)});
}

int Scheduler::NextFrame(Owner owner, Step step) {
    return Add({0, owner, 2, 0, frame_, nullptr, std::move(step)});
}

// A null operation counts as done, so its step runs at the next pass.
int Scheduler::WhenDone(Owner owner, OperationPtr op, Step step) {
    return Add({0, owner, 3, 0, 0, std::move(op), std::move(step)});
}

void Scheduler::Cancel(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void Scheduler::CancelOwner(Owner owner) {
    if (!owner) return;
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

std::size_t Scheduler::PendingOf(Owner owner) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [owner](const Entry& e) { return e.owner == owner; }));
}

void Scheduler::RunDue(double playTime, double unscaledTime, int64_t frame) {
    playTime_ = playTime;
    unscaledTime_ = unscaledTime;
    frame_ = frame;
    int lastId = nextId_;  // steps added while these run wait for the next pass
    for (std::size_t i = 0; i < entries_.size();) {
        const Entry& e = entries_[i];
        bool due = e.id <= lastId &&
                   ((e.kind == 0 && playTime >= e.due) || (e.kind == 1 && unscaledTime >= e.due) ||
                    (e.kind == 2 && frame > e.frame) || (e.kind == 3 && (!e.op || e.op->isDone())));
        if (!due) {
            ++i;
            continue;
        }
        // The id is copied and the step moved out before the erase, because the erase invalidates
        // e and the step itself may add or cancel entries. With ids 3, 5, 8, if step 5 cancels 3,
        // the search below lands on 8 at index 0.
        int id = e.id;
        Step step = std::move(entries_[i].step);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        Guarded("scheduled step", step);
        // The step may have cancelled others: find our place again.
        i = 0;
        while (i < entries_.size() && entries_[i].id < id) ++i;
    }
}

}  // namespace Varnok::Engine
