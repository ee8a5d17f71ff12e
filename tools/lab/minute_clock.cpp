/*
 * Follows a growing record by counting its line breaks, then compares the wall time of a run's
 * early and late game minutes.
 */
#include "tools/lab/minute_clock.hpp"

#include <fstream>

namespace Tycoon::Lab {

namespace {

constexpr std::size_t kEarlyMinutes = 30;

}  // namespace

int MinuteClock::Look(double wallSeconds) {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        return Minutes();
    }
    in.seekg(static_cast<std::streamoff>(read_));
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const std::streamsize count = in.gcount();
        for (std::streamsize i = 0; i < count; ++i) {
            // Only a line break completes a row, so a half-written row is counted by the later
            // look that reads its end.
            if (buffer[i] != '\n') {
                continue;
            }
            if (header_) {
                seen_.push_back(wallSeconds);
            }
            header_ = true;
        }
        read_ += static_cast<std::uintmax_t>(count);
    }
    return Minutes();
}

std::optional<RunCost> RunCostOf(const std::vector<double>& seen, double lateHours) {
    const auto lateMinutes = static_cast<std::size_t>(lateHours * 60.0);
    // `seen` also holds minute 0, hence the extra one: 24 late hours need 2 * 1440 + 31 = 2911
    // entries.
    if (lateMinutes == 0 || seen.size() < 2 * lateMinutes + kEarlyMinutes + 1) {
        return std::nullopt;
    }
    const double early = seen[kEarlyMinutes] - seen.front();
    if (early <= 0.0) {
        return std::nullopt;
    }
    const double late = seen.back() - seen[seen.size() - 1 - lateMinutes];
    // Scales to a game hour: 15 s for the first 30 minutes becomes 30 s.
    return RunCost{early * 60.0 / static_cast<double>(kEarlyMinutes),
                   late * 60.0 / static_cast<double>(lateMinutes), lateHours};
}

}  // namespace Tycoon::Lab
