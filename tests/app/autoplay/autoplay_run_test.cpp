// The game played by the scripted player through the executable, headless, on data
// folders of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/platform/services/temp_folder.hpp"

namespace {

// Long enough for the drone's first showing, two free-coin offers and boost bursts.
constexpr int kSeconds = 100;

// What the run prints on its standard output: the end-of-run summary.
std::string Play(const std::filesystem::path& data, int seed) {
    const std::string command = std::string("'") + TYCOON_EXECUTABLE +
                                "' --headless --autoplay --seconds " + std::to_string(kSeconds) +
                                " --seed " + std::to_string(seed) + " --data-dir '" +
                                data.string() + "' 2>/dev/null";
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

TEST(AutoPlayRun, TheSameSeedPlaysTheSameGameFromAFreshSave) {
    Engine::Testing::TempFolder dir;
    const std::string first = Play(dir.Path() / "first", 9);
    const std::string second = Play(dir.Path() / "second", 9);
    ASSERT_NE(first.find("autoplay summary"), std::string::npos) << first;
    EXPECT_NE(first.find("cars served: "), std::string::npos) << first;
    EXPECT_EQ(first, second);
}

}  // namespace
