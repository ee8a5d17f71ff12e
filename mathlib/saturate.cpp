/*
 * Narrowing conversions, rounding and 64-bit arithmetic that stop at the limits of the integer
 * type. One template does both floating-point conversions; the integer helpers detect overflow
 * first and then pick the limit on the side where the true result lies.
 */
#include "mathlib/saturate.hpp"

#include <cmath>
#include <limits>

namespace GameCore {

namespace {

template <typename Int>
Int Saturate(double value) {
    // Must come first: not-a-number fails both range comparisons and would reach the cast, which
    // is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // Both limits are powers of two (negated), so they are exact as doubles.
    constexpr double kUpper = -static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double kLower = static_cast<double>(std::numeric_limits<Int>::min());
    // The bound is one above the largest integer, because the int64 maximum has no exact double.
    // Everything below it truncates into range: 2147483647.5 becomes 2147483647.
    if (value >= kUpper) {
        return std::numeric_limits<Int>::max();
    }
    if (value < kLower) {
        return std::numeric_limits<Int>::min();
    }
    // The cast drops the fraction toward zero, so -2.7 becomes -2.
    return static_cast<Int>(value);
}

}  // namespace

std::int64_t SaturateToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

std::int32_t SaturateToInt32(double value) {
    return Saturate<std::int32_t>(value);
}

double RoundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) {
        return below + 1.0;
    }
    if (fraction < 0.5) {
        return below;
    }
    // Exactly halfway: 2.5 has the even floor 2 and stays there, 3.5 goes up to 4, and -2.5 has
    // the odd floor -3 and goes to -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::int32_t ClampToInt32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum overflows only when both operands have the same sign, so the sign of b tells the
        // direction.
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        // Subtracting a negative number can only overflow upward, and subtracting a positive one
        // only downward.
        return b < 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return difference;
}

}  // namespace GameCore
