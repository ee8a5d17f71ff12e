/*
 * Checks the two- and three-component vectors built on FixedFloat: arithmetic, equality, hashing,
 * lengths, angles and interpolation. The plain tuples FloatPair and FloatTriple can stand on
 * either side of an operator and are converted to hundredths on the way. FixedVector2 also carries
 * a z, and several tests watch what becomes of it. Scalars are mostly compared as raw values, so
 * 500 means 5.
 */
#include <gtest/gtest.h>

#include "mathlib/fixed_vector2.hpp"
#include "mathlib/fixed_vector3.hpp"

namespace {

using GameCore::FixedFloat;
using GameCore::FixedVector2;
using GameCore::FixedVector3;
using GameCore::FloatPair;
using GameCore::FloatTriple;

std::int64_t Raw(float f) {
    return FixedFloat::Create(f).Value;
}

// Hello: fixed vectors add exactly and measure through single precision.
TEST(FixedVector, HelloAddAndMeasure) {
    const FixedVector2 a = FixedVector2::Create(0.1f, 0.2f);
    const FixedVector2 b = a + FixedVector2::Create(2.9f, 3.8f);
    EXPECT_EQ(b, FixedVector2::Create(3.0f, 4.0f));
    // In raw values (10, 20) + (290, 380) = (300, 400), the sides of a 3-4-5 triangle, hence 500.
    EXPECT_EQ(FixedVector2::Distance(FixedVector2::Zero(), b).Value, 500);
    EXPECT_EQ(b.ToString(), "(3, 4)");
}

TEST(FixedVector, DivisionPerComponent) {
    const FixedVector3 v = FixedVector3::Create(1, 2, 3);
    EXPECT_EQ(v / v, FixedVector3::One());
    // z of a FixedVector2 is 0: 0 / 0 is not-a-number and becomes 0.
    const FixedVector2 w = FixedVector2::Create(1, 2);
    const FixedVector2 q = w / w;
    EXPECT_EQ(q, FixedVector2::One());
    EXPECT_EQ(q.z.Value, 0);
}

TEST(FixedVector, ScalarsAndTuplesOnEitherSide) {
    const FixedVector3 v = FixedVector3::Create(1, 2, 3);
    EXPECT_EQ(v * 2.0f, FixedVector3::Create(2, 4, 6));
    EXPECT_EQ(FixedFloat::Create(0.5f) * v, FixedVector3::Create(0.5f, 1, 1.5f));
    EXPECT_EQ(v / FixedFloat::Create(2), FixedVector3::Create(0.5f, 1, 1.5f));
    EXPECT_EQ(v + FloatTriple(0.004f, 0, 0), v);  // the tuple is rounded to two decimals
    EXPECT_EQ(FloatTriple(10, 10, 10) - v, FixedVector3::Create(9, 8, 7));
    EXPECT_EQ(v * FloatTriple(2, 3, 4), FixedVector3::Create(2, 6, 12));
}

TEST(FixedVector, TwoComponentTupleCarriesZ) {
    FixedVector2 v = FixedVector2::Create(1, 2);
    v.z = FixedFloat::Create(5);
    // A pair adds nothing to z: the sum keeps 5, and with the pair on the left of the minus z
    // becomes 0 - 5 = -5.
    const FixedVector2 sum = v + FloatPair{1, 1};
    EXPECT_EQ(sum.z.Value, 500);
    const FixedVector2 left = FloatPair{3, 3} - v;
    EXPECT_EQ(left.x.Value, 200);
    EXPECT_EQ(left.y.Value, 100);
    EXPECT_EQ(left.z.Value, -500);
    // Multiplying by a pair makes it a vector with z = 0 first.
    EXPECT_EQ((v * FloatPair{2, 2}).z.Value, 0);
}

TEST(FixedVector, EqualityWithPairsAndOtherTypes) {
    const FixedVector2 v = FixedVector2::Create(1.5f, -2);
    EXPECT_TRUE(v == (FloatPair{1.5f, -2}));
    EXPECT_TRUE(v.Equals(FloatPair{1.5f, -2}));
    // The components are the same but the vector type differs, so Equals refuses it, although it
    // accepts a pair.
    EXPECT_FALSE(v.Equals(FixedVector3::Create(1.5f, -2, 0)));
    EXPECT_NE(v, FixedVector2::Create(1.5f, 2));
    EXPECT_TRUE(FixedVector3::Create(1, 2, 3) == (FloatTriple{1, 2, 3}));
}

TEST(FixedVector, HashCombinesTheThreeRawValues) {
    EXPECT_EQ(FixedVector2::Create(1, 2).GetHashCode(), 100 ^ 200);
    // Bits above the lower 32 count too: 1 << 32 contributes 1, where a plain cut to 32 bits would
    // contribute 0.
    const FixedVector3 big{FixedFloat::CreateRawData(std::int64_t{1} << 32), FixedFloat::Zero(),
                           FixedFloat::CreateRawData(3)};
    EXPECT_EQ(big.GetHashCode(), 1 ^ 3);
}

TEST(FixedVector, MeasuresAndDirections) {
    EXPECT_EQ(FixedVector3::SqrDistance(FloatTriple{0, 0, 0}, FloatTriple{1, 2, 2}).Value, 900);
    EXPECT_EQ(FixedVector2::Distance(FloatPair{0, 0}, FixedVector2::Create(0, 2)).Value, 200);
    EXPECT_EQ(FixedVector2::Normalized(0, 5), FixedVector2::Up());
    // A zero vector has no direction, so the result is zero rather than a division by a zero
    // length.
    EXPECT_EQ(FixedVector3::Normalized(FixedVector3::Zero()), FixedVector3::Zero());
    // Angles are in degrees: 90 is raw 9000.
    EXPECT_EQ(FixedVector2::Angle(FixedVector2::Right(), FixedVector2::Up()).Value, 9000);
    EXPECT_EQ(FixedVector3::Angle(FixedVector3::Forward(), FixedVector3::Up()).Value, 9000);
    EXPECT_TRUE(FixedVector3::Zero().IsZero());
    EXPECT_FALSE(FixedVector2::Right().IsZero());
}

TEST(FixedVector, LerpClampsT) {
    const FixedVector2 a = FixedVector2::Zero();
    const FixedVector2 b = FixedVector2::Create(10, 20);
    EXPECT_EQ(FixedVector2::Lerp(a, b, FixedFloat::Create(0.25f)), FixedVector2::Create(2.5f, 5));
    // A t of 3 counts as 1; unclamped, the result would be (30, 60). The -1 below counts as 0,
    // where going from One to Zero would otherwise overshoot to 2.
    EXPECT_EQ(FixedVector2::Lerp(a, b, FixedFloat::Create(3)), b);
    EXPECT_EQ(FixedVector3::Lerp(FixedVector3::One(), FixedVector3::Zero(), FixedFloat::Create(-1)),
              FixedVector3::One());
    EXPECT_EQ(Raw(2.5f), 250);
}

}  // namespace
