#include "game/economy/earnings_rate.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/economy/earnings_window.hpp"

namespace Tycoon::Testing {
namespace {

// How far a rate swings: its lowest and highest value.
struct Swing {
    double low = 1e18;
    double high = 0.0;
    void See(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // The swing as a share of the highest value.
    double Share() const { return (high - low) / high; }
};

TEST(EarningsRate, HelloASteadyStreamReadsItsRateFromTheStart) {
    EarningsRate rate;
    EXPECT_EQ(rate.PerMinute(0.0), 0.0) << "nothing paid yet";
    for (int second = 0; second < 600; ++second) {
        rate.Add(second, 10);
        if (second >= 2 * static_cast<int>(EarningsRate::kShortestSpan)) {
            EXPECT_NEAR(rate.PerMinute(second), 600.0, 600.0 * 0.05) << "at " << second << " s";
        }
    }
}

// Cars come in bunches: a minute's window swings by half as a bunch enters and leaves it;
// the smoothed rate swings less than half as much.
TEST(EarningsRate, BunchesOfPaymentsSwingItLittle) {
    EarningsRate rate;
    EarningsWindow window(60.0);
    Swing smooth;
    Swing windowed;
    for (int second = 0; second < 1800; ++second) {
        const std::int64_t paid = second % 90 < 10 ? 100 : 10;
        rate.Add(second, paid);
        window.Add(second, paid);
        if (second > 600) {
            smooth.See(rate.PerMinute(second));
            windowed.See(static_cast<double>(window.Sum(second)));
        }
    }
    EXPECT_GT(windowed.Share(), 0.5) << "the case shows the swing of a window";
    EXPECT_LT(smooth.Share(), windowed.Share() / 2);
}

// A resumed game shows the modelled rate until a car has driven the whole road, then goes
// over to what is measured without a jump.
TEST(EarningsRate, ASeedStandsUntilTheRoadsEndAndThenGivesWay) {
    EarningsRate rate;
    rate.Seed(2000.0);
    EXPECT_EQ(rate.PerMinute(0.0), 2000.0);
    for (int second = 0; second < 80; ++second) {
        rate.Add(second, 5);
        EXPECT_EQ(rate.PerMinute(second), 2000.0) << "stations pay before any car is through";
    }
    rate.RoadEndReached(80.0);
    double largestStep = 0.0;
    double last = rate.PerMinute(80.0);
    for (int second = 80; second < 1200; ++second) {
        rate.Add(second, 5);
        largestStep = std::max(largestStep, std::abs(rate.PerMinute(second) - last) / last);
        last = rate.PerMinute(second);
    }
    EXPECT_LT(largestStep, 0.02);
    EXPECT_NEAR(rate.PerMinute(1200.0), 300.0, 300.0 * 0.05) << "the measured rate by now";
}

}  // namespace
}  // namespace Tycoon::Testing
