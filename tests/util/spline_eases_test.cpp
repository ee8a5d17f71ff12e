/*
 * Checks the easing functions against known values, both looked up by type and called directly.
 * Every call passes start, distance, elapsed time and duration, in that order. The table runs one
 * set of checks over each type, at the start, at the end, past the end and at a quarter of the
 * duration, while the single tests cover the linear ease, the middle of the two-part forms and
 * lookups that find nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/case_name.hpp"
#include "util/spline_interpolate.hpp"

namespace {

using Utilities::SplineInterpolate;
using EaseType = SplineInterpolate::EaseType;

// Hello: an ease maps elapsed time to a value between start and start + distance.
TEST(SplineEases, HelloLinear) {
    const auto ease = SplineInterpolate::Ease(EaseType::Linear);
    // The lookup gives a function pointer that can be null, so the test has to stop here instead
    // of calling it.
    ASSERT_NE(ease, nullptr);
    // A quarter of the duration has passed: 10 + 20 * 0.5 / 2 = 15.
    EXPECT_FLOAT_EQ(ease(10, 20, 0.5f, 2), 15);
    EXPECT_FLOAT_EQ(ease(10, 20, 5, 2), 30);  // clamped at the end
}

struct EaseCase {
    const char* name;
    EaseType type;
    // Here s is the start, d the distance and D the duration, so most rows run from 2 to 12.
    float atStart;  // with s = 2, d = 10, D = 4
    float atEnd;
    float atQuarterDuration;
};

class SplineEaseTable : public testing::TestWithParam<EaseCase> {};

TEST_P(SplineEaseTable, StartEndAndAQuarterOfTheWay) {
    const EaseCase& c = GetParam();
    const auto ease = SplineInterpolate::Ease(c.type);
    ASSERT_NE(ease, nullptr);
    EXPECT_NEAR(ease(2, 10, 0, 4), c.atStart, 1e-5f);
    EXPECT_NEAR(ease(2, 10, 4, 4), c.atEnd, 1e-5f);
    // Late calls are compared with the row's own end value, not with start plus distance, because
    // two of the exponential forms stop just short of 12.
    EXPECT_NEAR(ease(2, 10, 9, 4), c.atEnd, 1e-5f) << "past the duration";
    // One of four time units gives t = 0.25, so InQuad is 2 + 10 * 0.0625 = 2.625. The InOut forms
    // work on half the distance with u = 2t = 0.5, so InOutQuad is 2 + 5 * 0.25 = 3.25.
    EXPECT_NEAR(ease(2, 10, 1, 4), c.atQuarterDuration, 1e-4f);
}

const float kS = 2.0f;
// The exponential curves never quite reach zero: at t = 0 the factor is 2^-10 = 1/1024, so InExpo
// starts at about 2.00977. OutExpo misses its end by the same amount, and InOutExpo, working on
// half the distance, misses both ends by half as much.
const float kInExpoStart = kS + 10.0f / 1024.0f;
const float kOutExpoEnd = kS + 10.0f * 1023.0f / 1024.0f;
const float kInOutExpoStart = kS + 10.0f / 2048.0f;
const float kInOutExpoEnd = kS + 10.0f * 2047.0f / 2048.0f;

// Quarter values: t = 0.25 and u = 0.5.
INSTANTIATE_TEST_SUITE_P(
    AllTwentyTwo, SplineEaseTable,
    testing::Values(
        EaseCase{"Linear", EaseType::Linear, kS, 12, 4.5f},
        EaseCase{"InQuad", EaseType::EaseInQuad, kS, 12, 2.625f},
        EaseCase{"OutQuad", EaseType::EaseOutQuad, kS, 12, 6.375f},
        EaseCase{"InOutQuad", EaseType::EaseInOutQuad, kS, 12, 3.25f},
        EaseCase{"InCubic", EaseType::EaseInCubic, kS, 12, 2.15625f},
        EaseCase{"OutCubic", EaseType::EaseOutCubic, kS, 12, 7.78125f},
        EaseCase{"InOutCubic", EaseType::EaseInOutCubic, kS, 12, 2.625f},
        EaseCase{"InQuart", EaseType::EaseInQuart, kS, 12, 2.0390625f},
        EaseCase{"OutQuart", EaseType::EaseOutQuart, kS, 12, 8.8359375f},
        EaseCase{"InOutQuart", EaseType::EaseInOutQuart, kS, 12, 2.3125f},
        EaseCase{"InQuint", EaseType::EaseInQuint, kS, 12, 2.009765625f},
        EaseCase{"OutQuint", EaseType::EaseOutQuint, kS, 12, 9.626953125f},
        EaseCase{"InOutQuint", EaseType::EaseInOutQuint, kS, 12, 2.15625f},
        EaseCase{"InSine", EaseType::EaseInSine, kS, 12, 12 - 10 * std::cos(0.25f * 1.5707964f)},
        EaseCase{"OutSine", EaseType::EaseOutSine, kS, 12, 2 + 10 * std::sin(0.25f * 1.5707964f)},
        EaseCase{"InOutSine", EaseType::EaseInOutSine, kS, 12,
                 2 - 5 * (std::cos(0.25f * 3.1415927f) - 1)},
        EaseCase{"InExpo", EaseType::EaseInExpo, kInExpoStart, 12, 2 + 10 * std::pow(2.0f, -7.5f)},
        EaseCase{"OutExpo", EaseType::EaseOutExpo, kS, kOutExpoEnd,
                 2 + 10 * (1 - std::pow(2.0f, -2.5f))},
        EaseCase{"InOutExpo", EaseType::EaseInOutExpo, kInOutExpoStart, kInOutExpoEnd,
                 2 + 5 * std::pow(2.0f, -5.0f)},
        EaseCase{"InCirc", EaseType::EaseInCirc, kS, 12, 2 - 10 * (std::sqrt(0.9375f) - 1)},
        EaseCase{"OutCirc", EaseType::EaseOutCirc, kS, 12, 2 + 10 * std::sqrt(1 - 0.5625f)},
        EaseCase{"InOutCirc", EaseType::EaseInOutCirc, kS, 12, 2 - 5 * (std::sqrt(0.75f) - 1)}),
    Engine::Testing::CaseName{});

TEST(SplineEases, MidpointsOfTheInOutForms) {
    EXPECT_FLOAT_EQ(SplineInterpolate::EaseInOutQuad(0, 10, 0.5f, 1), 5);
    // At 0.75 the second half has 0.5 of its way left, and 0.5 cubed is 0.125, so the value is 5 *
    // 0.125 short of 10, which is 9.375.
    EXPECT_FLOAT_EQ(SplineInterpolate::EaseInOutCubic(0, 10, 0.75f, 1), 10 - 5 * 0.125f);
    EXPECT_FLOAT_EQ(SplineInterpolate::EaseInOutCirc(0, 10, 0.5f, 1), 5);
    // Both halves of the exponential form meet at 5, although its two ends are slightly off.
    EXPECT_FLOAT_EQ(SplineInterpolate::EaseInOutExpo(0, 10, 0.5f, 1), 5);
}

TEST(SplineEases, ValuesOutsideTheTableHaveNoEase) {
    // The table has 22 rows, and 22 and -1 both lie outside the types it lists. A caller that
    // casts a number to the type must be ready for null.
    EXPECT_EQ(SplineInterpolate::Ease(static_cast<EaseType>(22)), nullptr);
    EXPECT_EQ(SplineInterpolate::Ease(static_cast<EaseType>(-1)), nullptr);
    EXPECT_EQ(SplineInterpolate::Ease(EaseType::EaseInOutCirc), &SplineInterpolate::EaseInOutCirc);
}

}  // namespace
