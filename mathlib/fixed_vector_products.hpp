#pragma once

#include <concepts>

#include "mathlib/fixed_float.hpp"

namespace GameCore {

// A fixed-point vector of three components made from a tuple of floats by Create: both
// FixedVector2 (z carried along) and FixedVector3.
template <class V>
concept FixedComponents = requires(const V& v, typename V::FloatTuple tuple) {
    { v.x } -> std::convertible_to<FixedFloat>;
    { v.z } -> std::convertible_to<FixedFloat>;
    { V::Create(tuple) } -> std::same_as<V>;
};

// Products and quotients, per component; a scalar applies to each of x, y and z, and a
// tuple of floats on either side is first made into a vector with Create.
template <FixedComponents V>
V operator*(const V& a, const V& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

template <FixedComponents V>
V operator/(const V& a, const V& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

template <FixedComponents V>
V operator*(const V& a, FixedFloat s) {
    return {a.x * s, a.y * s, a.z * s};
}

template <FixedComponents V>
V operator*(FixedFloat s, const V& a) {
    return a * s;
}

template <FixedComponents V>
V operator/(const V& a, FixedFloat s) {
    return {a.x / s, a.y / s, a.z / s};
}

template <FixedComponents V>
V operator*(const V& a, float s) {
    return a * FixedFloat::Create(s);
}

template <FixedComponents V>
V operator*(float s, const V& a) {
    return a * FixedFloat::Create(s);
}

template <FixedComponents V>
V operator/(const V& a, float s) {
    return a / FixedFloat::Create(s);
}

template <FixedComponents V>
V operator*(const V& a, typename V::FloatTuple b) {
    return a * V::Create(b);
}

template <FixedComponents V>
V operator*(typename V::FloatTuple a, const V& b) {
    return V::Create(a) * b;
}

template <FixedComponents V>
V operator/(const V& a, typename V::FloatTuple b) {
    return a / V::Create(b);
}

template <FixedComponents V>
V operator/(typename V::FloatTuple a, const V& b) {
    return V::Create(a) / b;
}

}  // namespace GameCore
