/*
 * Checks how Summarize and LongestWaitForPurchase turn recorded runs into figures across seeds.
 * Played builds a run with one row per minute and the given events, Event fills in one event, and
 * Find looks up a milestone by name. The seeds get different incomes or times, so that medians and
 * the low and high ends of a band can be worked out by hand.
 */
#include "tools/lab/aggregate.hpp"

#include <gtest/gtest.h>

namespace Tycoon::Lab {
namespace {

// The rows that Played appends list their 20 values in exactly this order, so a column added or
// moved here needs the same change there.
const std::vector<std::string> kColumns = {"minute",
                                           "coins",
                                           "earned_cars",
                                           "earned_free_coins",
                                           "earned_bonus_boxes",
                                           "earned_delivery_boxes",
                                           "cars_served",
                                           "stations_open",
                                           "level_1",
                                           "level_2",
                                           "level_3",
                                           "level_4",
                                           "level_5",
                                           "level_6",
                                           "level_7",
                                           "level_8",
                                           "level_9",
                                           "unlock_1",
                                           "unlock_2",
                                           "unlock_3"};

// A run of `minutes` minutes earning `cars` and `freeCoins` a minute, with stations 1, 4
// and 7 open from the start and these events.
RunRecord Played(int seed, int minutes, double cars, double freeCoins,
                 std::vector<PlayEvent> events, int allLooksFrom = 1000) {
    RunRecord run{"active", seed, {kColumns, {}, {}}, std::move(events)};
    for (int minute = 0; minute <= minutes; ++minute) {
        // The default of 1000 lies beyond the longest run here, 120 minutes, so the three unlock
        // columns stay at 1 unless a test asks for 5 from some minute on.
        const double looks = minute >= allLooksFrom ? 5 : 1;
        // Minute 0 is the state at the start, so nothing has been earned in it yet.
        const double earned = minute > 0 ? 1.0 : 0.0;
        run.minutes.rows.push_back({double(minute),
                                    100.0 * minute + seed,
                                    cars * earned,
                                    freeCoins * earned,
                                    0,
                                    10 * earned,
                                    2.0 * minute,
                                    3,
                                    1,
                                    0,
                                    0,
                                    1,
                                    0,
                                    0,
                                    1,
                                    0,
                                    0,
                                    looks,
                                    looks,
                                    looks});
    }
    return run;
}

PlayEvent Event(double seconds, const char* kind, int station = 0, int before = 0, int after = 0) {
    return {seconds, kind, station, 100, 1, before, after};
}

// The result refers into `summary`, which must outlive it. An unknown name throws, so a misspelt
// milestone fails the test instead of comparing with a default.
const MilestoneBand& Find(const ProfileSummary& summary, const std::string& name) {
    for (const MilestoneBand& milestone : summary.milestones) {
        if (milestone.name == name) {
            return milestone;
        }
    }
    throw std::runtime_error("no milestone " + name);
}

TEST(AggregateTest, EachMinuteIsTheMedianAndBandAcrossSeeds) {
    const std::vector<RunRecord> runs = {Played(1, 3, 10, 0, {}), Played(2, 3, 30, 0, {}),
                                         Played(3, 3, 20, 0, {})};
    const ProfileSummary summary = Summarize("active", runs);
    ASSERT_EQ(summary.minutes.size(), 4u);
    const MinuteBands& minute = summary.minutes[2];
    EXPECT_EQ(minute.minute, 2);
    EXPECT_DOUBLE_EQ(minute.coins.median, 202.0);
    EXPECT_DOUBLE_EQ(minute.cars.median, 20.0);
    // The band runs from the 0.1 to the 0.9 quantile. For 10, 20 and 30 the low end lies 0.2 of
    // the way from 10 to 20, which is 12, and the high end is 28.
    EXPECT_DOUBLE_EQ(minute.cars.low, 12.0);
    EXPECT_DOUBLE_EQ(minute.cars.high, 28.0);
    // Income is every source together; boxes are the bonus and the delivery boxes.
    EXPECT_DOUBLE_EQ(minute.income.median, 30.0);
    EXPECT_DOUBLE_EQ(minute.boxes.median, 10.0);
    EXPECT_DOUBLE_EQ(minute.stationsOpen.median, 3.0);
}

TEST(AggregateTest, ARunCutShortLimitsTheMinutesAllRunsShare) {
    const ProfileSummary summary =
        Summarize("active", {Played(1, 5, 10, 0, {}), Played(2, 2, 10, 0, {})});
    // The runs cover minutes 0 to 5 and 0 to 2, so they share minutes 0, 1 and 2.
    EXPECT_EQ(summary.minutes.size(), 3u);
    EXPECT_EQ(summary.seeds, 2);
}

TEST(AggregateTest, MilestonesCountFromStartAndNameTheSeedsThatGotThere) {
    const std::vector<RunRecord> runs = {
        Played(1, 60, 10, 0,
               {Event(0.5, "start"), Event(10.5, "level_up", 1, 10, 9), Event(600.5, "open", 2),
                Event(700.5, "best_price")}),
        Played(2, 60, 10, 0,
               {Event(0.5, "start"), Event(20.5, "level_up", 1, 10, 10), Event(900.5, "open", 2)}),
        Played(3, 60, 10, 0, {Event(0.5, "start"), Event(30.5, "open", 3)}, 30)};
    const ProfileSummary summary = Summarize("active", runs);
    // The start event at 0.5 is subtracted, so the first purchases come after 10, 20 and 30
    // seconds. A level-up and an opening both count as a purchase.
    EXPECT_DOUBLE_EQ(Find(summary, "first purchase").seconds.median, 20.0);
    EXPECT_DOUBLE_EQ(Find(summary, "station 1 open").seconds.median, 0.0);
    // The times are 600, 900 and never, so the middle one is 900. The best-price find below is
    // reached by one seed of three, and its median is therefore kNever.
    EXPECT_DOUBLE_EQ(Find(summary, "station 2 open").seconds.median, 900.0);
    EXPECT_EQ(Find(summary, "station 2 open").reached, 2);
    EXPECT_EQ(Find(summary, "first best-price find").seconds.median, kNever);
    EXPECT_EQ(Find(summary, "first best-price find").reached, 1);
    EXPECT_EQ(Find(summary, "all nine open").reached, 0);
    EXPECT_EQ(Find(summary, "every office look").reached, 1);
    // One seed of three got there. The 0.1 quantile falls between its time and the next seed's
    // kNever, and that gives kNever even for the low end.
    EXPECT_DOUBLE_EQ(Find(summary, "every office look").seconds.low, kNever);
    // Level-ups that left the time as it was are counted apart.
    EXPECT_EQ(summary.levelUps, 2);
    EXPECT_EQ(summary.shortened, 1);
    // Seed 1 shortened its time from 10 to 9 and has share 1, while seed 2 stayed at 10 and has
    // share 0. Seed 3 has no level-up and counts as 1, so the shares 0, 1, 1 have the median 1 and
    // the low end 0.2.
    EXPECT_DOUBLE_EQ(summary.minutes[1].shortenedShare.median, 1.0);
    EXPECT_DOUBLE_EQ(summary.minutes[1].shortenedShare.low, 0.2);
}

TEST(AggregateTest, TheLongestWaitForAPurchaseRunsToTheEndOfTheFirstHour) {
    const RunRecord run =
        Played(1, 120, 10, 0,
               {Event(1, "start"), Event(21, "level_up", 1, 9, 8), Event(321, "open", 2),
                Event(3000, "level_up", 1, 8, 7), Event(3590, "level_up", 1, 7, 6)});
    // The longest gap runs from the opening at 321 to the level-up at 3000, which is 2679 seconds.
    EXPECT_DOUBLE_EQ(LongestWaitForPurchase(run, 3600), 2679.0);
    const RunRecord quiet = Played(1, 120, 10, 0, {Event(1, "start"), Event(21, "open", 2)});
    // The hour counts from the start event, so it ends at 3601. The last purchase was at 21, and
    // the wait still open at the end counts as 3580 seconds.
    EXPECT_DOUBLE_EQ(LongestWaitForPurchase(quiet, 3600), 3580.0);
}

TEST(AggregateTest, CarsAreComparedWithTheFreeCoinsPerTenMinutesFromMinuteTwenty) {
    const ProfileSummary summary = Summarize(
        "active",
        {Played(1, 50, 300, 200, {}), Played(2, 50, 100, 200, {}), Played(3, 50, 500, 0, {})});
    // Windows 21-30, 31-40, 41-50; in each the median ratio is 1.5 (seed 3 has none).
    ASSERT_EQ(summary.carsOverFreeCoins.size(), 3u);
    // Seed 1 gives 300 / 200 = 1.5 and seed 2 gives 0.5. Those two alone would have the median
    // 1.0, so seed 3, with no free coins to divide by, must rank above them and not be left out.
    for (const double ratio : summary.carsOverFreeCoins) {
        EXPECT_DOUBLE_EQ(ratio, 1.5);
    }
}

}  // namespace
}  // namespace Tycoon::Lab
