#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/lab/aggregate.hpp"

namespace Tycoon::Lab {

inline constexpr const char* kSummaryFile = "summary.json";

// What one `run` left in its output folder, summed up per profile.
struct LabResults {
    std::string workbook;
    double hours = 0.0;
    double wallSeconds = 0.0;
    double workerSpeed = 0.0;  // game seconds per wall second of one worker, median
    std::vector<ProfileSummary> profiles;
    std::vector<std::string> missing;  // "idle seed 3: crashed (...)"
};

// Reads OUT/summary.json and the records of the runs that finished; throws
// std::runtime_error when the folder holds no lab run.
LabResults LoadResults(const std::filesystem::path& out);

// Loads the balance tables a run in `out` played (as the lab built them for its workers),
// so that the capacity model reads what was played.
void LoadPlayedTables(const std::filesystem::path& out);

// A target of the balance with its measured value.
struct TargetCheck {
    std::string target;
    std::string measured;
    bool holds = false;
};

std::vector<TargetCheck> CheckTargets(const LabResults& results);

// "45 s", "12.5 min", "5.2 h", or "not reached".
std::string FormatSeconds(double seconds);

}  // namespace Tycoon::Lab
