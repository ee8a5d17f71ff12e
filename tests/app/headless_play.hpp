#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace Tycoon::Testing {

// Runs the executable headless for `seconds` game seconds with its scripted player and
// `seed`, on the data folder `data`, and returns what it printed: its standard output (the
// run's summaries), followed by its diagnostics when `withDiagnostics`. A run that fails or
// cannot start fails the test.
inline std::string PlayHeadless(const std::filesystem::path& data, int seconds, int seed,
                                bool withDiagnostics) {
    const std::string command = std::string("'") + TYCOON_EXECUTABLE +
                                "' --headless --autoplay --seconds " + std::to_string(seconds) +
                                " --seed " + std::to_string(seed) + " --data-dir '" +
                                data.string() + "'" + (withDiagnostics ? " 2>&1" : " 2>/dev/null");
    std::string output;
    FILE* run = popen(command.c_str(), "r");
    if (run == nullptr) {
        ADD_FAILURE() << "cannot start " << command;
        return output;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, run) != nullptr) {
        output += buffer;
    }
    EXPECT_EQ(pclose(run), 0) << output;
    return output;
}

}  // namespace Tycoon::Testing
