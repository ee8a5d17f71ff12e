#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/core/subscriber_list.hpp"
#include "platform/reactive/stream.hpp"

namespace Engine {

// A value cell: subscribing delivers the current value at once and then every change;
// setting a value equal to the current one notifies nobody.
//
//     saveData.Coin.Subscribe([this](int coins) { ShowCoins(coins); }).TieTo(*this);
//
// Copies carry the value only, never the subscribers; assigning sets the value (and notifies
// this cell's own subscribers when it changes).
template <class T>
class ObservableValue {
public:
    using Handler = std::function<void(const T&)>;

    ObservableValue() = default;
    explicit ObservableValue(T value) : value_(std::move(value)) {}
    ObservableValue(const ObservableValue& other) : value_(other.value_) {}
    // Safe on itself: SetValue ignores an equal value.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    ObservableValue& operator=(const ObservableValue& other) {
        SetValue(other.value_);
        return *this;
    }

    const T& Value() const { return value_; }
    void SetValue(T value) {
        if (value_ == value) {
            return;
        }
        value_ = std::move(value);
        auto keep = subscribers_;  // a handler may destroy this cell's owner
        keep->Notify(value_);
    }

    Subscription Subscribe(Handler handler) const {
        if (!handler) {
            return {};
        }
        handler(value_);
        return subscribers_->Add(std::move(handler));
    }

    // The same subscription as a stream (current value first, then changes).
    Stream<T> AsStream() const {
        return Stream<T>(
            [this, weak = std::weak_ptr<Detail::SubscriberList<T>>(subscribers_)](Handler handler) {
                return weak.lock() ? Subscribe(std::move(handler)) : Subscription{};
            });
    }

    std::size_t SubscriberCount() const { return subscribers_->Count(); }

private:
    T value_{};
    std::shared_ptr<Detail::SubscriberList<T>> subscribers_ =
        std::make_shared<Detail::SubscriberList<T>>();
};

using ObservableInt = ObservableValue<std::int32_t>;
using ObservableBool = ObservableValue<bool>;

}  // namespace Engine
