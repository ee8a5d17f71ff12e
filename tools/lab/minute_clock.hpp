#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Tycoon::Lab {

// Follows a running worker's minutes.csv as it grows: each look reads only the bytes added
// since the last one, so a week's record costs no more to follow than an hour's, and notes
// the wall time at which each game minute's row was first seen.
class MinuteClock {
public:
    explicit MinuteClock(std::filesystem::path file) : file_(std::move(file)) {}

    // Reads what was added to the file by `wallSeconds`; returns Minutes().
    int Look(double wallSeconds);
    // Game minutes recorded so far: the whole rows after the header and minute 0.
    int Minutes() const { return static_cast<int>(seen_.size() > 1 ? seen_.size() - 1 : 0); }
    // The wall time at which the row of each game minute was seen, from minute 0 on.
    const std::vector<double>& Seen() const { return seen_; }

private:
    std::filesystem::path file_;
    std::uintmax_t read_ = 0;
    bool header_ = false;
    std::vector<double> seen_;
};

// What a game second cost a run early and late: wall seconds per game hour over its first
// 30 game minutes and over its last `lateHours` game hours, as MinuteClock saw the rows come.
struct RunCost {
    double earlyWallPerGameHour = 0.0;
    double lateWallPerGameHour = 0.0;
    double lateHours = 0.0;
    double Ratio() const { return lateWallPerGameHour / earlyWallPerGameHour; }
};

// Nothing for a run too short to hold both spans apart (under twice the late span plus 30
// minutes) or whose clock saw no time pass early on.
std::optional<RunCost> RunCostOf(const std::vector<double>& seen, double lateHours);

}  // namespace Tycoon::Lab
