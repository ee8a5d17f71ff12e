/*
 * Wraps a coroutine handle as a move-only sequence that can be walked with range-for or with Next
 * and Current. Both ways go through Resume, which runs the body to its next co_yield and passes on
 * an exception it threw. The Generator owns the coroutine frame, and its iterators only borrow it.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <iterator>
#include <utility>

namespace Utilities {

// A lazy sequence: the coroutine body runs only as far as the next value asked for.
// Single pass; a range-for walks it once.
template <typename T>
class Generator {
public:
    struct promise_type {
        // Value-initialised before the first yield, so T needs a default constructor.
        T current{};
        std::exception_ptr error;

        Generator get_return_object() {
            return Generator(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive, so done() and the stored error can
        // still be read. Destroy has to free it.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            current = std::move(value);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    // Holds a bare handle and must not outlive the Generator that owns the frame. Moving the
    // Generator keeps it valid, since the frame itself does not move.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

        const T& operator*() const { return handle_.promise().current; }
        Iterator& operator++() {
            Generator::Resume(handle_);
            return *this;
        }
        void operator++(int) { ++*this; }
        // A default-constructed Generator has a null handle and so compares as already ended.
        bool operator==(std::default_sentinel_t) const { return !handle_ || handle_.done(); }

    private:
        std::coroutine_handle<promise_type> handle_;
    };

    Generator() = default;
    Generator(Generator&& other) noexcept
        : handle_(std::exchange(other.handle_, {})), started_(other.started_) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
            started_ = other.started_;
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() { Destroy(); }

    // Starts the walk: computes the first value.
    Iterator begin() {
        // A second begin(), or one after Next(), does not advance: it continues at the current
        // value.
        if (handle_ && !started_) {
            started_ = true;
            Resume(handle_);
        }
        return Iterator(handle_);
    }
    std::default_sentinel_t end() const { return {}; }

    // Computes the next value; false when the sequence has ended.
    bool Next() {
        if (!handle_ || handle_.done()) {
            return false;
        }
        started_ = true;
        Resume(handle_);
        return !handle_.done();
    }
    // The value computed by the last successful Next().
    const T& Current() const { return handle_.promise().current; }

private:
    explicit Generator(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    static void Resume(std::coroutine_handle<promise_type> handle) {
        handle.resume();
        if (handle.promise().error) {
            // The exchange clears the error, so it is thrown once. The coroutine has finished by
            // then, and a later Next() returns false.
            std::rethrow_exception(std::exchange(handle.promise().error, nullptr));
        }
    }

    void Destroy() {
        if (handle_) {
            handle_.destroy();
        }
    }

    std::coroutine_handle<promise_type> handle_;
    bool started_ = false;
};

}  // namespace Utilities
