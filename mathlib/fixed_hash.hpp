#pragma once

#include <cstdint>

namespace GameCore {

// Hash code of a 64-bit integer: its low and high halves, exclusive or.
inline std::int32_t Int64HashCode(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                     static_cast<std::uint32_t>(bits >> 32));
}

}  // namespace GameCore
