/*
 * Defines a vector of three fixed-point components, with factories from floats, geometry helpers,
 * equality and hashing. Values enter through Create and leave through ToVector3, which the
 * float-based helpers also use. Sums and differences are declared here, while products and
 * quotients come from the templates of the products header, which accept this type because of its
 * x and z, its FloatTuple alias and its Create from a tuple.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "mathlib/fixed_float.hpp"
#include "mathlib/fixed_vector_products.hpp"
#include "mathlib/vector.hpp"

namespace GameCore {

using FloatTriple = std::tuple<float, float, float>;

struct FixedVector3 {
    using FloatTuple = FloatTriple;

    // The struct is an aggregate, and the operators build results as {x, y, z}, so the order of
    // these fields must not change.
    FixedFloat x;
    FixedFloat y;
    FixedFloat z;

    static FixedVector3 Create(float x, float y, float z);
    static FixedVector3 Create(FloatTriple xyz);
    static FixedVector3 Zero() { return {}; }
    static FixedVector3 One() { return Create(1.0f, 1.0f, 1.0f); }
    static FixedVector3 Forward() { return Create(0.0f, 0.0f, 1.0f); }
    static FixedVector3 Up() { return Create(0.0f, 1.0f, 0.0f); }
    static FixedVector3 Right() { return Create(1.0f, 0.0f, 0.0f); }

    // A float keeps 24 significant bits, so a component with more than that is rounded here.
    Vector3 ToVector3() const { return {x.ToFloat(), y.ToFloat(), z.ToFloat()}; }
    std::string ToString() const { return VectorText(ToVector3()); }
    // Tests the raw integers with no tolerance: the smallest nonzero step already counts as not
    // zero.
    bool IsZero() const { return x.Value == 0 && y.Value == 0 && z.Value == 0; }

    static FixedFloat Distance(const FixedVector3& a, const FixedVector3& b);
    static FixedFloat Distance(const FixedVector3& a, FloatTriple b);
    static FixedFloat Distance(FloatTriple a, const FixedVector3& b);
    static FixedFloat Distance(FloatTriple a, FloatTriple b);
    static FixedFloat SqrDistance(const FixedVector3& a, const FixedVector3& b);
    static FixedFloat SqrDistance(const FixedVector3& a, FloatTriple b);
    static FixedFloat SqrDistance(FloatTriple a, const FixedVector3& b);
    static FixedFloat SqrDistance(FloatTriple a, FloatTriple b);

    static FixedVector3 Normalized(const FixedVector3& vector);
    static FixedVector3 Normalized(float x, float y, float z);
    // t is clamped to [0, 1].
    static FixedVector3 Lerp(const FixedVector3& from, const FixedVector3& to, FixedFloat t);
    // Unsigned angle in degrees.
    static FixedFloat Angle(const FixedVector3& from, const FixedVector3& to);

    bool Equals(const FixedVector3& other) const { return *this == other; }
    // The tuple is converted first, so floats that become the same fixed-point value compare as
    // equal.
    bool Equals(FloatTriple other) const { return *this == Create(other); }
    // Answers false for unrelated types, such as Equals(5). The constraint leaves out whatever
    // converts to FloatTriple: without it a tuple of doubles would match this template exactly and
    // give false instead of being compared.
    template <typename T>
    requires(!std::is_same_v<T, FixedVector3> &&
             !std::is_convertible_v<T, FloatTriple>) bool Equals(const T&) const {
        return false;
    }
    std::int32_t GetHashCode() const;

    friend bool operator==(const FixedVector3& a, const FixedVector3& b) = default;
    friend bool operator==(const FixedVector3& a, FloatTriple b) { return a == Create(b); }
};

FixedVector3 operator+(const FixedVector3& a, const FixedVector3& b);
FixedVector3 operator-(const FixedVector3& a, const FixedVector3& b);
FixedVector3 operator+(const FixedVector3& a, FloatTriple b);
FixedVector3 operator-(const FixedVector3& a, FloatTriple b);
FixedVector3 operator+(FloatTriple a, const FixedVector3& b);
FixedVector3 operator-(FloatTriple a, const FixedVector3& b);

}  // namespace GameCore
