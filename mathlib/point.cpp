/*
 * Text, length, equality and arithmetic for the two point types. Integer results are computed in
 * 64 bits and clamped back to int32, so sums and differences stop at the limits instead of
 * wrapping. The float type works in single precision and uses the saturating conversion only for
 * its hash.
 */
#include "mathlib/point.hpp"

#include <charconv>
#include <cmath>

#include "mathlib/saturate.hpp"

namespace GameCore {

namespace {

// Writes the shortest text that reads back as the same number, whatever the locale: 2.0f gives 2
// and 1.5f gives 1.5.
template <typename Number>
std::string NumberText(Number value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::int64_t SquaredLength(const PointI& p) {
    // Widened before multiplying: 50000 squared is 2500000000, already too large for int32.
    const auto x = static_cast<std::int64_t>(p.X);
    const auto y = static_cast<std::int64_t>(p.Y);
    return x * x + y * y;
}

}  // namespace

std::string PointI::ToString() const {
    return "(" + NumberText(X) + ", " + NumberText(Y) + ")";
}

std::int32_t PointI::sqrMagnitude() const {
    return ClampToInt32(SquaredLength(*this));
}

float PointI::magnitude() const {
    // Takes the root of the 64-bit sum, not of sqrMagnitude, whose clamping would shorten long
    // vectors.
    return static_cast<float>(std::sqrt(static_cast<double>(SquaredLength(*this))));
}

bool PointI::Equals(const std::shared_ptr<PointI>& other) const {
    // A null pointer compares unequal, and coordinates must match exactly.
    return other && other->X == X && other->Y == Y;
}

PointI operator+(const PointI& a, const PointI& b) {
    return {ClampToInt32(std::int64_t{a.X} + b.X), ClampToInt32(std::int64_t{a.Y} + b.Y)};
}

PointI operator-(const PointI& a, const PointI& b) {
    return {ClampToInt32(std::int64_t{a.X} - b.X), ClampToInt32(std::int64_t{a.Y} - b.Y)};
}

std::string PointF::ToString() const {
    return "(" + NumberText(X) + ", " + NumberText(Y) + ")";
}

float PointF::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

bool PointF::Equals(const std::shared_ptr<PointF>& other) const {
    return other && other->X == X && other->Y == Y;
}

std::int32_t PointF::GetHashCode() const {
    return SaturateToInt32(X) ^ SaturateToInt32(Y);
}

}  // namespace GameCore
