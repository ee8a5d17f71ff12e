/*
 * Checks when a run's record counts as a stalled road and what the message says. Record builds the
 * minute rows and the start event; SlowRoad also fills the static tables and adds level columns,
 * from which RoadStallOf can work out the road's own pace. The tables must stay filled until
 * RoadStallOf has read them, so the test clears them at its end.
 */
#include "tools/lab/road_stall.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/statics.hpp"
#include "tests/tables/rows.hpp"

namespace Tycoon::Lab {
namespace {

// A run pressed start at `startSeconds` (none when negative), one row per minute from 0.
RunRecord Record(const std::vector<double>& served, double openStations,
                 double startSeconds = 0.5) {
    RunRecord run;
    run.minutes.columns = {"minute", "cars_served", "stations_open"};
    for (std::size_t minute = 0; minute < served.size(); ++minute) {
        run.minutes.rows.push_back({static_cast<double>(minute), served[minute], openStations});
    }
    if (startSeconds >= 0.0) {
        run.events.push_back({startSeconds, "start"});
    }
    return run;
}

// Quiet time runs from the last minute in which the count rose, or from the first minute after
// start. A count of 6 in minutes 2 to 6 is four quiet minutes and passes; in minutes 2 to 7 it is
// five and a stall, even if cars are served later. A start at 400 s falls in minute 6, so the
// quiet before it does not count.
TEST(RoadStallTest, FiveQuietMinutesWithStationsOpenAreAStall) {
    struct Case {
        const char* name;
        RunRecord run;
        std::optional<std::string> stall;
    };
    const Case cases[] = {
        {"flowing", Record({0, 0, 1, 4, 9, 12, 12, 13, 20, 24, 30}, 3), std::nullopt},
        {"four quiet minutes", Record({0, 2, 6, 6, 6, 6, 6, 9}, 3), std::nullopt},
        {"stuck to the end", Record({0, 2, 6, 6, 6, 6, 6, 6, 6}, 3),
         "the road served no car from game minute 2 to the end of the run (minute 8) with "
         "stations open (cars_served stuck at 6); the game's log says why"},
        {"stuck, then served again", Record({0, 2, 6, 6, 6, 6, 6, 6, 7, 8}, 3),
         "the road served no car from game minute 2 to minute 7 with stations open "
         "(cars_served stuck at 6); the game's log says why"},
        {"no car after start", Record({0, 0, 0, 0, 0, 0, 0}, 3),
         "the road served no car from game minute 1 to the end of the run (minute 6) with "
         "stations open (cars_served stuck at 0); the game's log says why"},
        {"start never pressed", Record({0, 0, 0, 0, 0, 0, 0, 0}, 3, -1.0), std::nullopt},
        {"start pressed late", Record({0, 0, 0, 0, 0, 0, 0, 0, 2, 5}, 3, 400.0), std::nullopt},
        {"every station closed", Record({0, 2, 6, 6, 6, 6, 6, 6, 6}, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoadStallOf(c.run), c.stall) << c.name;
    }
}

// A road whose open stations (1, 4 and 7) take `seconds` a car: the model expects a car
// every (seconds + 4) / 60 minutes.
RunRecord SlowRoad(int seconds, const std::vector<double>& served) {
    using namespace TBL::Testing;
    // The test calls this once per road, and rows of the previous one must not remain.
    Engine::Testing::ResetStatics();
    for (int station = 1; station <= 9; ++station) {
        Base::Add(BaseRow(station, static_cast<std::int16_t>((station - 1) / 3 + 1), "S"));
    }
    for (const int key : {0, 1}) {
        Type1::Add(LevelRow<Type1>(key, 100, static_cast<std::int16_t>(seconds)));
        Type2::Add(LevelRow<Type2>(key, 100, static_cast<std::int16_t>(seconds)));
        Type3::Add(LevelRow<Type3>(key, 100, static_cast<std::int16_t>(seconds)));
    }
    RunRecord run = Record(served, 3);
    // These names and the twelve values added to each row below must keep the same order.
    run.minutes.columns.insert(
        run.minutes.columns.end(),
        {"level_1", "level_2", "level_3", "level_4", "level_5", "level_6", "level_7", "level_8",
         "level_9", "unlock_1", "unlock_2", "unlock_3"});
    for (auto& row : run.minutes.rows) {
        row.insert(row.end(), {1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0});
    }
    return run;
}

TEST(RoadStallTest, ASlowRoadMayStayQuietForFourOfItsCarIntervals) {
    // 116 s a car: a car every 2 minutes, so up to 8 quiet minutes are its pace.
    const std::vector<double> eightQuiet{0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3};
    // The count stays at 1 from minute 1 to 8, seven minutes, within the limit of 4 * 2 = 8. In
    // the next record it stays there to minute 11, ten minutes, which is over. At 26 s four
    // intervals are only 2 minutes, so the limit is five and the same seven minutes are a stall.
    EXPECT_EQ(RoadStallOf(SlowRoad(116, eightQuiet)), std::nullopt);
    const std::vector<double> nineQuiet{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(RoadStallOf(SlowRoad(116, nineQuiet)),
              "the road served no car from game minute 1 to the end of the run (minute 11) with "
              "stations open (cars_served stuck at 1); the game's log says why");
    // 26 s a car: two cars a minute, so the five minutes hold.
    EXPECT_TRUE(RoadStallOf(SlowRoad(26, eightQuiet)));
    Engine::Testing::ResetStatics();
}

}  // namespace
}  // namespace Tycoon::Lab
