#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/subscriber_list.hpp"
#include "platform/core/subscription.hpp"

namespace Engine {

// The subscribing side of a source of values: button clicks, toggle changes, timer ticks,
// an observable value's changes. A default-constructed stream never delivers anything.
//
//     button.OnClickAsStream().Subscribe([this] { Open(); }).TieTo(*this);
template <class T>
class Stream {
public:
    using Handler = std::function<void(const T&)>;
    using SubscribeFunction = std::function<Subscription(Handler)>;

    Stream() = default;
    explicit Stream(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

    Subscription Subscribe(Handler handler) const {
        return subscribe_ && handler ? subscribe_(std::move(handler)) : Subscription{};
    }
    // For handlers that do not need the value.
    template <class F>
    requires(std::invocable<F> && !std::invocable<F, const T&>) Subscription Subscribe(F handler)
    const {
        return Subscribe(Handler([h = std::move(handler)](const T&) mutable { h(); }));
    }

    // Only the values that pass the test.
    Stream Where(std::function<bool(const T&)> test) const {
        return Stream([source = *this, test = std::move(test)](Handler handler) {
            return source.Subscribe(Handler([test, handler = std::move(handler)](const T& v) {
                if (test(v)) {
                    handler(v);
                }
            }));
        });
    }

    // Drops the first `count` values of each subscription (Skip(1) on an observable value:
    // changes only, not the current value).
    Stream Skip(std::size_t count) const {
        return Stream([source = *this, count](Handler handler) {
            auto seen = std::make_shared<std::size_t>(0);
            return source.Subscribe(
                Handler([seen, count, handler = std::move(handler)](const T& v) {
                    if ((*seen)++ >= count) {
                        handler(v);
                    }
                }));
        });
    }

    template <class F>
    auto Select(F map) const -> Stream<std::decay_t<std::invoke_result_t<F, const T&>>> {
        using U = std::decay_t<std::invoke_result_t<F, const T&>>;
        return Stream<U>(
            [source = *this, map = std::move(map)](typename Stream<U>::Handler handler) {
                return source.Subscribe(
                    Handler([map, handler = std::move(handler)](const T& v) { handler(map(v)); }));
            });
    }

private:
    SubscribeFunction subscribe_;
};

}  // namespace Engine
