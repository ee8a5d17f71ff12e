#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Pellisk {

// A multicast event whose handler list is swapped in with a compare-and-swap loop,
// so handlers can be added and removed from several threads without a lock.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = int;

    HandlerId Add(Handler handler) {
        const HandlerId id = nextId_.fetch_add(1) + 1;
        Update([&](List& list) { list.emplace_back(id, handler); });
        return id;
    }

    void Remove(HandlerId id) {
        Update([&](List& list) {
            std::erase_if(list, [&](auto& entry) { return entry.first == id; });
        });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> list = handlers_.load();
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
        std::shared_ptr<const List> current = handlers_.load();
        std::shared_ptr<const List> next;
        do {
            auto copy = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            change(*copy);
            next = std::move(copy);
        } while (!handlers_.compare_exchange_weak(current, next));
    }

    std::atomic<std::shared_ptr<const List>> handlers_;
    std::atomic<HandlerId> nextId_{0};
};

}  // namespace Pellisk
