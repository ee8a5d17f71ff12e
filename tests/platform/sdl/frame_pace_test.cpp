// How many frames the window draws: full rate while someone plays, fewer as the game is
// left alone, and full rate again at the first input.
#include "platform/sdl/frame_pace.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::FramePace;

TEST(FramePace, LowersTheRateAsTheGameIsLeftAlone) {
    struct Case {
        double quietSeconds;
        int rate;
    };
    for (const Case c : {Case{0.0, 60}, Case{2.9, 60}, Case{3.0, 30}, Case{9.9, 30}, Case{10.0, 10},
                         Case{3600.0, 10}}) {
        FramePace pace;
        pace.Input(100.0);
        EXPECT_EQ(pace.Rate(100.0 + c.quietSeconds), c.rate) << c.quietSeconds << " s quiet";
    }
}

TEST(FramePace, AnInputBringsTheFullRateBackAtOnce) {
    FramePace pace;
    pace.Input(0.0);
    ASSERT_EQ(pace.Rate(45.0), FramePace::kStillRate);
    pace.Input(45.0);
    EXPECT_EQ(pace.Rate(45.0), FramePace::kFullRate);
    EXPECT_DOUBLE_EQ(pace.Interval(45.0), 1.0 / 60.0);
}

TEST(FramePace, TheApplicationsCapOnlyLowersTheRate) {
    FramePace pace;
    pace.Input(0.0);
    pace.SetTargetRate(24);
    EXPECT_EQ(pace.Rate(0.0), 24);
    EXPECT_EQ(pace.Rate(40.0), 10);
    pace.SetTargetRate(120);
    EXPECT_EQ(pace.Rate(0.0), 60);
    pace.SetTargetRate(-1);
    EXPECT_EQ(pace.Rate(0.0), 60);
}

// Something on the screen moving fast keeps as many frames as hold its step within
// kLargestStep of the screen's height, for kMotionHold after it was last seen.
TEST(FramePace, FastMotionOnTheScreenKeepsTheFramesThatShowItSmoothly) {
    struct Case {
        double heightsPerSecond;
        int rate;
    };
    for (const Case c : {Case{0.0, 10}, Case{0.05, 10}, Case{0.09, 10}, Case{0.245, 25},
                         Case{0.6, 60}, Case{5.0, 60}}) {
        FramePace pace;
        pace.Input(0.0);
        pace.Motion(40.0, c.heightsPerSecond);
        EXPECT_EQ(pace.Rate(40.0), c.rate) << c.heightsPerSecond << " heights/s";
        EXPECT_EQ(pace.Rate(40.0 + FramePace::kMotionHold), FramePace::kStillRate);
    }
}

TEST(FramePace, ASlowerMotionDoesNotCutTheHoldOfAFasterOne) {
    FramePace pace;
    pace.Input(0.0);
    const double hold = FramePace::kMotionHold;
    pace.Motion(40.0, 1.0);
    pace.Motion(40.0 + hold / 2, 0.2);
    EXPECT_EQ(pace.Rate(40.0 + hold * 0.9), 60);
    EXPECT_EQ(pace.Rate(40.0 + hold * 1.1), 10);
    pace.Motion(40.0 + hold * 1.1, 0.195);  // the slower one, still going, holds on its own
    EXPECT_EQ(pace.Rate(40.0 + hold * 2), 20);
    EXPECT_EQ(pace.Rate(40.0 + hold * 2.2), 10);
}

TEST(FramePace, MotionNeverRaisesTheRateAboveTheApplicationsCapOrLowersIt) {
    FramePace pace;
    pace.SetTargetRate(24);
    pace.Input(0.0);
    pace.Motion(40.0, 2.0);
    EXPECT_EQ(pace.Rate(40.0), 24);
    pace.SetTargetRate(-1);
    pace.Input(40.0);
    pace.Motion(40.0, 0.15);
    EXPECT_EQ(pace.Rate(40.0), 60);
}

}  // namespace
