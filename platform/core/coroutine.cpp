/*
 * Connects co_await expressions to the state shared by all frames of one started coroutine. Each
 * wait records the innermost frame and its wake condition there, while nested coroutines pass
 * control directly to one another.
 */
#include "platform/core/coroutine.hpp"

#include <stdexcept>

#include "platform/core/clock.hpp"

namespace Engine {

namespace {

// The state must exist before the first wait. Storing the handle here makes a later resume enter
// the frame that waited, not its outermost caller.
Detail::CoroutineState& StateOf(Coroutine::Handle awaiting) {
    if (!awaiting.promise().state) {
        throw std::logic_error("a coroutine awaited before it was started: use StartCoroutine");
    }
    Detail::CoroutineState& state = *awaiting.promise().state;
    state.resume = awaiting;
    return state;
}

}  // namespace

// Points resume back at the parent before switching to it, since the finished child's frame may
// soon be destroyed. An outermost coroutine has no parent, so control returns to whoever resumed
// it.
std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        if (promise.state) {
            promise.state->resume = promise.continuation;
        }
        return promise.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Coroutine::await_suspend(Handle awaiting) noexcept {
    handle_.promise().state = awaiting.promise().state;
    handle_.promise().continuation = awaiting;
    return handle_;
}

void Coroutine::await_resume() const {
    if (handle_ && handle_.promise().error) {
        std::rethrow_exception(handle_.promise().error);
    }
}

// The weak pointer makes a late call harmless.
void Waker::Wake() const {
    if (auto state = state_.lock()) {
        state->woken = true;
    }
}

Waker SuspendUntilWoken(Coroutine::Handle awaiting) {
    Detail::CoroutineState& state = StateOf(awaiting);
    state.wait = Detail::CoroutineState::Wait::Woken;
    state.woken = false;
    return Waker(awaiting.promise().state);
}

void WaitForSeconds::await_suspend(Coroutine::Handle awaiting) const {
    Detail::CoroutineState& state = StateOf(awaiting);
    state.wait = Detail::CoroutineState::Wait::Time;
    // Waiting 0.5 at scene time 2.0 stores 2.5.
    state.wakeAt = state.clock->TimeSinceStart() + seconds;
}

void WaitUntilCondition::await_suspend(Coroutine::Handle awaiting) {
    Detail::CoroutineState& state = StateOf(awaiting);
    state.wait = Detail::CoroutineState::Wait::Until;
    state.until = std::move(condition);
}

void WaitForNextFrame::await_suspend(Coroutine::Handle awaiting) const {
    Detail::CoroutineState& state = StateOf(awaiting);
    state.wait = Detail::CoroutineState::Wait::NextFrame;
    state.wakeFrame = state.clock->FrameCount() + 1;
}

}  // namespace Engine
