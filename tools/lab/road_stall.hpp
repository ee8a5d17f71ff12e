#pragma once

#include <optional>
#include <string>

#include "tools/lab/run_record.hpp"

namespace Tycoon::Lab {

// Game minutes without a car served, with stations open, that make a run a failure.
inline constexpr double kStallMinutes = 5.0;
// A slow road is quiet longer: a stretch counts as a stall only once it spans this many
// of the car intervals the capacity model expects at the levels the stretch began with.
inline constexpr double kStallCarIntervals = 4.0;

// The first stretch after the press of start of at least `quietMinutes` game minutes (or
// kStallCarIntervals expected car intervals, when longer and the record has the levels; the
// balance tables must then be loaded) in which cars_served did not grow while stations were
// open, told in a sentence; nothing when the road served all along (or start was never
// pressed).
std::optional<std::string> RoadStallOf(const RunRecord& run, double quietMinutes = kStallMinutes);

}  // namespace Tycoon::Lab
