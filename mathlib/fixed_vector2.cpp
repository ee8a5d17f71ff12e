/*
 * Implements the vector operations along two routes. Distances, angles, normalizing and
 * interpolation convert to a float Vector2, compute there and round the result to hundredths
 * through Create(); they ignore z, and vectors they return have z 0. Sums and differences stay on
 * the raw integers and saturate, so they add no float rounding of their own.
 */
#include "mathlib/fixed_vector2.hpp"

#include "mathlib/fixed_hash.hpp"
#include "mathlib/saturate.hpp"

namespace GameCore {

namespace {

Vector2 ToVector(FloatPair p) {
    return {p.first, p.second};
}

FixedVector2 FromVector(Vector2 v) {
    return FixedVector2::Create(v.x, v.y);
}

// Adds hundredths directly: 1.25 + 2.50 is 125 + 250 = 375. FixedFloat's own operator goes through
// single precision, which near 167772 moves in steps of about 0.016 and would lose hundredths.
FixedFloat AddRaw(FixedFloat a, FixedFloat b) {
    return FixedFloat::CreateRawData(SaturatingAdd(a.Value, b.Value));
}

FixedFloat SubRaw(FixedFloat a, FixedFloat b) {
    return FixedFloat::CreateRawData(SaturatingSub(a.Value, b.Value));
}

}  // namespace

FixedVector2 FixedVector2::Create(float x, float y) {
    return {FixedFloat::Create(x), FixedFloat::Create(y), FixedFloat::Zero()};
}

FixedFloat FixedVector2::Distance(const FixedVector2& a, const FixedVector2& b) {
    return FixedFloat::Create(Vector2::Distance(a.ToVector2(), b.ToVector2()));
}

FixedFloat FixedVector2::Distance(const FixedVector2& a, FloatPair b) {
    return FixedFloat::Create(Vector2::Distance(a.ToVector2(), ToVector(b)));
}

FixedFloat FixedVector2::Distance(FloatPair a, const FixedVector2& b) {
    return FixedFloat::Create(Vector2::Distance(ToVector(a), b.ToVector2()));
}

FixedFloat FixedVector2::Distance(FloatPair a, FloatPair b) {
    return FixedFloat::Create(Vector2::Distance(ToVector(a), ToVector(b)));
}

FixedFloat FixedVector2::SqrDistance(const FixedVector2& a, const FixedVector2& b) {
    return FixedFloat::Create((a.ToVector2() - b.ToVector2()).SqrMagnitude());
}

// The pair enters unrounded, unlike in the operators, which pass it through Create(). From zero to
// (10.004, 0) this gives 100.08, while a pair rounded first would give 100.00.
FixedFloat FixedVector2::SqrDistance(const FixedVector2& a, FloatPair b) {
    return FixedFloat::Create((a.ToVector2() - ToVector(b)).SqrMagnitude());
}

FixedFloat FixedVector2::SqrDistance(FloatPair a, const FixedVector2& b) {
    return FixedFloat::Create((ToVector(a) - b.ToVector2()).SqrMagnitude());
}

FixedFloat FixedVector2::SqrDistance(FloatPair a, FloatPair b) {
    return FixedFloat::Create((ToVector(a) - ToVector(b)).SqrMagnitude());
}

FixedVector2 FixedVector2::Normalized(const FixedVector2& vector) {
    return FromVector(vector.ToVector2().Normalized());
}

// Each component is rounded on its own, so the length is only near 1: (3, 4) gives (0.60, 0.80),
// but (1, 1) gives (0.71, 0.71), about 1.004 long.
FixedVector2 FixedVector2::Normalized(float x, float y) {
    return FromVector(Vector2{x, y}.Normalized());
}

FixedVector2 FixedVector2::Lerp(const FixedVector2& from, const FixedVector2& to, FixedFloat t) {
    return FromVector(Vector2::Lerp(from.ToVector2(), to.ToVector2(), t.ToFloat()));
}

FixedFloat FixedVector2::Angle(const FixedVector2& from, const FixedVector2& to) {
    return FixedFloat::Create(GameCore::Angle(from.ToVector2(), to.ToVector2()));
}

// Covers z because equality does. Exclusive or ignores order, so swapping x and y gives the same
// code.
std::int32_t FixedVector2::GetHashCode() const {
    return Int64HashCode(x.Value) ^ Int64HashCode(y.Value) ^ Int64HashCode(z.Value);
}

FixedVector2 operator+(const FixedVector2& a, const FixedVector2& b) {
    return {AddRaw(a.x, b.x), AddRaw(a.y, b.y), AddRaw(a.z, b.z)};
}

FixedVector2 operator-(const FixedVector2& a, const FixedVector2& b) {
    return {SubRaw(a.x, b.x), SubRaw(a.y, b.y), SubRaw(a.z, b.z)};
}

FixedVector2 operator+(const FixedVector2& a, FloatPair b) {
    const auto t = FixedVector2::Create(b);
    return {AddRaw(a.x, t.x), AddRaw(a.y, t.y), a.z};
}

FixedVector2 operator-(const FixedVector2& a, FloatPair b) {
    const auto t = FixedVector2::Create(b);
    return {SubRaw(a.x, t.x), SubRaw(a.y, t.y), a.z};
}

FixedVector2 operator+(FloatPair a, const FixedVector2& b) {
    const auto t = FixedVector2::Create(a);
    return {AddRaw(t.x, b.x), AddRaw(t.y, b.y), b.z};
}

FixedVector2 operator-(FloatPair a, const FixedVector2& b) {
    const auto t = FixedVector2::Create(a);
    // Here b is subtracted, so its z goes through ToOtherMark() instead of being copied as in the
    // other pair operators.
    return {SubRaw(t.x, b.x), SubRaw(t.y, b.y), b.z.ToOtherMark()};
}

}  // namespace GameCore
