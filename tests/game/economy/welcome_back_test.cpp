// The coins paid for the time away: the measured rate times the time, within the cap and
// the int32 limit, and nothing for a clock gone backwards, a short absence or the switch off.
#include "game/economy/welcome_back.hpp"
#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Tycoon::AwayRecord;
using Tycoon::WelcomeBackCoins;
using Tycoon::WelcomeBackRules;

// A fixed moment, so no case reads the real clock; each time of return is counted from here.
constexpr std::int64_t kSavedAt = 1'800'000'000;
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// One row of the table. `secondsAway` is added to kSavedAt to make the moment of return, so a
// negative value stands for a clock that was set back after the save.
struct AwayCase {
    const char* name;
    AwayRecord away;
    std::int64_t secondsAway;
    WelcomeBackRules rules;
    std::int32_t coins;
};

class WelcomeBack : public ::testing::TestWithParam<AwayCase> {};

TEST_P(WelcomeBack, PaysTheMeasuredRateForTheTimeAway) {
    const AwayCase& c = GetParam();
    EXPECT_EQ(WelcomeBackCoins(c.away, kSavedAt + c.secondsAway, c.rules), c.coins);
}

// The rows lean on two of these defaults: a cap of 7200 seconds, since three hours pay 12 * 35 *
// 120 = 50,400 coins and not 75,600, and a least absence of a minute, since 59 seconds pay nothing
// and 60 pay 420.
const WelcomeBackRules kDefault{};

// Rounding comes after the whole product: 1.5 cars * 10 coins * 1.5 minutes is 22.5, paid as 22.
// The saturating row asks for 5000 * 2,000,000,000 * 60 = 600,000,000,000,000 coins, far past the
// int32 limit of 2,147,483,647. The switched-off row would earn 12,600 by its rate, so its 0 comes
// from the switch alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, WelcomeBack,
    ::testing::Values(
        // 12 cars a minute at 35 coins each, for 30 minutes.
        AwayCase{"RateTimesTime", {kSavedAt, 12.0, 35}, 30 * kMinute, kDefault, 12 * 35 * 30},
        AwayCase{"PartMinutesRoundDown", {kSavedAt, 1.5, 10}, 90, kDefault, 22},
        AwayCase{
            "ThreeHoursPayTheTwoHourCap", {kSavedAt, 12.0, 35}, 3 * kHour, kDefault, 12 * 35 * 120},
        AwayCase{"CapIsASetting",
                 {kSavedAt, 12.0, 35},
                 3 * kHour,
                 {true, 10 * kMinute, 60},
                 12 * 35 * 10},
        AwayCase{"ClockWentBackwards", {kSavedAt, 12.0, 35}, -3600, kDefault, 0},
        AwayCase{"UnderAMinute", {kSavedAt, 12.0, 35}, 59, kDefault, 0},
        AwayCase{"ExactlyAMinute", {kSavedAt, 12.0, 35}, 60, kDefault, 12 * 35},
        AwayCase{"SwitchedOff", {kSavedAt, 12.0, 35}, 30 * kMinute, {false, 7200, 60}, 0},
        AwayCase{"NoCarsServed", {kSavedAt, 0.0, 35}, 30 * kMinute, kDefault, 0},
        AwayCase{"SaturatesAtTheInt32Limit",
                 {kSavedAt, 5000.0, 2'000'000'000},
                 3600,
                 kDefault,
                 kInt32Max},
        AwayCase{"NegativeStoredValuesPayNothing", {kSavedAt, -3.0, 35}, 3600, kDefault, 0}),
    Engine::Testing::CaseName{});

// The plain difference between these times does not fit in an int64, and signed overflow is
// undefined in C++. A very old save must still count as a long absence held to the cap, and a save
// later than the present as a clock gone backwards.
TEST(WelcomeBackCoins, ExtremeStoredTimesNeitherOverflowNorPayPastTheCap) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(WelcomeBackCoins({kMin, 12.0, 35}, kSavedAt, kDefault), 12 * 35 * 120);
    EXPECT_EQ(WelcomeBackCoins({kMin, 12.0, 35}, kMax, kDefault), 12 * 35 * 120);
    EXPECT_EQ(WelcomeBackCoins({kMax, 12.0, 35}, kMin, kDefault), 0);
}

// `stored` goes in, `kept` is what must come out, and `lines` is the number of entries returned,
// one for each value that had to change.
struct RangeCase {
    const char* name;
    AwayRecord stored;
    AwayRecord kept;
    std::size_t lines;
};

class AwayRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(AwayRange, BringsEachValueIntoRangeWithALine) {
    const RangeCase& c = GetParam();
    // BringIntoRange changes its argument in place, so it gets a copy of the constant parameter.
    AwayRecord away = c.stored;
    EXPECT_EQ(Tycoon::BringIntoRange(away).size(), c.lines);
    EXPECT_EQ(away.savedAt, c.kept.savedAt);
    // NaN equals nothing, itself included, so this also fails if a NaN is left in the rate.
    EXPECT_DOUBLE_EQ(away.carsPerMinute, c.kept.carsPerMinute);
    EXPECT_EQ(away.payPerCar, c.kept.payPerCar);
}

// Values are moved to the nearer end of their range: a time before 0 becomes 0 and a pay past
// int32 becomes its largest value. NaN has no nearer end and becomes 0, so it earns nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, AwayRange,
    ::testing::Values(RangeCase{"InRange", {kSavedAt, 7.5, 48}, {kSavedAt, 7.5, 48}, 0},
                      RangeCase{"OldestTime",
                                {std::numeric_limits<std::int64_t>::min(), 7.5, 48},
                                {0, 7.5, 48},
                                1},
                      RangeCase{"FarFuture",
                                {std::numeric_limits<std::int64_t>::max(), 7.5, 48},
                                {Tycoon::kLatestSavedAt, 7.5, 48},
                                1},
                      RangeCase{"NegativeRateAndPay", {kSavedAt, -1.0, -5}, {kSavedAt, 0.0, 0}, 2},
                      RangeCase{"HugeRateAndPay",
                                {kSavedAt, 1e300, std::numeric_limits<std::int64_t>::max()},
                                {kSavedAt, Tycoon::kMaxCarsPerMinute, kInt32Max},
                                2},
                      RangeCase{"NotANumber",
                                {kSavedAt, std::numeric_limits<double>::quiet_NaN(), 48},
                                {kSavedAt, 0.0, 48},
                                1}),
    Engine::Testing::CaseName{});

// 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer only. A wrapping
// conversion would turn it into -1.
TEST(AwayRecordText, IntegersPastInt64AreReadAsItsLargest) {
    const auto away = Tycoon::DecodeAwayRecord(
        R"({"savedAt":18446744073709551615,"carsPerMinute":1,"payPerCar":18446744073709551615})");
    ASSERT_TRUE(away.has_value());
    EXPECT_EQ(away->savedAt, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(away->payPerCar, std::numeric_limits<std::int64_t>::max());
}

TEST(AwayRecordText, RoundTripsAndRefusesWhatIsNotARecord) {
    const AwayRecord away{kSavedAt, 7.25, 48};
    const auto back = Tycoon::DecodeAwayRecord(Tycoon::EncodeAwayRecord(away));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->savedAt, away.savedAt);
    EXPECT_DOUBLE_EQ(back->carsPerMinute, away.carsPerMinute);
    EXPECT_EQ(back->payPerCar, away.payPerCar);
    // One text for each way to fail: empty, not JSON, an array, a string in place of a number, and
    // a missing rate, which is not read as 0.
    for (const char* bad :
         {"", "not json", "[]", R"({"savedAt":"soon","carsPerMinute":1,"payPerCar":2})",
          R"({"savedAt":1,"payPerCar":2})"}) {
        EXPECT_FALSE(Tycoon::DecodeAwayRecord(bad).has_value()) << bad;
    }
}

}  // namespace
