/*
 * Checks the two number sequences that can drive a spline: a timer that adds up frame times from a
 * callback, and a counter that steps through integers and yields them as floats. Both are lazy
 * generators, so the tests can count callback calls and change the frame time between values.
 * Finite sequences are drained with Collect, and the endless one is stepped by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "util/spline_interpolate.hpp"

namespace {

using Utilities::Generator;
using Utilities::SplineInterpolate;

// Returns only when the sequence ends, so it must not be given an endless one.
template <typename T>
std::vector<T> Collect(Generator<T> sequence) {
    std::vector<T> values;
    for (const T& value : sequence) {
        values.push_back(value);
    }
    return values;
}

// Hello: a timer yields 0, then the elapsed time after each frame, ending at the duration.
TEST(SplineSequences, HelloTimer) {
    int frames = 0;
    auto timer = SplineInterpolate::NewTimer(1.0f, [&] {
        ++frames;
        return 0.25f;
    });
    EXPECT_EQ(frames, 0) << "nothing runs before the first value is asked for";
    EXPECT_EQ(Collect(std::move(timer)), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1.0f}));
    // Five values need only four frame times, because the leading 0 is yielded without asking for
    // one.
    EXPECT_EQ(frames, 4);
}

TEST(SplineSequences, TimerYieldsTheFirstValuePastTheDurationUnchanged) {
    // 0.75 is still below 1, so another frame is added, and 1.125 is passed on without being cut
    // to the duration.
    EXPECT_EQ(Collect(SplineInterpolate::NewTimer(1.0f, [] { return 0.375f; })),
              (std::vector<float>{0, 0.375f, 0.75f, 1.125f}));
}

TEST(SplineSequences, TimerAsksForOneFrameTimePerValue) {
    float frameTime = 0.1f;
    auto timer = SplineInterpolate::NewTimer(10.0f, [&] { return frameTime; });
    ASSERT_TRUE(timer.Next());
    EXPECT_EQ(timer.Current(), 0.0f);
    ASSERT_TRUE(timer.Next());
    EXPECT_FLOAT_EQ(timer.Current(), 0.1f);
    // The callback reads this variable by reference, so the change counts from the next value on:
    // 0.1 + 2.0 = 2.1.
    frameTime = 2.0f;
    ASSERT_TRUE(timer.Next());
    EXPECT_FLOAT_EQ(timer.Current(), 2.1f);
}

TEST(SplineSequences, EmptyTimers) {
    // With a duration of zero or less even the leading 0 is left out.
    EXPECT_TRUE(Collect(SplineInterpolate::NewTimer(0.0f, [] { return 1.0f; })).empty());
    EXPECT_TRUE(Collect(SplineInterpolate::NewTimer(-1.0f, [] { return 1.0f; })).empty());
}

struct CounterCase {
    int start;
    int end;
    int step;
    std::vector<float> values;
};

TEST(SplineSequences, CounterTable) {
    // The step from 8 would land on 12, past 10, so the second case stops short of its end. The
    // last case ends at the largest int, where adding the step once more would overflow. Both of
    // its floats round to the same number, so there the count of values is what matters.
    const std::vector<CounterCase> cases{
        {0, 3, 1, {0, 1, 2, 3}},
        {0, 10, 4, {0, 4, 8}},
        {-2, -2, 1, {-2}},
        {5, 3, 1, {}},
        {2147483646, 2147483647, 1, {2147483646.0f, 2147483647.0f}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Collect(SplineInterpolate::NewCounter(c.start, c.end, c.step)), c.values)
            << c.start << " to " << c.end << " by " << c.step;
    }
}

TEST(SplineSequences, CounterWithoutPositiveStepNeverEnds) {
    auto counter = SplineInterpolate::NewCounter(0, 3, 0);
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(counter.Next());
        EXPECT_EQ(counter.Current(), 0.0f);
    }
}

}  // namespace
