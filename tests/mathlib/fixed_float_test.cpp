/*
 * Pins down the fixed-point number type: how floats and integers are turned into its raw 64-bit
 * value, how the operators compute, and how values are compared and printed. Most checks look at
 * the raw value, because it shows rounding and saturation exactly. Conversions and arithmetic run
 * from tables of cases, where the case's name becomes part of the test's name. The last tests
 * cover the ways back to float, double and text.
 */
#include "mathlib/fixed_float.hpp"
#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using GameCore::FixedFloat;

// The two ends of the raw range. Results too large to store are expected to stop here instead of
// wrapping around.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Hello: a FixedFloat keeps its number times 100 and computes through single precision.
TEST(FixedFloat, HelloTwoDecimalDigits) {
    const FixedFloat price = FixedFloat::Create(1.5f);
    EXPECT_EQ(price.Value, 150);
    // The float operand counts as 25 hundredths, so 150 + 25 = 175.
    EXPECT_EQ((price + 0.25f).Value, 175);
    EXPECT_FLOAT_EQ((price * 2).ToFloat(), 3.0f);
    EXPECT_EQ(price.ToString(), "1.5");
}

struct CreateCase {
    const char* name;
    float input;
    std::int64_t raw;
};

class FixedFloatCreate : public testing::TestWithParam<CreateCase> {};

TEST_P(FixedFloatCreate, RoundsHalfToEvenAfterWideningAndSaturates) {
    EXPECT_EQ(FixedFloat::Create(GetParam().input).Value, GetParam().raw);
}

// The input is widened to double before it is multiplied by 100, and a tie then goes to the even
// neighbour: 0.125 gives exactly 12.5 and so 12, while 0.375 gives 37.5 and so 38. Hardly any
// decimal is exact in binary, so 0.135f lands just above its tie and rounds up. NaN becomes 0, and
// infinities or values beyond 64 bits become the nearest limit.
INSTANTIATE_TEST_SUITE_P(
    Conversions, FixedFloatCreate,
    testing::Values(CreateCase{"TieToEven", 0.125f, 12},
                    CreateCase{"AboveTieAfterWidening", 0.135f, 14},  // 13.50000054...
                    CreateCase{"NegativeTie", -0.125f, -12}, CreateCase{"TwoAndAHalf", 2.5f, 250},
                    CreateCase{"TieToEvenUp", 0.375f, 38}, CreateCase{"MinusOneCent", -0.01f, -1},
                    CreateCase{"Zero", 0.0f, 0},
                    CreateCase{"NaN", std::numeric_limits<float>::quiet_NaN(), 0},
                    CreateCase{"Infinity", std::numeric_limits<float>::infinity(), kMax},
                    CreateCase{"MinusInfinity", -std::numeric_limits<float>::infinity(), kMin},
                    CreateCase{"Huge", 1e30f, kMax}, CreateCase{"MinusHuge", -1e30f, kMin}),
    Engine::Testing::CaseName{});

TEST(FixedFloat, CreateFromIntegerIsExact) {
    EXPECT_EQ(FixedFloat::Create(std::int32_t{7}).Value, 700);
    // The expected product does not fit in 32 bits, so the operand is widened before it is
    // multiplied.
    EXPECT_EQ(FixedFloat::Create(std::numeric_limits<std::int32_t>::max()).Value,
              std::int64_t{std::numeric_limits<std::int32_t>::max()} * 100);
}

TEST(FixedFloat, ToFloatScalesByTheSinglePrecisionHundredth) {
    const FixedFloat f = FixedFloat::CreateRawData(12345);
    EXPECT_EQ(f.ToFloat(), static_cast<float>(12345.0 * static_cast<double>(0.01f)));
    EXPECT_DOUBLE_EQ(f.ToDouble(), 12345.0 * 0.01);
}

struct ArithmeticCase {
    const char* name;
    // Already computed when the case is built, so the test body only compares raw values.
    FixedFloat result;
    std::int64_t raw;
};

class FixedFloatArithmetic : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(FixedFloatArithmetic, GoesThroughSinglePrecisionAndBack) {
    EXPECT_EQ(GetParam().result.Value, GetParam().raw) << GetParam().name;
}

const FixedFloat kOne = FixedFloat::Create(1.0f);
const FixedFloat kCent = FixedFloat::Create(0.01f);
const FixedFloat kTenth = FixedFloat::Create(0.1f);
const FixedFloat kZero = FixedFloat::Zero();

// Dividing 1 by zero gives infinity, which is stored as the limit of the matching sign, and 0 / 0
// gives NaN, which is stored as 0. The root of a negative number ends at 0 in the same way. A
// tenth times a tenth is 0.01, the smallest step, so its raw value is 1. Negating the lowest raw
// value has no 64-bit result and gives the highest.
INSTANTIATE_TEST_SUITE_P(
    Operators, FixedFloatArithmetic,
    testing::Values(
        ArithmeticCase{"OnePlusOneCent", kOne + kCent, 101},
        ArithmeticCase{"TenthTimesTenth", kTenth* kTenth, 1},
        ArithmeticCase{"OneByZero", kOne / kZero, kMax},
        ArithmeticCase{"MinusOneByZero", kOne.ToOtherMark() / kZero, kMin},
        ArithmeticCase{"ZeroByZero", kZero / kZero, 0},
        ArithmeticCase{"IntMinusFixed", 3 - kOne, 200},
        ArithmeticCase{"FixedMinusInt", kOne - 3, -200},
        ArithmeticCase{"FloatByFixed", 1.0f / FixedFloat::Create(4), 25},
        ArithmeticCase{"FloatOperandRounded", kOne + 0.014f, 101},
        ArithmeticCase{"SquareOfTwo", FixedFloat::Create(2).Square(), 40000},
        ArithmeticCase{"SquareSaturates", FixedFloat::CreateRawData(kMax).Square(), kMax},
        ArithmeticCase{"SqrtOfFour", FixedFloat::Sqrt(4.0f), 200},
        ArithmeticCase{"SqrtOfNegative", FixedFloat::Sqrt(-4.0f), 0},
        ArithmeticCase{"NegateMinSaturates", FixedFloat::CreateRawData(kMin).ToOtherMark(), kMax}),
    Engine::Testing::CaseName{});

TEST(FixedFloat, ComparisonsUseRawValuesAfterConversion) {
    const FixedFloat f = FixedFloat::Create(1.5f);
    EXPECT_TRUE(f == 1.5f);
    EXPECT_TRUE(f == FixedFloat::CreateRawData(150));
    // 1.51f is converted to raw 151, one step away from 150, so the two differ.
    EXPECT_TRUE(f != 1.51f);
    EXPECT_TRUE(f > 1);
    EXPECT_TRUE(f >= 1.5f);
    EXPECT_TRUE(f < 2);
    EXPECT_TRUE(f <= 1.504f);  // 1.504 is converted to 1.50 first
    EXPECT_EQ(f.CompareTo(FixedFloat::Create(2)), -1);
    EXPECT_EQ(f.CompareTo(f), 0);
    EXPECT_EQ(FixedFloat::Create(2).CompareTo(f), 1);
}

TEST(FixedFloat, EqualsOnlyAcceptsAnotherFixedFloat) {
    const FixedFloat f = FixedFloat::Create(1.5f);
    EXPECT_TRUE(f.Equals(FixedFloat::CreateRawData(150)));
    // Unlike operator==, Equals does not convert its argument: neither the float 1.5f nor the
    // integer 150, which matches the raw value, is equal.
    EXPECT_FALSE(f.Equals(1.5f));
    EXPECT_FALSE(f.Equals(150));
    EXPECT_EQ(f.GetHashCode(), 150);
}

TEST(FixedFloat, ClampOverloads) {
    // The value and its bounds may be all fixed, all float, or a fixed value with float bounds.
    // The three calls hit the upper bound, hit the lower bound, and leave the value unchanged.
    EXPECT_EQ(FixedFloat::Clamp(FixedFloat::Create(5), FixedFloat::Create(0), kOne), kOne);
    EXPECT_EQ(FixedFloat::Clamp(-2.0f, 0.0f, 1.0f), kZero);
    EXPECT_EQ(FixedFloat::Clamp(FixedFloat::Create(0.5f), 0.0f, 1.0f).Value, 50);
}

TEST(FixedFloat, ToStringIsTheShortestSinglePrecisionForm) {
    // 10 x 0.01f lands closer to the float below 0.1 than to 0.1f itself.
    EXPECT_EQ(FixedFloat::Create(0.1f).ToString(), "0.099999994");
    EXPECT_EQ(FixedFloat::Create(0.5f).ToString(), "0.5");
    EXPECT_EQ(FixedFloat::Create(-2).ToString(), "-2");
    EXPECT_EQ(FixedFloat::Create(123.45f).ToString(), "123.45");
}

}  // namespace
