/*
 * Checks how time away is paid and worded: the record takes over the road's modelled car rate and
 * pay per car at the stored upgrade levels, and the text gives the time, the rate and the paid
 * part where that is shorter.
 */
#include "game/economy/away_rate.hpp"

#include <gtest/gtest.h>

#include "game/economy/road_capacity.hpp"
#include "tests/game/economy/economy_test.hpp"

namespace Tycoon::Testing {
namespace {

constexpr std::int64_t kHour = 3600;

using AwayRateTest = EconomyTest;

TEST_F(AwayRateTest, TheTimeAwayPaysTheRoadsModelledRateAtTheStoredLevels) {
    SaveData& record = Record();
    record.Step2.SetValue(0);
    record.Step1Up.SetValue(2);
    const RoadModel::Capacity road = RoadModel::CapacityAt(RoadModel::Levels::Of(record));

    // The record goes in with both rates at zero, so coins can come only from the model, while the
    // save time of 1000 has to stay.
    const AwayRecord paid = AtModelledRate({1000, 0.0, 0}, record);

    EXPECT_EQ(paid.savedAt, 1000);
    EXPECT_DOUBLE_EQ(paid.carsPerMinute, road.carsPerMinute);
    EXPECT_EQ(paid.payPerCar, std::llround(road.payPerCar));
    EXPECT_GT(WelcomeBackCoins(paid, 1000 + 600, WelcomeBackRules{}), 0)
        << "ten minutes away after a session too short to measure anything";
}

// Seconds are cut, not rounded: 3599 s reads 59 min, and 3 h plus 125 s reads 3 h 02 min.
TEST(AwayTextTest, SaysTheTimeAwayTheRateAndWhatTheCapPaid) {
    const struct {
        std::int64_t away;
        std::int64_t paid;
        std::int64_t rate;
        const char* text;
    } cases[] = {
        {600, 600, 1234, "10 min away at 1,234$/min"},
        {3599, 3599, 5, "59 min away at 5$/min"},
        {3 * kHour + 125, 2 * kHour, 980, "3 h 02 min away at 980$/min (2 h 00 min paid)"},
        {30 * kHour, 30 * kHour, 0, "30 h 00 min away at 0$/min"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AwayText(c.away, c.paid, c.rate), c.text);
    }
}

}  // namespace
}  // namespace Tycoon::Testing
