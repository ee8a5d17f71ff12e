#pragma once

#include <functional>
#include <utility>

namespace Engine {

class Component;

// Ends something (a subscription, a timer, a frame hook) when destroyed. Move-only.
// TieTo hands it to a component, which ends it when the component is destroyed.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Unsubscribe();
            end_ = std::exchange(other.end_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    void Unsubscribe() {
        if (auto end = std::exchange(end_, nullptr)) {
            end();
        }
    }
    bool Active() const { return static_cast<bool>(end_); }

    // Moves this subscription into the component: it then lasts until the component is
    // destroyed (hiding or disabling the component does not end it).
    void TieTo(Component& component);

private:
    std::function<void()> end_;
};

}  // namespace Engine
