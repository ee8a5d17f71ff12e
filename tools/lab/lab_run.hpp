#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace Tycoon::Lab {

struct RunRequest {
    std::filesystem::path workbook;
    double hours = 2.0;
    int seeds = 8;
    std::vector<std::string> profiles;
    int jobs = 1;
    std::filesystem::path out;
    std::filesystem::path worker;         // the game executable
    std::filesystem::path shippedAssets;  // the assets folder the game ships with
    double stallSeconds = 300.0;
};

// Checks and builds the workbook, plays every profile with seeds 1 to N in worker
// processes and writes OUT/summary.json beside the runs' folders (OUT/runs/PROFILE-seedN).
// Returns the exit code: 0 when every run finished, 1 when some are missing (the summary
// names them), 2 when the workbook is refused (nothing is run).
int RunLab(const RunRequest& request, std::ostream& out, std::ostream& progress, bool terminal);

}  // namespace Tycoon::Lab
