/*
 * Copies each line handed to its log sink into a list guarded by a mutex. The queries work on a
 * snapshot taken under the lock, so logging from other threads can go on while they search it.
 */
#include "tests/support/log_capture.hpp"

#include <algorithm>

namespace Engine::Testing {

LogCapture::LogCapture()
    : sink_([this](LogLevel level, std::string_view line) { Add(level, line); }) {}

void LogCapture::Add(LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex_);
    // A string_view owns no characters, so the entry keeps its own copy.
    entries_.push_back({level, std::string(line)});
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    for (const Entry& entry : Entries()) {
        lines.push_back(entry.line);
    }
    return lines;
}

bool LogCapture::Contains(std::string_view part) const {
    const std::vector<Entry> entries = Entries();
    return std::any_of(entries.begin(), entries.end(), [part](const Entry& entry) {
        return entry.line.find(part) != std::string::npos;
    });
}

}  // namespace Engine::Testing
