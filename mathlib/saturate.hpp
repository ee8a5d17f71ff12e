#pragma once

#include <cstdint>

namespace GameCore {

// Conversions of floating-point values to integers that never overflow:
// out-of-range values become the nearest limit and not-a-number becomes 0.
std::int64_t SaturateToInt64(double value);
std::int32_t SaturateToInt32(double value);

// Rounds to the nearest integer, a value exactly halfway going to the even one.
double RoundHalfToEven(double value);

// An int64 result brought into the int32 range.
std::int32_t ClampToInt32(std::int64_t value);

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t SaturatingSub(std::int64_t a, std::int64_t b);

}  // namespace GameCore
