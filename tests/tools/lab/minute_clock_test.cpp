/*
 * Checks how a growing minutes.csv is turned into wall times per game minute, and how those times
 * give the cost of a game hour early and late in a run. Look takes the current wall time and
 * returns the last whole minute; Seen lists the time noted for each minute.
 */
#include "tools/lab/minute_clock.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/tools/lab/lab_folder.hpp"

namespace Tycoon::Lab {
namespace {

class MinuteClockTest : public LabFolderTest {
protected:
    void Append(const std::string& text) {
        std::ofstream(folder / "minutes.csv", std::ios::app) << text;
    }
};

TEST_F(MinuteClockTest, EachRowIsTimedWhenItIsFirstSeenWhole) {
    MinuteClock clock(folder / "minutes.csv");
    EXPECT_EQ(clock.Look(0.5), 0) << "no file yet";
    Append("minute,coins\n0,10\n");
    EXPECT_EQ(clock.Look(1.0), 0) << "minute 0 only";
    // "2,1" could pass for a full row; only the line end, which comes with the "4", shows that the
    // value is 14.
    Append("1,12\n2,1");
    EXPECT_EQ(clock.Look(2.0), 1) << "the row of minute 2 is not whole yet";
    EXPECT_EQ(clock.Look(2.5), 1);
    Append("4\n3,16\n");
    EXPECT_EQ(clock.Look(3.0), 3);
    EXPECT_EQ(clock.Seen(), (std::vector<double>{1.0, 2.0, 3.0, 3.0}));
}

TEST(RunCostTest, TheLastHoursAreSetAgainstTheFirstHalfHour) {
    // Seven game hours: a wall second per game minute at first, then two.
    std::vector<double> seen{0.0};
    // Minute 60 is seen at 60 s and minute 420 at 60 + 360 * 2 = 780 s.
    for (int minute = 1; minute <= 7 * 60; ++minute) {
        seen.push_back(seen.back() + (minute <= 60 ? 1.0 : 2.0));
    }
    const auto cost = RunCostOf(seen, 3.0);
    ASSERT_TRUE(cost);
    EXPECT_DOUBLE_EQ(cost->earlyWallPerGameHour, 60.0);
    EXPECT_DOUBLE_EQ(cost->lateWallPerGameHour, 120.0);
    EXPECT_DOUBLE_EQ(cost->Ratio(), 2.0);
    // Too short to hold three late hours apart from the first ones.
    seen.resize(6 * 60 + 30);
    EXPECT_FALSE(RunCostOf(seen, 3.0));
    EXPECT_FALSE(RunCostOf(std::vector<double>(7 * 60 + 1, 5.0), 3.0)) << "no time passed";
}

}  // namespace
}  // namespace Tycoon::Lab
