/*
 * Three floats handled by value, with the arithmetic and geometry that transforms and game code
 * build on. Lengths, distances and angles derive from SqrMagnitude and Dot. Helpers that divide by
 * a length first test it against Mathf::Epsilon and return a defined fallback, whereas the plain
 * division operator does no such check.
 */
#pragma once

#include <cmath>
#include <iosfwd>

#include "platform/core/mathf.hpp"

namespace Engine {

// A point or direction in the world: left-handed, x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction; zero for a (near) zero vector.
    Vector3 Normalized() const {
        const float m = Magnitude();
        return m > Mathf::Epsilon ? *this / m : Zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. Order matters: Right with Up
    // gives Forward, Up with Right gives Back.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    // A t outside 0 to 1 runs past the ends: from 0 to 10, 1.5 gives 15.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Steps by at most maxDistance without overshooting: from x = 0 to 10 with 3, repeated calls
    // give 3, 6, 9 and 10. A negative maxDistance moves away from the target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        const Vector3 delta = target - current;
        const float distance = delta.Magnitude();
        // Returning the target itself makes the arrival exact. The second test keeps the division
        // below from meeting a zero distance.
        if (distance <= maxDistance || distance < Mathf::Epsilon) {
            return target;
        }
        return current + delta / distance * maxDistance;
    }
    // Unsigned angle between two directions, in degrees.
    static float Angle(Vector3 a, Vector3 b) {
        // One root of the product replaces two separate roots.
        const float denominator = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        if (denominator < Mathf::Epsilon) {
            return 0.0f;
        }
        // Rounding can push the quotient slightly past 1, where acos would give NaN.
        return std::acos(Mathf::Clamp(Dot(a, b) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Removes the part of v along the normal, which need not be a unit vector because of the
    // division by its squared length. For v (3, 4, 0) and normal (0, 2, 0) the factor is 8 / 4 =
    // 2, leaving (3, 0, 0). A near-zero normal returns v unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        const float sqr = planeNormal.SqrMagnitude();
        return sqr < Mathf::Epsilon ? v : v - planeNormal * (Dot(v, planeNormal) / sqr);
    }
    static bool Approximately(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
        // The tolerance is a distance, squared to match the left side.
        return (a - b).SqrMagnitude() <= tolerance * tolerance;
    }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

std::ostream& operator<<(std::ostream& out, const Vector3& v);

}  // namespace Engine
