#include "tools/lab/run_record.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tycoon::Lab {

namespace {

// The files the game's --record option writes.
constexpr const char* kMinutesFile = "minutes.csv";
constexpr const char* kEventsFile = "events.csv";

// Splits at every comma and knows no quoting. An empty cell after a final comma is dropped, so
// "3,open," gives two cells and then fails the count in CheckCells.
std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) {
        cells.push_back(cell);
    }
    return cells;
}

std::ifstream OpenFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return in;
}

std::runtime_error CutShort(const std::filesystem::path& file, int line, const std::string& what) {
    return std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what +
                              "; the record is cut short or damaged (a full disk?)");
}

// The next row of `in` into `line`; false at the end. Every row the game writes ends with
// a line break, so one without is a row cut short.
bool NextRow(std::ifstream& in, std::string& line, const std::filesystem::path& file, int number) {
    if (!std::getline(in, line)) {
        return false;
    }
    // getline sets eof only when it runs into the end before finding a line break. After a whole
    // last row the flag is still clear, and the next call returns false above.
    if (in.eof()) {
        throw CutShort(file, number, "the last row has no line end");
    }
    return true;
}

void CheckCells(const std::vector<std::string>& cells, std::size_t expected,
                const std::filesystem::path& file, int line) {
    if (cells.size() != expected) {
        throw CutShort(
            file, line,
            std::to_string(cells.size()) + " cells instead of " + std::to_string(expected));
    }
}

// stod stops at the first character it cannot use, so `used` must cover the whole cell: "12x" is
// refused. An empty or out-of-range cell makes stod throw, which ends in the same error below.
double Number(const std::string& cell, const std::filesystem::path& file, int line) {
    try {
        std::size_t used = 0;
        const double value = std::stod(cell, &used);
        if (used == cell.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": '" + cell +
                             "' is not a number");
}

MinuteTable ReadMinutes(const std::filesystem::path& file) {
    std::ifstream in = OpenFile(file);
    MinuteTable table;
    table.file = file;
    std::string line;
    if (!NextRow(in, line, file, 1)) {
        throw CutShort(file, 1, "no header row");
    }
    table.columns = SplitCells(line);
    for (int number = 2; NextRow(in, line, file, number); ++number) {
        const auto cells = SplitCells(line);
        CheckCells(cells, table.columns.size(), file, number);
        std::vector<double> row;
        row.reserve(cells.size());
        for (const std::string& cell : cells) {
            row.push_back(Number(cell, file, number));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::vector<PlayEvent> ReadEvents(const std::filesystem::path& file) {
    std::ifstream in = OpenFile(file);
    std::vector<PlayEvent> events;
    std::string line;
    if (!NextRow(in, line, file, 1)) {
        throw CutShort(file, 1, "no header row");
    }
    for (int number = 2; NextRow(in, line, file, number); ++number) {
        const auto cells = SplitCells(line);
        // The cells are taken by position, and the header's names are not looked at, so the order
        // here must match the columns of the file.
        CheckCells(cells, 7, file, number);
        events.push_back({Number(cells[0], file, number), cells[1],
                          static_cast<int>(Number(cells[2], file, number)),
                          static_cast<std::int64_t>(Number(cells[3], file, number)),
                          static_cast<int>(Number(cells[4], file, number)),
                          static_cast<int>(Number(cells[5], file, number)),
                          static_cast<int>(Number(cells[6], file, number))});
    }
    return events;
}

}  // namespace

// Searches the names on each call, and At calls it for each value it reads.
std::size_t MinuteTable::Column(const std::string& name) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == name) {
            return i;
        }
    }
    throw std::runtime_error((file.empty() ? std::string("the minute record") : file.string()) +
                             " has no column " + name +
                             "; it was written by another version of the game");
}

RunRecord ReadRunRecord(const std::filesystem::path& folder, std::string profile, int seed) {
    // Braces evaluate from left to right, so minutes.csv is read first and its error is the one
    // reported when both files are bad.
    RunRecord record{std::move(profile), seed, ReadMinutes(folder / kMinutesFile),
                     ReadEvents(folder / kEventsFile)};
    return record;
}

}  // namespace Tycoon::Lab
