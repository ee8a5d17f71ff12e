/*
 * Stores named web callbacks behind one mutex, and hands readers a copy they can walk without
 * holding it.
 */
#include "net/www_async_process.hpp"

#include <stdexcept>

namespace Pellisk {

std::map<std::string, WWWAsyncCallback> WWWAsyncProcess::WWWCallbacks() const {
    std::lock_guard lock(mutex_);
    return wwwCallbacks;
}

void WWWAsyncProcess::Add(const std::string& key, WWWAsyncCallback value) {
    bool added = false;
    {
        std::lock_guard lock(mutex_);
        added = wwwCallbacks.emplace(key, std::move(value)).second;
    }
    // Checked after the lock is gone; a duplicate key leaves the first callback in place.
    if (!added) {
        throw std::invalid_argument("a web callback named \"" + key +
                                    "\" is already registered; use another key");
    }
}

}  // namespace Pellisk
