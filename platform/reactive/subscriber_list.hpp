#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/subscription.hpp"

namespace Engine::Detail {

// The handlers of one source, in subscription order. Handlers may subscribe or unsubscribe
// while a value is being delivered: new ones wait for the next value, ended ones get nothing
// more.
template <class T>
class SubscriberList : public std::enable_shared_from_this<SubscriberList<T>> {
public:
    using Handler = std::function<void(const T&)>;

    Subscription Add(Handler handler) {
        const std::uint64_t id = nextId_++;
        entries_.push_back({id, std::move(handler)});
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
                if (--list.depth_ == 0) {
                    list.Compact();
                }
            }
        } depth(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].handler) {
                // A copy: the handler may end its own subscription while it runs.
                Handler handler = entries_[i].handler;
                handler(value);
            }
        }
    }

    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(
            entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.handler); }));
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };

    void Remove(std::uint64_t id) {
        for (Entry& entry : entries_) {
            if (entry.id == id) {
                entry.handler = nullptr;
            }
        }
        if (depth_ == 0) {
            Compact();
        }
    }

    void Compact() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const Entry& e) { return !e.handler; }),
                       entries_.end());
    }

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace Engine::Detail
