#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace Pellisk {

// A finished web request as its callback sees it.
struct WWWRequest {
    std::string url;
    long status = 0;
    std::string text;
    std::string error;
};

using WWWAsyncCallback = std::function<void(const WWWRequest&)>;

// A thread-safe registry of named callbacks for web requests.
class WWWAsyncProcess {
public:
    // A snapshot of the registry, taken under its lock.
    std::map<std::string, WWWAsyncCallback> WWWCallbacks() const;
    // Throws std::invalid_argument when the key is already registered.
    void Add(const std::string& key, WWWAsyncCallback value);

private:
    mutable std::mutex mutex_;
    std::map<std::string, WWWAsyncCallback> wwwCallbacks;
};

}  // namespace Pellisk
