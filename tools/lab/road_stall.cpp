/*
 * Finds the first stretch in which the road served nobody although stations were open. One pass
 * over the minute rows keeps the minute and car count at which the present stretch began, together
 * with the quiet time allowed for it. Growth in cars_served, or a row without open stations,
 * begins a new stretch.
 */
#include "tools/lab/road_stall.hpp"

#include <algorithm>

#include "tools/lab/long_play.hpp"
#include "tools/lab/milestones.hpp"

namespace Tycoon::Lab {

namespace {

// The column level_1 stands for the whole set; LevelsAt would throw on a record without it.
bool HasLevels(const MinuteTable& table) {
    return std::find(table.columns.begin(), table.columns.end(), "level_1") != table.columns.end();
}

// How long the road may stay quiet after minute row `row`: `quietMinutes`, or longer when
// the model expects the road at that row's levels to serve cars further apart.
double AllowedQuietMinutes(const MinuteTable& table, std::size_t row, double quietMinutes) {
    if (!HasLevels(table)) {
        return quietMinutes;
    }
    const double cars = RoadModel::CapacityAt(LevelsAt(table, row)).carsPerMinute;
    // At 0.5 cars a minute four intervals take 8 minutes, which replaces a limit of 5; at 2 cars
    // they take 2 minutes and the 5 stay.
    return cars > 0.0 ? std::max(quietMinutes, kStallCarIntervals / cars) : quietMinutes;
}

}  // namespace

std::optional<std::string> RoadStallOf(const RunRecord& run, double quietMinutes) {
    const bool started = std::any_of(run.events.begin(), run.events.end(),
                                     [](const PlayEvent& event) { return event.kind == "start"; });
    const MinuteTable& table = run.minutes;
    if (!started || table.rows.empty()) {
        return std::nullopt;
    }
    const double startMinute = StartSeconds(run) / 60.0;
    std::optional<double> since;
    double served = 0.0;
    double allowed = quietMinutes;
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const double minute = table.At(row, "minute");
        const double cars = table.At(row, "cars_served");
        if (minute < startMinute) {
            continue;
        }
        // The first row after start opens the first stretch. The allowance is fixed here, so
        // levels bought during a quiet stretch do not change it.
        if (!since || cars > served || table.At(row, "stations_open") <= 0) {
            since = minute;
            served = cars;
            allowed = AllowedQuietMinutes(table, row, quietMinutes);
            continue;
        }
        if (minute - *since < allowed) {
            continue;
        }
        // The limit is reached, so the search runs on only to tell how long the count stayed the
        // same. With 40 cars at minute 12 and still 40 at minute 17, a limit of 5 is met, and the
        // sentence names the last minute that still shows 40.
        std::size_t last = row;
        while (last + 1 < table.rows.size() && table.At(last + 1, "cars_served") <= served) {
            ++last;
        }
        const bool toTheEnd = last + 1 == table.rows.size();
        return "the road served no car from game minute " +
               std::to_string(static_cast<int>(*since)) +
               (toTheEnd ? " to the end of the run (minute " : " to minute ") +
               std::to_string(static_cast<int>(table.At(last, "minute"))) + (toTheEnd ? ")" : "") +
               " with stations open (cars_served stuck at " +
               std::to_string(static_cast<long>(served)) + "); the game's log says why";
    }
    return std::nullopt;
}

}  // namespace Tycoon::Lab
