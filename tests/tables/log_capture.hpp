/*
 * Records log lines for a test by installing a sink that copies each one into a searchable list.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/log/log.hpp"

namespace TBL::Testing {

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture()
        : sink_([this](Engine::LogLevel level, std::string_view line) {
              lines.push_back({level, std::string(line)});
          }) {}

    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

    bool Contains(const std::string& part) const {
        for (const Line& line : lines) {
            if (line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    // Declared after the list, so it is constructed later and destroyed earlier; its callback
    // cannot run without the list.
    Engine::ScopedLogSink sink_;
};

}  // namespace TBL::Testing
