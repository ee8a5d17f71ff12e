#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tycoon::Bench {

// What the game's window says of its frames when it closes.
struct WindowedRun {
    double framesDrawn = 0;
    double seconds = 0;  // wall time of the window
    double framesPerSecond = 0;
    double drawCallsPerFrame = 0;
    double meshDrawsPerFrame = 0;
    double cpuMsPerFrame = 0;
    double cpuPercent = 0;  // CPU time over wall time, all threads (100 = one core)
};

// Runs the game executable (build/bin/tycoon) with `arguments` in a window of that size on
// a virtual display of its own (Xvfb), with a fresh data folder holding `save` (a record
// as `tycoon-save export` writes it) when one is given. Throws std::runtime_error when it
// cannot run or its window gave no report.
WindowedRun RunGameInWindow(std::vector<std::string> arguments, int width, int height,
                            const std::optional<std::filesystem::path>& save = std::nullopt);

}  // namespace Tycoon::Bench
