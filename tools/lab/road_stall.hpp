#pragma once

#include <optional>
#include <string>

#include "tools/lab/run_record.hpp"

namespace Tycoon::Lab {

// Game minutes without a car served, with stations open, that make a run a failure.
inline constexpr double kStallMinutes = 5.0;

// The first stretch after the press of start of at least `quietMinutes` game minutes in
// which cars_served did not grow while stations were open, told in a sentence; nothing
// when the road served all along (or start was never pressed).
std::optional<std::string> RoadStallOf(const RunRecord& run, double quietMinutes = kStallMinutes);

}  // namespace Tycoon::Lab
