#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tycoon::Lab {

// The minute rows of one run (minutes.csv): named numeric columns.
struct MinuteTable {
    std::vector<std::string> columns;
    std::vector<std::vector<double>> rows;
    std::filesystem::path file;  // where the table was read from, for errors

    // Index of `name`; throws when the table has no such column.
    std::size_t Column(const std::string& name) const;
    double At(std::size_t row, const std::string& name) const { return rows[row][Column(name)]; }
};

// One row of events.csv.
struct PlayEvent {
    double seconds = 0.0;
    std::string kind;  // "start", "open", "level_up" or "best_price"
    int station = 0;   // 1-9 for openings and level-ups
    std::int64_t price = 0;
    int level = 0;  // the level reached (1 = just opened), or the finds so far
    int timeBefore = 0;
    int timeAfter = 0;

    bool Purchase() const { return kind == "open" || kind == "level_up"; }
};

// What one run of the game left in its folder.
struct RunRecord {
    std::string profile;
    int seed = 0;
    MinuteTable minutes;
    std::vector<PlayEvent> events;
};

// Reads minutes.csv and events.csv of `folder`; throws std::runtime_error naming the file
// and line that cannot be read, a row cut short included (the game exits with an error
// when its record cannot be written, so a finished run has whole rows).
RunRecord ReadRunRecord(const std::filesystem::path& folder, std::string profile, int seed);

}  // namespace Tycoon::Lab
