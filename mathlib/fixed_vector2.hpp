/*
 * Declares a 2D vector held in hundredths, so that equality is an exact integer comparison. Float
 * pairs are accepted beside vectors: comparisons and operators round them through Create() first,
 * while the distance functions use them as they are. Although the geometry works on x and y alone,
 * z takes part in equality, hashing and IsZero().
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "mathlib/fixed_float.hpp"
#include "mathlib/fixed_vector_products.hpp"
#include "mathlib/vector.hpp"

namespace GameCore {

using FloatPair = std::pair<float, float>;

// Two fixed-point components plus a z that every vector of this type starts with at 0;
// operations on two vectors still carry z along.
struct FixedVector2 {
    using FloatTuple = FloatPair;

    // The order of the fields matters: vectors are built from brace lists as x, y, z.
    FixedFloat x;
    FixedFloat y;
    FixedFloat z;

    static FixedVector2 Create(float x, float y);
    static FixedVector2 Create(FloatPair xy) { return Create(xy.first, xy.second); }
    static FixedVector2 Zero() { return {}; }
    static FixedVector2 One() { return Create(1.0f, 1.0f); }
    static FixedVector2 Up() { return Create(0.0f, 1.0f); }
    static FixedVector2 Right() { return Create(1.0f, 0.0f); }

    Vector2 ToVector2() const { return {x.ToFloat(), y.ToFloat()}; }
    // Leaves z out, so two vectors that differ only in z print alike yet compare unequal.
    std::string ToString() const { return VectorText(ToVector2()); }
    bool IsZero() const { return x.Value == 0 && y.Value == 0 && z.Value == 0; }

    static FixedFloat Distance(const FixedVector2& a, const FixedVector2& b);
    static FixedFloat Distance(const FixedVector2& a, FloatPair b);
    static FixedFloat Distance(FloatPair a, const FixedVector2& b);
    static FixedFloat Distance(FloatPair a, FloatPair b);
    static FixedFloat SqrDistance(const FixedVector2& a, const FixedVector2& b);
    static FixedFloat SqrDistance(const FixedVector2& a, FloatPair b);
    static FixedFloat SqrDistance(FloatPair a, const FixedVector2& b);
    static FixedFloat SqrDistance(FloatPair a, FloatPair b);

    static FixedVector2 Normalized(const FixedVector2& vector);
    static FixedVector2 Normalized(float x, float y);
    // t is clamped to [0, 1].
    static FixedVector2 Lerp(const FixedVector2& from, const FixedVector2& to, FixedFloat t);
    // Unsigned angle in degrees.
    static FixedFloat Angle(const FixedVector2& from, const FixedVector2& to);

    bool Equals(const FixedVector2& other) const { return *this == other; }
    // The pair is rounded and gets z 0: (1.001, 2) equals a vector of 1.00 and 2.00, but no pair
    // equals a vector whose z is not 0.
    bool Equals(FloatPair other) const { return *this == Create(other); }
    // Lets a comparison with an unrelated type compile and answer false. Types that convert to
    // FloatPair, such as a pair of ints, are excluded so that they reach the overload above and
    // are compared by value.
    template <typename T>
    requires(!std::is_same_v<T, FixedVector2> &&
             !std::is_convertible_v<T, FloatPair>) bool Equals(const T&) const {
        return false;
    }
    std::int32_t GetHashCode() const;

    friend bool operator==(const FixedVector2& a, const FixedVector2& b) = default;
    friend bool operator==(const FixedVector2& a, FloatPair b) { return a == Create(b); }
};

FixedVector2 operator+(const FixedVector2& a, const FixedVector2& b);
FixedVector2 operator-(const FixedVector2& a, const FixedVector2& b);
FixedVector2 operator+(const FixedVector2& a, FloatPair b);
FixedVector2 operator-(const FixedVector2& a, FloatPair b);
FixedVector2 operator+(FloatPair a, const FixedVector2& b);
FixedVector2 operator-(FloatPair a, const FixedVector2& b);

}  // namespace GameCore
