#pragma once

#include <string>
#include <vector>

namespace Tycoon::Bench {

struct GameRun {
    double seconds = 0;        // wall time from start to exit
    double peakMegabytes = 0;  // peak resident memory
};

// Runs the game executable (build/bin/tycoon) with `arguments` and a fresh data folder of
// its own, removed afterwards, so no save carries over; its output is discarded. Throws
// std::runtime_error when the game cannot start or does not exit with status 0.
GameRun RunGame(std::vector<std::string> arguments);

// Runs the balance lab (build/bin/tycoon-lab) with `arguments`, in the same way.
GameRun RunLab(std::vector<std::string> arguments);

// Runs `program` with `arguments`, its output discarded; throws as RunGame does.
GameRun RunProgram(const std::string& program, std::vector<std::string> arguments);

}  // namespace Tycoon::Bench
