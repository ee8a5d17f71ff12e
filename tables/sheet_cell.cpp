/*
 * Turns the text of a sheet cell into a typed field value and a column index into its spreadsheet
 * letters. The integer conversions share one parser that reads into 64 bits first and then checks
 * the target type's range.
 */
#include "tables/sheet_cell.hpp"

#include <charconv>
#include <limits>

#include "tables/table_error.hpp"

namespace TBL {

namespace {

template <typename Integer>
Integer ParseInteger(const std::string& cell, const char* typeName) {
    if (cell.empty()) {
        throw TableError("the cell is empty; write a whole number");
    }
    const char* begin = cell.data();
    const char* end = cell.data() + cell.size();
    // from_chars accepts a minus but no plus, so one plus is skipped; "+-5" keeps it and is
    // refused.
    if (*begin == '+' && cell.size() > 1 && cell[1] != '-') {
        ++begin;
    }
    int64_t value = 0;
    auto [stop, error] = std::from_chars(begin, end, value);
    // For int16, "40000" parses whole but exceeds 32767 and lands here; "12.5" stops at the point
    // and falls to the next check.
    if (error == std::errc::result_out_of_range ||
        (error == std::errc() && stop == end &&
         (value < std::numeric_limits<Integer>::min() ||
          value > std::numeric_limits<Integer>::max()))) {
        throw TableError("\"" + cell + "\" does not fit in " + typeName + " (" +
                         std::to_string(std::numeric_limits<Integer>::min()) + " to " +
                         std::to_string(std::numeric_limits<Integer>::max()) + ")");
    }
    if (error != std::errc() || stop != end) {
        throw TableError("\"" + cell + "\" is not a whole number");
    }
    return static_cast<Integer>(value);
}

}  // namespace

template <>
int16_t ConvertCell<int16_t>(const std::string& cell) {
    return ParseInteger<int16_t>(cell, "int16");
}

template <>
int32_t ConvertCell<int32_t>(const std::string& cell) {
    return ParseInteger<int32_t>(cell, "int32");
}

template <>
std::string ConvertCell<std::string>(const std::string& cell) {
    return cell;
}

std::string ColumnLetter(size_t column) {
    std::string letters;
    // Letters have no zero digit, hence n - 1: column 27 gives n = 28, 'B', then n = 1, 'A', so
    // "AB".
    for (size_t n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

}  // namespace TBL
