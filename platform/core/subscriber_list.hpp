#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/core/subscription.hpp"

namespace Engine {

// The value of a stream that carries no data (a click).
struct Unit {
    bool operator==(const Unit&) const = default;
};

}  // namespace Engine

namespace Engine::Detail {

// The handlers of one source, in subscription order, each called in place (no copy per
// value). Handlers may subscribe or unsubscribe while a value is being delivered: new ones
// wait for the next value, ended ones get nothing more. An ended handler is kept until the
// outermost delivery is over, so a handler that ends its own subscription finishes safely.
template <class T>
class SubscriberList : public std::enable_shared_from_this<SubscriberList<T>> {
public:
    using Handler = std::function<void(const T&)>;

    Subscription Add(Handler handler) {
        const std::uint64_t id = nextId_++;
        entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(handler), true}));
        return Subscription([list = this->weak_from_this(), id] {
            if (auto locked = list.lock()) {
                locked->Remove(id);
            }
        });
    }

    void Notify(const T& value) {
        struct Depth {
            SubscriberList& list;
            explicit Depth(SubscriberList& l) : list(l) { ++list.depth_; }
            ~Depth() {
                if (--list.depth_ == 0 && list.ended_) {
                    list.Compact();
                }
            }
        } depth(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Each entry has a place of its own, so subscribing meanwhile moves no handler.
            Entry& entry = *entries_[i];
            if (entry.active) {
                entry.handler(value);
            }
        }
    }

    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                      [](const auto& e) { return e->active; }));
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool active;
    };

    void Remove(std::uint64_t id) {
        for (auto& entry : entries_) {
            if (entry->id == id) {
                entry->active = false;
                ended_ = true;
            }
        }
        if (depth_ == 0) {
            Compact();
        }
    }

    // Ended handlers are destroyed after the list is whole again: their captures may end
    // further subscriptions of this list.
    void Compact() {
        const auto split = std::stable_partition(entries_.begin(), entries_.end(),
                                                 [](const auto& e) { return e->active; });
        std::vector<std::unique_ptr<Entry>> ended(std::make_move_iterator(split),
                                                  std::make_move_iterator(entries_.end()));
        entries_.erase(split, entries_.end());
        ended_ = false;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
    bool ended_ = false;
};

}  // namespace Engine::Detail
