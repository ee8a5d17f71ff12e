#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run_command.hpp"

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
    const auto run = Engine::Testing::RunCommand(command);
    EXPECT_EQ(run.status, 0) << run.output;
    return run.output;
}

}  // namespace Tycoon::Testing
