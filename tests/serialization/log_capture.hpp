/*
 * Registers a log sink for the object's lifetime and stores each line with its level under a
 * mutex; readers get copies.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/log/log.hpp"

// Collects every log and console line written while it lives.
class LogCapture {
public:
    LogCapture()
        : sink_([this](Engine::LogLevel level, std::string_view line) {
              std::lock_guard lock(mutex_);
              // The text is copied because a view need not outlive the call.
              entries_.push_back({level, std::string(line)});
          }) {}

    struct Entry {
        Engine::LogLevel level;
        std::string line;
    };

    std::vector<Entry> Entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& entry : Entries()) {
            lines.push_back(entry.line);
        }
        return lines;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    // Declared last, so the mutex and list exist before the first line arrives and outlive the
    // sink.
    Engine::ScopedLogSink sink_;
};
