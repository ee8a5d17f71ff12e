#include "tools/lab/road_stall.hpp"

#include <algorithm>

#include "tools/lab/milestones.hpp"

namespace Tycoon::Lab {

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
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const double minute = table.At(row, "minute");
        const double cars = table.At(row, "cars_served");
        if (minute < startMinute) {
            continue;
        }
        if (!since || cars > served || table.At(row, "stations_open") <= 0) {
            since = minute;
            served = cars;
            continue;
        }
        if (minute - *since < quietMinutes) {
            continue;
        }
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
