#pragma once

#include <cstdint>
#include <limits>

#include "platform/reactive/observable_value.hpp"

namespace Tycoon {

// Coins and counters are int32 and only grow through additions: an addition that would
// pass the int32 range stops at its end instead of wrapping to the other sign.
constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount) {
    const std::int64_t sum = value + amount;
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (sum < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(sum);
}

inline void AddSaturating(Engine::ObservableInt& field, std::int64_t amount) {
    field.SetValue(SaturatingAdd(field.Value(), amount));
}

}  // namespace Tycoon
