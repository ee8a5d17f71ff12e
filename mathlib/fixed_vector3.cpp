/*
 * Implements the three-component fixed-point vector by two routes. Sums and differences stay on
 * the raw integers of the components and saturate, so they lose nothing to float rounding.
 * Distances, normalization, interpolation and angles convert to the float Vector3, compute there
 * and turn the result back into fixed point. A tuple of floats is brought into whichever form its
 * route works on.
 */
#include "mathlib/fixed_vector3.hpp"

#include "mathlib/fixed_hash.hpp"
#include "mathlib/saturate.hpp"

namespace GameCore {

namespace {

Vector3 ToVector(FloatTriple t) {
    return {std::get<0>(t), std::get<1>(t), std::get<2>(t)};
}

FixedVector3 FromVector(Vector3 v) {
    return FixedVector3::Create(v.x, v.y, v.z);
}

// Both operands share one scale, so adding the raw integers adds the numbers themselves. A
// component that would leave the int64 range stops at the nearest limit instead of wrapping to the
// other sign.
FixedVector3 AddRaw(const FixedVector3& a, const FixedVector3& b) {
    return {FixedFloat::CreateRawData(SaturatingAdd(a.x.Value, b.x.Value)),
            FixedFloat::CreateRawData(SaturatingAdd(a.y.Value, b.y.Value)),
            FixedFloat::CreateRawData(SaturatingAdd(a.z.Value, b.z.Value))};
}

FixedVector3 SubRaw(const FixedVector3& a, const FixedVector3& b) {
    return {FixedFloat::CreateRawData(SaturatingSub(a.x.Value, b.x.Value)),
            FixedFloat::CreateRawData(SaturatingSub(a.y.Value, b.y.Value)),
            FixedFloat::CreateRawData(SaturatingSub(a.z.Value, b.z.Value))};
}

}  // namespace

FixedVector3 FixedVector3::Create(float x, float y, float z) {
    return {FixedFloat::Create(x), FixedFloat::Create(y), FixedFloat::Create(z)};
}

FixedVector3 FixedVector3::Create(FloatTriple xyz) {
    return Create(std::get<0>(xyz), std::get<1>(xyz), std::get<2>(xyz));
}

FixedFloat FixedVector3::Distance(const FixedVector3& a, const FixedVector3& b) {
    return FixedFloat::Create(Vector3::Distance(a.ToVector3(), b.ToVector3()));
}

// The tuple goes straight to a float vector and skips fixed point, unlike in the operators below,
// which convert it with Create first.
FixedFloat FixedVector3::Distance(const FixedVector3& a, FloatTriple b) {
    return FixedFloat::Create(Vector3::Distance(a.ToVector3(), ToVector(b)));
}

FixedFloat FixedVector3::Distance(FloatTriple a, const FixedVector3& b) {
    return FixedFloat::Create(Vector3::Distance(ToVector(a), b.ToVector3()));
}

FixedFloat FixedVector3::Distance(FloatTriple a, FloatTriple b) {
    return FixedFloat::Create(Vector3::Distance(ToVector(a), ToVector(b)));
}

// Leaves out the square root: points 3 apart on x and 4 apart on y give 25, where Distance gives
// 5. Being a square, the result reaches the limits of FixedFloat much sooner than a distance does.
FixedFloat FixedVector3::SqrDistance(const FixedVector3& a, const FixedVector3& b) {
    return FixedFloat::Create((a.ToVector3() - b.ToVector3()).SqrMagnitude());
}

FixedFloat FixedVector3::SqrDistance(const FixedVector3& a, FloatTriple b) {
    return FixedFloat::Create((a.ToVector3() - ToVector(b)).SqrMagnitude());
}

FixedFloat FixedVector3::SqrDistance(FloatTriple a, const FixedVector3& b) {
    return FixedFloat::Create((ToVector(a) - b.ToVector3()).SqrMagnitude());
}

FixedFloat FixedVector3::SqrDistance(FloatTriple a, FloatTriple b) {
    return FixedFloat::Create((ToVector(a) - ToVector(b)).SqrMagnitude());
}

FixedVector3 FixedVector3::Normalized(const FixedVector3& vector) {
    return FromVector(vector.ToVector3().Normalized());
}

FixedVector3 FixedVector3::Normalized(float x, float y, float z) {
    return FromVector(Vector3{x, y, z}.Normalized());
}

// The end points pass through float as well, so even at t = 1 the raw values can differ from those
// of to when these need more bits than a float holds.
FixedVector3 FixedVector3::Lerp(const FixedVector3& from, const FixedVector3& to, FixedFloat t) {
    return FromVector(Vector3::Lerp(from.ToVector3(), to.ToVector3(), t.ToFloat()));
}

FixedFloat FixedVector3::Angle(const FixedVector3& from, const FixedVector3& to) {
    return FixedFloat::Create(Vector3::Angle(from.ToVector3(), to.ToVector3()));
}

// Exclusive or ignores order, so (1, 2, 3) and (3, 2, 1) share a hash, and two equal components
// cancel out, leaving the hash of the third.
std::int32_t FixedVector3::GetHashCode() const {
    return Int64HashCode(x.Value) ^ Int64HashCode(y.Value) ^ Int64HashCode(z.Value);
}

FixedVector3 operator+(const FixedVector3& a, const FixedVector3& b) {
    return AddRaw(a, b);
}

FixedVector3 operator-(const FixedVector3& a, const FixedVector3& b) {
    return SubRaw(a, b);
}

FixedVector3 operator+(const FixedVector3& a, FloatTriple b) {
    return AddRaw(a, FixedVector3::Create(b));
}

FixedVector3 operator-(const FixedVector3& a, FloatTriple b) {
    return SubRaw(a, FixedVector3::Create(b));
}

FixedVector3 operator+(FloatTriple a, const FixedVector3& b) {
    return AddRaw(FixedVector3::Create(a), b);
}

// Subtraction is not symmetric, so the converted tuple must stay the left operand.
FixedVector3 operator-(FloatTriple a, const FixedVector3& b) {
    return SubRaw(FixedVector3::Create(a), b);
}

}  // namespace GameCore
