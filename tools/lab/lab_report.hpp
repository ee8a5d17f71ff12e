#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/lab/lab_results.hpp"

namespace Tycoon::Lab {

// The plots of every report, as PNG files beside report.html.
inline constexpr std::array<const char*, 7> kPlotFiles = {
    "coins.png",          "income.png",          "stations_open.png", "station_opening.png",
    "income_sources.png", "shortened_share.png", "capacity.png"};

// Writes OUT/report.html (one file, the plots inside it) and the plots as PNG files into
// `out`, drawn by gnuplot. With two result sets (a comparison) the plots overlay them, the
// second dashed, and the milestone table shows both with the difference. A profile of
// which no run finished is named and left out. Throws std::runtime_error when gnuplot is
// missing or fails (with what it said).
void WriteReport(const std::vector<LabResults>& sets, const std::filesystem::path& out);

// `results` without the profiles of which no run finished, for the targets: a profile
// that did not play measures nothing.
LabResults FinishedProfiles(const LabResults& results);

// The milestone table as text, one column per profile (and per set), for the terminal.
std::string MilestoneText(const std::vector<LabResults>& sets);

}  // namespace Tycoon::Lab
