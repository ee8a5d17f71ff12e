/*
 * Reads moments and waiting times out of a finished run's record. Purchases, openings and finds
 * come from the events, to the second, while office looks are read from the minute rows and so are
 * known only to the minute. Milestones are shifted by StartSeconds to count from the press of
 * start, and kNever passes through unshifted. The searches take the first match or stop at the
 * first late event, so events must be in time order.
 */
#include "tools/lab/milestones.hpp"

#include <algorithm>

#include "tools/lab/band.hpp"

namespace Tycoon::Lab {

namespace {

constexpr int kStations = 9;

// Returns the first event of `kind` in game seconds, not yet shifted by start; station 0 matches
// any station.
double FirstEvent(const RunRecord& run, const std::string& kind, int station = 0) {
    for (const PlayEvent& event : run.events) {
        if (event.kind == kind && (station == 0 || event.station == station)) {
            return event.seconds;
        }
    }
    return kNever;
}

double FirstPurchase(const RunRecord& run) {
    for (const PlayEvent& event : run.events) {
        if (event.Purchase()) {
            return event.seconds;
        }
    }
    return kNever;
}

// The first minute at which every office's unlock level shows all its looks.
double AllLooks(const RunRecord& run) {
    const MinuteTable& table = run.minutes;
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        bool all = true;
        for (const char* unlock : {"unlock_1", "unlock_2", "unlock_3"}) {
            // Looks count from unlock level 0, so six of them are all there at level 5.
            all = all && table.At(row, unlock) >= kOfficeLooks - 1;
        }
        if (all) {
            return table.At(row, "minute") * 60.0;
        }
    }
    return kNever;
}

// Level 0 in the first row means closed; without rows the station counts as not open, and its open
// event decides.
bool OpenAtStart(const RunRecord& run, int station) {
    return !run.minutes.rows.empty() && run.minutes.At(0, "level_" + std::to_string(station)) > 0;
}

}  // namespace

double StartSeconds(const RunRecord& run) {
    const double start = FirstEvent(run, "start");
    return start == kNever ? 0.0 : start;
}

std::vector<Milestone> MilestonesOf(const RunRecord& run) {
    const double start = StartSeconds(run);
    // Something that happened before start gives 0 instead of a negative time.
    const auto sinceStart = [start](double seconds) {
        // NOLINTNEXTLINE(bugprone-narrowing-conversions): infinity stays a double
        return seconds == kNever ? kNever : std::max(0.0, seconds - start);
    };
    std::vector<Milestone> milestones;
    milestones.push_back({"first purchase", sinceStart(FirstPurchase(run))});
    double allOpen = 0.0;
    for (int station = 1; station <= kStations; ++station) {
        const double opened =
            OpenAtStart(run, station) ? 0.0 : sinceStart(FirstEvent(run, "open", station));
        // The latest opening decides, so one station that never opened makes the whole milestone
        // kNever.
        allOpen = std::max(allOpen, opened);
        milestones.push_back({"station " + std::to_string(station) + " open", opened});
    }
    milestones.push_back({"all nine open", allOpen});
    milestones.push_back({"first best-price find", sinceStart(FirstEvent(run, "best_price"))});
    milestones.push_back({"every office look", sinceStart(AllLooks(run))});
    return milestones;
}

double LongestWaitForPurchase(const RunRecord& run, double window) {
    const double start = StartSeconds(run);
    const double end = start + window;
    double last = start;
    double longest = 0.0;
    for (const PlayEvent& event : run.events) {
        if (!event.Purchase() || event.seconds < start) {
            continue;
        }
        if (event.seconds > end) {
            break;
        }
        longest = std::max(longest, event.seconds - last);
        last = event.seconds;
    }
    const MinuteTable& table = run.minutes;
    const double recorded =
        table.rows.empty() ? start : table.At(table.rows.size() - 1, "minute") * 60.0;
    // The stretch after the last purchase ends with the window or the record, whichever is first.
    // With start at 10 s, purchases at 70 s and 400 s and a record up to 3600 s, a window of 3600
    // s gives 3200 s. A purchase after the last whole minute makes this term negative, and
    // `longest` stands.
    return std::max(longest, std::min(end, recorded) - last);
}

// `seconds` is compared with the events' own times, without taking off the start; an unchanged
// processing time is not a shortening.
ShortenedCount ShortenedUpTo(const RunRecord& run, double seconds) {
    ShortenedCount count;
    for (const PlayEvent& event : run.events) {
        if (event.seconds > seconds) {
            break;
        }
        if (event.kind == "level_up") {
            ++count.levelUps;
            count.shortened += event.timeAfter < event.timeBefore ? 1 : 0;
        }
    }
    return count;
}

}  // namespace Tycoon::Lab
