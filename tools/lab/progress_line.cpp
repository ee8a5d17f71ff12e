/*
 * Renders the pool's progress as a text bar with an estimate of the time left, and decides when to
 * show it. On a terminal each call redraws the same line until Finish ends it; elsewhere the
 * printer remembers what it showed last and stays quiet until that changes.
 */
#include "tools/lab/progress_line.hpp"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace Tycoon::Lab {

namespace {

std::string Duration(double seconds) {
    // Rounds before choosing the form, so 59.6 becomes "1m00s" and not "60s".
    const auto whole = static_cast<long long>(std::lround(seconds));
    char text[32];
    if (whole >= 60) {
        std::snprintf(text, sizeof text, "%lldm%02llds", whole / 60, whole % 60);
    } else {
        std::snprintf(text, sizeof text, "%llds", whole);
    }
    return text;
}

}  // namespace

std::string ProgressText(const PoolProgress& progress, int width) {
    // The cap at 1 keeps `width - filled` from going negative in the bar below.
    const double share = progress.gameSeconds > 0.0
                             ? std::min(1.0, progress.gameSecondsDone / progress.gameSeconds)
                             : 0.0;
    const int filled = static_cast<int>(share * width);
    std::string text = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(width - filled), '.') + "] ";
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, "%d/%d runs, %.1f of %.1f game hours", progress.runsDone,
                  progress.runs, progress.gameSecondsDone / 3600.0, progress.gameSeconds / 3600.0);
    text += numbers;
    // With a quarter done after 60 s, 60 * 0.75 / 0.25 gives "3m00s". A share of 0 would divide by
    // zero.
    if (share > 0.0 && share < 1.0) {
        text += ", about " + Duration(progress.wallSeconds * (1.0 - share) / share) + " left";
    }
    return text;
}

void ProgressPrinter::operator()(const PoolProgress& progress) {
    if (terminal_) {
        // The escape sequence clears the rest of the line, where a longer earlier text would
        // otherwise show.
        out_ << "\r" << ProgressText(progress, 30) << "\033[K" << std::flush;
        return;
    }
    const int tenths =
        progress.gameSeconds > 0.0
            ? static_cast<int>(10.0 * progress.gameSecondsDone / progress.gameSeconds)
            : 0;
    if (progress.runsDone != runsShown_ || tenths != tenthsShown_) {
        runsShown_ = progress.runsDone;
        tenthsShown_ = tenths;
        out_ << "tycoon-lab: " << ProgressText(progress, 10) << "\n" << std::flush;
    }
}

void ProgressPrinter::Finish() {
    if (terminal_) {
        out_ << "\n";
    }
}

}  // namespace Tycoon::Lab
