/*
 * A pair of floats handled by value, with arithmetic, length and interpolation. The compound
 * operators go through the plain ones, so each formula exists once, and the length helpers build
 * on SqrMagnitude. The stream operator is only declared here, which lets the header do with the
 * light iosfwd.
 */
#pragma once

#include <cmath>
#include <iosfwd>

#include "platform/core/mathf.hpp"

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Compares exactly; results of arithmetic are better compared with Approximately.
    constexpr bool operator==(const Vector2&) const = default;

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction; zero for a (near) zero vector.
    Vector2 Normalized() const {
        const float m = Magnitude();
        return m > Mathf::Epsilon ? *this / m : Zero();
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Clamping t rules out overshoot: from (0, 0) to (10, 0), 0.25 gives (2.5, 0) and 2 gives (10,
    // 0).
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    static bool Approximately(Vector2 a, Vector2 b, float tolerance = 1e-4f) {
        // Tests the distance, not each component: an offset of (0.00008, 0.00008) is about 0.00011
        // long and fails the default tolerance. Squaring both sides saves the root.
        return (a - b).SqrMagnitude() <= tolerance * tolerance;
    }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

std::ostream& operator<<(std::ostream& out, const Vector2& v);

}  // namespace Engine
