#include "mathlib/vector.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace GameCore {

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
// Shorter vectors normalise to zero instead of blowing up.
constexpr float kNormalizeEpsilon = 1e-5f;
// Below this product of squared lengths the angle is treated as 0.
constexpr float kAngleEpsilon = 1e-15f;

std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

float AngleFromDot(float dot, float squaredLengths) {
    const float denominator = std::sqrt(squaredLengths);
    if (denominator < kAngleEpsilon) {
        return 0.0f;
    }
    return std::acos(std::clamp(dot / denominator, -1.0f, 1.0f)) * kRadiansToDegrees;
}

float Clamp01(float t) {
    return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length > kNormalizeEpsilon ? *this / length : Vector2{};
}

std::string Vector2::ToString() const {
    return "(" + FloatText(x) + ", " + FloatText(y) + ")";
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return AngleFromDot(Dot(from, to), from.sqrMagnitude() * to.sqrMagnitude());
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length > kNormalizeEpsilon ? *this / length : Vector3{};
}

std::string Vector3::ToString() const {
    return "(" + FloatText(x) + ", " + FloatText(y) + ", " + FloatText(z) + ")";
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    return AngleFromDot(Dot(from, to), from.sqrMagnitude() * to.sqrMagnitude());
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * Clamp01(t);
}

bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::epsilon() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace GameCore
