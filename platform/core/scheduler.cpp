/*
 * Runs a scene's timers and coroutines, one step at a time, against the clock. Timers live in
 * reusable slots, and a heap of small entries gives the order in which they fall due; cancelling
 * only frees the slot, and the stale entry is dropped when it reaches the front. Run fires due
 * timers first, then resumes the coroutines whose wait is over. Stopping a coroutine only flags
 * it; a separate sweep destroys its frame and skips one that is still executing.
 */
#include "platform/core/scheduler.hpp"

#include <algorithm>
#include <exception>

#include "platform/core/clock.hpp"
#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/log/log.hpp"

namespace Engine {

struct Scheduler::Timer {
    double due = 0.0;
    double period = 0.0;
    bool repeating = false;
    bool active = false;
    // Goes up each time the slot is freed, so handles and heap entries made for an earlier timer
    // in this slot no longer match.
    std::uint32_t generation = 0;
    // What runs: the action, or the operation `name` of `owner` for a named call.
    std::function<void()> action;
    Component* owner = nullptr;
    std::string name;
};

// Refers to its timer by slot, not by address, because timers_ may move its elements as it grows.
struct Scheduler::HeapEntry {
    double due;
    std::uint64_t sequence;
    std::uint32_t slot;
    std::uint32_t generation;
};

struct Scheduler::Running {
    std::shared_ptr<Detail::CoroutineState> state;
    Coroutine::Handle root;
};

namespace {

// Orders the heap so that its front is the earliest due, then the earliest scheduled.
struct Later {
    template <class E>
    bool operator()(const E& a, const E& b) const {
        // The standard heap functions keep the largest element in front, hence the reversed
        // comparison. With equal due times, sequence 3 comes out before sequence 5. Times are
        // compared exactly here, since a tolerance would make the ordering inconsistent.
        return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    }
};

}  // namespace

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}

Scheduler::~Scheduler() {
    for (Running& running : coroutines_) {
        if (running.root) {
            running.root.destroy();
        }
    }
}

std::uint32_t Scheduler::Add(double due, double period, bool repeating,
                             std::function<void()> action, Component* owner,
                             std::string_view name) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(timers_.size());
        timers_.emplace_back();
        // Every slot can be free at once; freeing one then never allocates.
        freeSlots_.reserve(timers_.capacity());
    }
    Timer& timer = timers_[slot];
    timer.due = due;
    timer.period = period;
    timer.repeating = repeating;
    timer.active = true;
    timer.action = std::move(action);
    timer.owner = owner;
    timer.name.assign(name);
    Push(due, nextSequence_++, slot);
    return slot;
}

void Scheduler::Push(double due, std::uint64_t sequence, std::uint32_t slot) {
    heap_.push_back({due, sequence, slot, timers_[slot].generation});
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void Scheduler::Free(std::uint32_t slot) {
    Timer& timer = timers_[slot];
    timer.active = false;
    ++timer.generation;
    timer.action = nullptr;
    timer.owner = nullptr;
    timer.name.clear();
    freeSlots_.push_back(slot);
}

void Scheduler::Cancel(std::uint32_t slot, std::uint32_t generation) {
    if (slot < timers_.size() && timers_[slot].active && timers_[slot].generation == generation) {
        Free(slot);
    }
}

Subscription Scheduler::CancelHandle(std::uint32_t slot) {
    const std::uint32_t generation = timers_[slot].generation;
    // The handle may outlive the scheduler, so it holds a weak reference to alive_ and does
    // nothing once that is gone. If slot 3 has moved on from generation 4 to 5, a handle made for
    // 4 leaves the new timer alone.
    return Subscription([this, alive = std::weak_ptr<int>(alive_), slot, generation] {
        if (alive.lock()) {
            Cancel(slot, generation);
        }
    });
}

Subscription Scheduler::Delay(double seconds, std::function<void()> action) {
    return CancelHandle(
        Add(clock_.TimeSinceStart() + seconds, 0.0, false, std::move(action), nullptr, {}));
}

Subscription Scheduler::Repeat(double firstDelay, double period, std::function<void()> action) {
    return CancelHandle(
        Add(clock_.TimeSinceStart() + firstDelay, period, true, std::move(action), nullptr, {}));
}

void Scheduler::InvokeLater(Component& owner, std::string_view name, double delay, double period,
                            bool repeating) {
    Add(clock_.TimeSinceStart() + delay, period, repeating, nullptr, &owner, name);
}

void Scheduler::CancelInvokes(const Component& owner, std::string_view name) {
    for (std::uint32_t slot = 0; slot < timers_.size(); ++slot) {
        const Timer& timer = timers_[slot];
        if (timer.active && timer.owner == &owner && (name.empty() || timer.name == name)) {
            Free(slot);
        }
    }
}

// A one-shot call is freed before it is made, so it no longer counts from inside that call; a
// repeating one still does. An empty name matches any call of the owner.
bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& timer) {
        return timer.active && timer.owner == &owner && (name.empty() || timer.name == name);
    });
}

void Scheduler::Run() {
    RunTimers(clock_.TimeSinceStart());
    RunCoroutines();
}

void Scheduler::RunTimers(double now) {
    // Sequences from here on belong to work scheduled during this step. Stopping at them keeps an
    // action that reschedules itself with no delay from looping forever.
    const std::uint64_t limit = nextSequence_;
    while (!heap_.empty()) {
        const HeapEntry entry = heap_.front();
        if (entry.due > now + TimeTolerance || entry.sequence >= limit) {
            break;
        }
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        heap_.pop_back();
        Timer& timer = timers_[entry.slot];
        if (!timer.active || timer.generation != entry.generation) {
            continue;
        }
        // The call runs from locals: it may add timers (moving the slab) or cancel itself.
        Component* const owner = timer.owner;
        std::function<void()> action;
        if (owner != nullptr) {
            calling_.assign(timer.name);
        } else {
            action = std::move(timer.action);
        }
        const bool repeating = timer.repeating;
        const double period = timer.period;
        if (!repeating) {
            Free(entry.slot);
        }
        if (owner != nullptr) {
            owner->CallOperation(calling_);
        } else {
            action();
        }
        if (!repeating) {
            continue;
        }
        Timer& again = timers_[entry.slot];
        // The call may have cancelled this timer, and a new one may already sit in the slot; only
        // the generation tells them apart.
        if (!again.active || again.generation != entry.generation) {
            continue;
        }
        if (owner == nullptr) {
            again.action = std::move(action);
        }
        // A positive period advances from the planned time and keeps the old sequence, which is
        // below limit, so missed calls are made up: due at 1.0 with period 0.5, at time 2.2 it
        // runs for 1.0, 1.5 and 2.0, then waits for 2.5. A zero or negative period takes a fresh
        // sequence, which holds it back until the next step.
        if (period > 0.0) {
            again.due += period;
            Push(again.due, entry.sequence, entry.slot);
        } else {
            again.due = now;
            Push(again.due, nextSequence_++, entry.slot);
        }
    }
}

// Runs the coroutine up to its first suspension before returning. Ids start at 1, so 0 means it
// was already done and nothing was started; one that finishes within this first run still gets its
// own id.
CoroutineId Scheduler::StartCoroutine(Component& owner, Coroutine coroutine) {
    if (coroutine.Done()) {
        return 0;
    }
    auto state = std::make_shared<Detail::CoroutineState>();
    state->clock = &clock_;
    state->owner = &owner;
    state->id = nextCoroutineId_++;
    Coroutine::Handle root = coroutine.Release();
    root.promise().state = state;
    state->resume = root;
    coroutines_.push_back({state, root});
    Resume(coroutines_.back());
    const CoroutineId id = state->id;
    // While RunCoroutines is looping the sweep is left to it, since erasing would shift the
    // entries it walks by index.
    if (!runningCoroutines_) {
        RemoveFinishedCoroutines();
    }
    return id;
}

void Scheduler::StopCoroutine(CoroutineId id) {
    for (Running& running : coroutines_) {
        if (running.state->id == id) {
            running.state->cancelled = true;
        }
    }
    if (!runningCoroutines_) {
        RemoveFinishedCoroutines();
    }
}

void Scheduler::StopCoroutines(const Component& owner) {
    bool any = false;
    for (Running& running : coroutines_) {
        if (running.state->owner == &owner) {
            running.state->cancelled = true;
            any = true;
        }
    }
    if (any && !runningCoroutines_) {
        RemoveFinishedCoroutines();
    }
}

std::size_t Scheduler::RunningCoroutines() const {
    return static_cast<std::size_t>(std::count_if(
        coroutines_.begin(), coroutines_.end(),
        [](const Running& running) { return !running.state->cancelled && !running.root.done(); }));
}

void Scheduler::Resume(Running& running) {
    Detail::CoroutineState& state = *running.state;
    state.wait = Detail::CoroutineState::Wait::Frame;
    state.until = nullptr;
    state.running = true;
    // Copied because the resumed code may start coroutines and grow coroutines_, leaving the
    // running reference dangling; the state itself stays put on the heap.
    const Coroutine::Handle root = running.root;
    state.resume.resume();
    state.running = false;
    if (root.done() && root.promise().error) {
        try {
            std::rethrow_exception(root.promise().error);
        } catch (const std::exception& error) {
            Log::Error("coroutine of " + state.owner->TypeName() + " on '" +
                       state.owner->GetSceneObject().Name() + "' failed: " + error.what());
        } catch (...) {
            Log::Error("coroutine of " + state.owner->TypeName() + " on '" +
                       state.owner->GetSceneObject().Name() + "' failed");
        }
    }
}

void Scheduler::RunCoroutines() {
    using Wait = Detail::CoroutineState::Wait;
    runningCoroutines_ = true;
    const double now = clock_.TimeSinceStart();
    // Coroutines started during the loop land beyond count. StartCoroutine has already run their
    // first part, so they wait for the next step.
    const std::size_t count = coroutines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // By index and re-fetched: a resumed coroutine may start others.
        Detail::CoroutineState& state = *coroutines_[i].state;
        if (state.cancelled || coroutines_[i].root.done()) {
            continue;
        }
        bool ready = false;
        switch (state.wait) {
            case Wait::Frame:
                ready = true;
                break;
            case Wait::Time:
                // With wakeAt at 1.0, a clock at 0.9999995 is enough, so rounding in the time
                // doesn't cost an extra frame.
                ready = now + TimeTolerance >= state.wakeAt;
                break;
            case Wait::Until:
                ready = !state.until || state.until();
                break;
            case Wait::NextFrame:
                ready = clock_.FrameCount() >= state.wakeFrame;
                break;
            case Wait::Woken:
                ready = state.woken;
                break;
        }
        // The until predicate may itself have stopped this coroutine, so the flag is checked
        // again.
        if (ready && !state.cancelled) {
            Resume(coroutines_[i]);
        }
    }
    runningCoroutines_ = false;
    RemoveFinishedCoroutines();
}

void Scheduler::RemoveFinishedCoroutines() {
    auto finished = [](const Running& running) {
        return running.state->cancelled || running.root.done();
    };
    // Destroying a frame runs its destructors, which may stop further coroutines: collect first.
    std::vector<Running> ended;
    for (Running& running : coroutines_) {
        // A coroutine can stop itself, and destroying a frame that isn't suspended is undefined
        // behaviour, so a running one is left for a later sweep.
        if (finished(running) && !running.state->running) {
            ended.push_back(running);
        }
    }
    if (ended.empty()) {
        return;
    }
    // The condition matches the one above, so exactly the collected entries leave, and a nested
    // sweep can't destroy them a second time.
    coroutines_.erase(std::remove_if(coroutines_.begin(), coroutines_.end(),
                                     [&](const Running& running) {
                                         return finished(running) && !running.state->running;
                                     }),
                      coroutines_.end());
    for (Running& running : ended) {
        running.root.destroy();
    }
}

}  // namespace Engine
