#pragma once

#include <string>
#include <vector>

#include "tools/lab/run_record.hpp"

namespace Tycoon::Lab {

// Looks per office; every look is unlocked at unlock level kOfficeLooks - 1.
inline constexpr int kOfficeLooks = 6;

// A moment of a run, in game seconds after the press of start; kNever when the run did
// not get there.
struct Milestone {
    std::string name;
    double seconds = 0.0;
};

// The milestones of a run, always the same names in the same order: the first purchase,
// each station open (0 for those open from the start), all nine open, the first best-price
// find, every office look unlocked.
std::vector<Milestone> MilestonesOf(const RunRecord& run);

// The longest time, within `window` seconds after start, from start or a purchase to the
// next purchase (or to the end of the window when none follows).
double LongestWaitForPurchase(const RunRecord& run, double window);

// Level-ups that shortened the processing time, and all level-ups, up to `seconds`.
struct ShortenedCount {
    int shortened = 0;
    int levelUps = 0;
};
ShortenedCount ShortenedUpTo(const RunRecord& run, double seconds);

// Game seconds of the press of start (0 when the record has none).
double StartSeconds(const RunRecord& run);

}  // namespace Tycoon::Lab
