#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Clock;
class Component;
using CoroutineId = std::uint64_t;

namespace Detail {
// What a running coroutine waits for; shared by all frames of one started coroutine.
struct CoroutineState {
    enum class Wait { Frame, Time, Until, NextFrame, Woken };
    const Clock* clock = nullptr;
    Component* owner = nullptr;
    CoroutineId id = 0;
    std::coroutine_handle<> resume;  // the innermost suspended frame
    Wait wait = Wait::Frame;
    double wakeAt = 0.0;
    std::uint64_t wakeFrame = 0;
    std::function<bool()> until;
    bool woken = false;
    bool running = false;
    bool cancelled = false;
};
}  // namespace Detail

// A sequence with waits, owned by the component that started it (Component::StartCoroutine).
// It runs at once up to its first wait, is resumed in the scheduler step of the frame, and
// ends when its component is disabled or destroyed.
//
//     Engine::Coroutine Blink() {
//         while (true) {
//             light.SetActive(false);
//             co_await Engine::Wait(0.5);
//             light.SetActive(true);
//             co_await Engine::WaitUntil([this] { return ready; });
//             co_await FadeOut();          // another coroutine: runs to its end first
//         }
//     }
//     ...  StartCoroutine(Blink());
//
// Only engine awaitables may be awaited: Wait, WaitUntil, NextFrame, another Coroutine, or an
// awaitable built on SuspendUntilWoken (see below).
class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::shared_ptr<Detail::CoroutineState> state;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Coroutine() = default;
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, nullptr); }

    // Awaiting a coroutine runs it inside the awaiting one until it ends; its failure is
    // rethrown in the awaiting coroutine.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const;

private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = nullptr;
        }
    }
    Handle handle_;
};

// Resumes a coroutine suspended by SuspendUntilWoken in the next scheduler step. Safe to keep
// and call after the coroutine has ended (it then does nothing).
class Waker {
public:
    Waker() = default;
    explicit Waker(std::weak_ptr<Detail::CoroutineState> state) : state_(std::move(state)) {}
    void Wake() const;

private:
    std::weak_ptr<Detail::CoroutineState> state_;
};

// Building block for awaitables of other libraries:
//
//     struct TweenDone {
//         Tween& tween;
//         bool await_ready() const { return tween.Finished(); }
//         void await_suspend(Engine::Coroutine::Handle h) {
//             tween.OnComplete([w = Engine::SuspendUntilWoken(h)] { w.Wake(); });
//         }
//         void await_resume() const {}
//     };
Waker SuspendUntilWoken(Coroutine::Handle awaiting);

struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle awaiting) const;
    void await_resume() const noexcept {}
};

struct WaitUntilCondition {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Coroutine::Handle awaiting);
    void await_resume() const noexcept {}
};

struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle awaiting) const;
    void await_resume() const noexcept {}
};

// Resumes once the virtual clock has advanced by the given seconds.
inline WaitForSeconds Wait(double seconds) {
    return {seconds};
}
// Resumes in the first scheduler step in which the condition holds (tested once per frame;
// not suspended at all when it already holds).
inline WaitUntilCondition WaitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}
// Resumes in the next frame.
inline WaitForNextFrame NextFrame() {
    return {};
}

}  // namespace Engine
