// The last minute's earnings: amounts leave the window a minute after they came in.
#include "game/economy/earnings_window.hpp"

#include <gtest/gtest.h>

namespace {

TEST(EarningsWindow, HoldsTheLastMinuteOnly) {
    Tycoon::EarningsWindow window(60.0);
    window.Add(0.0, 100);
    window.Add(30.0, 20);
    window.Add(59.0, 3);
    EXPECT_EQ(window.Sum(59.5), 123);
    EXPECT_EQ(window.Count(59.5), 3);
    EXPECT_EQ(window.Sum(60.0), 23) << "an amount is in the window for 60 seconds";
    EXPECT_EQ(window.Sum(95.0), 3);
    EXPECT_EQ(window.Count(200.0), 0);
    EXPECT_EQ(window.Sum(200.0), 0);
}

}  // namespace
