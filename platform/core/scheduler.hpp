#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/coroutine.hpp"
#include "platform/core/subscription.hpp"

namespace Engine {

class Clock;
class Component;

// Timers, delayed named calls and coroutines of one scene, run in the scheduler step of the
// frame (after every OnFrame). Due work runs in order of due time, then of scheduling.
// Work scheduled while the step runs waits for the next frame, except that a repeating timer
// that has fallen behind catches up within the step.
class Scheduler {
public:
    // Times compare with this tolerance, so a 1 s wait at 60 frames per second ends on frame 60.
    static constexpr double TimeTolerance = 1e-6;

    explicit Scheduler(const Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls the action once, `seconds` from now. The subscription cancels it.
    Subscription Delay(double seconds, std::function<void()> action);
    // Calls the action `firstDelay` from now and then every `period` seconds (every frame
    // when the period is zero or less).
    Subscription Repeat(double firstDelay, double period, std::function<void()> action);

    // Delayed calls of a component's named operation (see Component::Invoke). Once the
    // scheduler has held as many calls of names as long, scheduling one allocates nothing.
    void InvokeLater(Component& owner, std::string_view name, double delay, double period,
                     bool repeating);
    // Cancels the component's delayed calls of that name (all of them for an empty name).
    void CancelInvokes(const Component& owner, std::string_view name);
    bool IsInvoking(const Component& owner, std::string_view name) const;

    CoroutineId StartCoroutine(Component& owner, Coroutine coroutine);
    void StopCoroutine(CoroutineId id);
    void StopCoroutines(const Component& owner);
    std::size_t RunningCoroutines() const;

    // The scheduler step: due timers and calls, then coroutines whose wait is over.
    void Run();

private:
    struct Timer;
    struct HeapEntry;
    struct Running;

    std::uint32_t Add(double due, double period, bool repeating, std::function<void()> action,
                      Component* owner, std::string_view name);
    void Cancel(std::uint32_t slot, std::uint32_t generation);
    void Free(std::uint32_t slot);
    void Push(double due, std::uint64_t sequence, std::uint32_t slot);
    Subscription CancelHandle(std::uint32_t slot);
    void RunTimers(double now);
    void RunCoroutines();
    void Resume(Running& running);
    void RemoveFinishedCoroutines();

    const Clock& clock_;
    std::vector<Timer> timers_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<HeapEntry> heap_;
    // The name of the named call being made, kept apart from its timer, which may be freed.
    std::string calling_;
    std::uint64_t nextSequence_ = 0;
    std::vector<Running> coroutines_;
    CoroutineId nextCoroutineId_ = 1;
    bool runningCoroutines_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Engine
