// The game as a player meets it, headless: the scripted player plays 30 game minutes (10
// in sanitizer builds) from a fresh save, and the next start continues from its record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/headless_play.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

// What one run printed, both whole for failure messages and picked apart into the values the test
// compares.
struct Summary {
    std::string output;
    std::string startedFrom;
    long cars = -1;
    std::vector<int> levels;
    std::vector<int> unlocks;
};

// Returns the rest of the line after the first "name: " in the output, or nothing when there is
// none. The name goes into the pattern as it is, so characters special to a regular expression
// would act as such.
std::string Field(const std::string& output, const std::string& name) {
    std::smatch match;
    if (std::regex_search(output, match, std::regex(name + ": ([^\n]*)"))) {
        return match[1];
    }
    return "";
}

// "1:Lv.3 2:closed | 4:Lv.1 ..." as stored levels (closed = -1, Lv.n = n - 1).
std::vector<int> Levels(const std::string& text) {
    std::vector<int> levels;
    const std::regex station("[0-9]+:(closed|Lv\\.([0-9]+))");
    // The iterator searches from match to match, so the separators between offices are skipped.
    // Levels are kept in printed order and the station numbers are dropped.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), station);
         it != std::sregex_iterator(); ++it) {
        levels.push_back((*it)[1] == "closed" ? -1 : std::stoi((*it)[2]) - 1);
    }
    return levels;
}

std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    std::istringstream in(text);
    // Stops at the end or at the first word that is not a number; "3 5 x 7" would give 3 and 5.
    for (int n = 0; in >> n;) {
        numbers.push_back(n);
    }
    return numbers;
}

// Runs the game and reads its report. Diagnostics are requested too, so the output also holds what
// went to standard error.
Summary Play(const fs::path& data, int seconds, int seed) {
    Summary summary;
    summary.output = Tycoon::Testing::PlayHeadless(data, seconds, seed, true);
    summary.startedFrom = Field(summary.output, "started from");
    // A missing line reads as 0 cars here, while a missing station line leaves the levels empty.
    summary.cars = std::atol(Field(summary.output, "cars served").c_str());
    summary.levels = Levels(Field(summary.output, "stations"));
    summary.unlocks = Numbers(Field(summary.output, "unlock levels"));
    return summary;
}

TEST(GameRun, AutoplayGrowsTheBusinessAndTheNextStartContinuesFromTheSave) {
    Engine::Testing::TempFolder dir;
    const fs::path data = dir.Path() / "data";

    const Summary first = Play(data, TYCOON_RUN_MINUTES * 60, 5);
    EXPECT_EQ(first.startedFrom, "a fresh record") << first.output;
    // Fatal, because the loops below index by station.
    ASSERT_EQ(first.levels.size(), 9u) << first.output;
    // A fresh save has the first station of each office open at level 0, the others closed.
    int opened = 0;
    int raised = 0;
    for (size_t i = 0; i < first.levels.size(); ++i) {
        if (i % 3 != 0 && first.levels[i] >= 0) {
            ++opened;
        }
        // Counts stations above their fresh level, which is 0 for the first of an office and -1
        // for the others. Station index 3 at level 0 does not count; index 4 at level 0 does, and
        // is also counted as opened.
        raised += first.levels[i] > (i % 3 == 0 ? 0 : -1) ? 1 : 0;
    }
    EXPECT_GE(opened, 1) << first.output;
    EXPECT_GE(raised, 3) << first.output;
    EXPECT_GT(first.cars, 20) << first.output;
    EXPECT_EQ(first.output.find("the traffic is stuck"), std::string::npos) << first.output;

    // The same folder with another seed: what carries over must come from the save, not from
    // repeating the same game.
    const Summary second = Play(data, 60, 6);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // that carries the first run's car count.
    EXPECT_EQ(
        second.startedFrom.rfind("the saved record (" + std::to_string(first.cars) + " cars", 0),
        0u)
        << second.output;
    ASSERT_EQ(second.levels.size(), 9u) << second.output;
    for (size_t i = 0; i < second.levels.size(); ++i) {
        // Levels may rise during the second minute-long run but must not fall below the saved
        // ones.
        EXPECT_GE(second.levels[i], first.levels[i]) << "station " << i + 1;
    }
    EXPECT_GE(second.cars, first.cars);
    EXPECT_EQ(second.unlocks.size(), 3u);
}

}  // namespace
