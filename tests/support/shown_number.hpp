#pragma once

#include <cstdint>
#include <string>

namespace Engine::Testing {

// The number in an amount as the screen shows it ("+1,234$/min", "1,234$", "1,234"): its
// digits read in order, every other character skipped.
inline std::int64_t ShownNumber(const std::string& text) {
    std::int64_t value = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
        }
    }
    return value;
}

}  // namespace Engine::Testing
