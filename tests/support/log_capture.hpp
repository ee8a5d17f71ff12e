#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log.hpp"

namespace Engine::Testing {

// Collects every log and console line written while it lives, from any thread.
class LogCapture {
public:
    LogCapture();

    struct Entry {
        LogLevel level;
        std::string line;
    };

    std::vector<Entry> Entries() const;
    std::vector<std::string> Lines() const;
    // Whether some line holds `part`.
    bool Contains(std::string_view part) const;

private:
    void Add(LogLevel level, std::string_view line);

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    ScopedLogSink sink_;
};

}  // namespace Engine::Testing
