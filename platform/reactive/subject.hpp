#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/subscriber_list.hpp"
#include "platform/reactive/stream.hpp"

namespace Engine {

// The publishing side of a stream. Keep the subject private and hand out AsStream():
//
//     class Button : public Engine::Component {
//     public:
//         Engine::Stream<Engine::Unit> OnClickAsStream() const { return clicked_.AsStream(); }
//     private:
//         Engine::Subject<Engine::Unit> clicked_;   // clicked_.OnNext();
//     };
//
// A copy (a component copied from a template) starts with no subscribers.
template <class T = Unit>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) {}
    Subject& operator=(const Subject&) { return *this; }

    void OnNext(const T& value) {
        auto keep = list_;  // a handler may destroy the owner of this subject
        keep->Notify(value);
    }
    void OnNext() requires std::is_same_v<T, Unit> { OnNext(Unit{}); }

    // Subscribing to the stream after the subject is gone gives an ended subscription.
    Stream<T> AsStream() const {
        return Stream<T>([weak = std::weak_ptr<Detail::SubscriberList<T>>(list_)](
                             typename Stream<T>::Handler handler) {
            auto list = weak.lock();
            return list ? list->Add(std::move(handler)) : Subscription{};
        });
    }

    std::size_t SubscriberCount() const { return list_->Count(); }

private:
    std::shared_ptr<Detail::SubscriberList<T>> list_ =
        std::make_shared<Detail::SubscriberList<T>>();
};

}  // namespace Engine
