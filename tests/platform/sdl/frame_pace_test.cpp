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

}  // namespace
