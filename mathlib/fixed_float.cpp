/*
 * Converts between numbers and raw hundredths, and does the arithmetic on them. The four operators
 * leave fixed point, compute in float and return through Create, while comparison, negation and
 * Square work on the raw integer directly.
 */
#include "mathlib/fixed_float.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "mathlib/saturate.hpp"

namespace GameCore {

namespace {

// ToFloat scales by the single-precision 0.01 widened to double, not by the double 0.01.
constexpr double kFloatHundredth = static_cast<double>(0.01f);

}  // namespace

FixedFloat FixedFloat::Create(float value) {
    return CreateRawData(SaturateToInt64(RoundHalfToEven(static_cast<double>(value) * 100.0)));
}

// Widened before multiplying, so no 32-bit input can overflow.
FixedFloat FixedFloat::Create(std::int32_t value) {
    return CreateRawData(static_cast<std::int64_t>(value) * 100);
}

// A float holds about seven digits, so large values lose their hundredths: raw 1234567890 reads as
// 12345679.
float FixedFloat::ToFloat() const {
    return static_cast<float>(static_cast<double>(Value) * kFloatHundredth);
}

double FixedFloat::ToDouble() const {
    return static_cast<double>(Value) * 0.01;
}

std::string FixedFloat::ToString() const {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, ToFloat());
    // to_chars writes no terminating zero, so the end pointer sets the length. The text is the
    // shortest that reads back as the same float: raw 150 gives "1.5".
    return std::string(buffer, result.ptr);
}

// The lower bound is tested first, so with min above max a value below min still returns min.
FixedFloat FixedFloat::Clamp(FixedFloat value, FixedFloat min, FixedFloat max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

// Value and bounds are rounded to hundredths before they are compared.
FixedFloat FixedFloat::Clamp(float value, float min, float max) {
    return Clamp(Create(value), Create(min), Create(max));
}

FixedFloat FixedFloat::Clamp(FixedFloat value, float min, float max) {
    return Clamp(value, Create(min), Create(max));
}

FixedFloat FixedFloat::Square() const {
    std::int64_t product = 0;
    // A square cannot be negative, so an overflow can only mean the upper limit.
    if (__builtin_mul_overflow(Value, Value, &product)) {
        return CreateRawData(std::numeric_limits<std::int64_t>::max());
    }
    return CreateRawData(product);
}

FixedFloat FixedFloat::Sqrt(float value) {
    return Sqrt(Create(value));
}

// Negative input gives zero instead of NaN. For 2.00 the root 1.41421 is stored as 141.
FixedFloat FixedFloat::Sqrt(FixedFloat value) {
    const float f = value.ToFloat();
    if (f < 0.0f) {
        return Zero();
    }
    return Create(std::sqrt(f));
}

// Negates by saturating subtraction, since the lowest 64-bit value has no positive counterpart.
FixedFloat FixedFloat::ToOtherMark() const {
    return CreateRawData(SaturatingSub(0, Value));
}

int FixedFloat::CompareTo(FixedFloat other) const {
    return Value < other.Value ? -1 : (Value > other.Value ? 1 : 0);
}

// Rounds in float: 16777216.00 + 0.50 stays 16777216.00, whereas the vector types add raw values
// exactly.
FixedFloat operator+(FixedFloat a, FixedFloat b) {
    return FixedFloat::Create(a.ToFloat() + b.ToFloat());
}

FixedFloat operator-(FixedFloat a, FixedFloat b) {
    return FixedFloat::Create(a.ToFloat() - b.ToFloat());
}

FixedFloat operator*(FixedFloat a, FixedFloat b) {
    return FixedFloat::Create(a.ToFloat() * b.ToFloat());
}

// A zero divisor does not trap; the float quotient, infinite or NaN, is handed to Create.
FixedFloat operator/(FixedFloat a, FixedFloat b) {
    return FixedFloat::Create(a.ToFloat() / b.ToFloat());
}

}  // namespace GameCore
