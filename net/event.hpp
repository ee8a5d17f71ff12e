#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Pellisk {

// A multicast event safe to subscribe to from several threads. The handler list is
// immutable once published: a change publishes a new list, and Raise calls a snapshot
// without holding the lock, so handlers may subscribe or unsubscribe while it runs.
// (A short lock guards the pointer swap; libstdc++'s atomic shared_ptr is not visible
// to the thread sanitizer.)
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = int;

    HandlerId Add(Handler handler) {
        const HandlerId id = nextId_.fetch_add(1) + 1;
        Update([&](List& list) { list.emplace_back(id, std::move(handler)); });
        return id;
    }

    void Remove(HandlerId id) {
        Update([&](List& list) {
            std::erase_if(list, [&](auto& entry) { return entry.first == id; });
        });
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> list;
        {
            std::lock_guard lock(swapLock_);
            list = handlers_;
        }
        if (!list) {
            return;
        }
        for (const auto& entry : *list) {
            entry.second(args...);
        }
    }

private:
    using List = std::vector<std::pair<HandlerId, Handler>>;

    template <typename Change>
    void Update(Change change) {
        std::lock_guard lock(swapLock_);
        auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        change(*next);
        handlers_ = std::move(next);
    }

    mutable std::mutex swapLock_;
    std::shared_ptr<const List> handlers_;
    std::atomic<HandlerId> nextId_{0};
};

}  // namespace Pellisk
