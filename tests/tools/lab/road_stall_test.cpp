#include "tools/lab/road_stall.hpp"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace Tycoon::Lab
