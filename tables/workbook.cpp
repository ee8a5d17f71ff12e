/*
 * Gathers the cells of one sheet into a padded grid while holding the whole workbook to shared
 * limits. A builder counts its own cells and text and, on finishing, adds them to the usage object
 * it was given, so builders that share one usage object draw on one allowance. They therefore have
 * to run one after another, each finished before the next is filled. Errors carry the source and
 * sheet name.
 */
#include "tables/workbook.hpp"

#include <algorithm>

#include "tables/sheet_cell.hpp"

namespace TBL {

const Sheet* Workbook::Find(const std::string& name) const {
    auto it = std::find_if(sheets.begin(), sheets.end(),
                           [&](const Sheet& sheet) { return sheet.name == name; });
    return it == sheets.end() ? nullptr : &*it;
}

// Works on a copy, so the message stays as it was. A name already set wins.
WorkbookError WorkbookError::InSheet(const std::string& name) const {
    WorkbookError error = *this;
    if (error.sheet_.empty()) {
        error.sheet_ = name;
    }
    return error;
}

SheetBuilder::SheetBuilder(std::string source, std::string sheetName, WorkbookUsage& usage)
    : source_(std::move(source)), name_(std::move(sheetName)), usage_(usage) {}

void SheetBuilder::Fail(size_t row, size_t column, const std::string& what) const {
    throw WorkbookError(source_ + ": sheet \"" + name_ + "\" row " + std::to_string(row + 1) +
                        " column " + ColumnLetter(column) + ": " + what);
}

void SheetBuilder::Fail(const std::string& what) const {
    throw WorkbookError(source_ + ": sheet \"" + name_ + "\": " + what);
}

void SheetBuilder::CheckText(size_t row, size_t column, size_t bytes) const {
    // Subtracting from the limit avoids an overflowing sum. It cannot wrap, because text is added
    // to the count only after passing this check.
    if (bytes > WorkbookLimits::kMaxTextBytes - usage_.textBytes - textBytes_) {
        Fail(row, column,
             "the workbook's cells hold more than " +
                 std::to_string(WorkbookLimits::kMaxTextBytes >> 20) +
                 " MiB of text; a balance workbook never needs that much, trim the sheet");
    }
}

void SheetBuilder::Store(size_t row, size_t column, std::string text) {
    if (row >= WorkbookLimits::kMaxRows || column >= WorkbookLimits::kMaxColumns) {
        Fail(row, column, "beyond the last row or column a workbook can have");
    }
    // The size the padded sheet would have: a 10 x 5 sheet given a cell at row 99, column 7
    // becomes 100 x 8, so 800 cells are charged.
    const size_t rows = std::max(rows_.size(), row + 1);
    const size_t columns = std::max(columns_, column + 1);
    if (rows * columns > WorkbookLimits::kMaxCells - usage_.cells) {
        Fail(row, column,
             "the workbook would hold more than " + std::to_string(WorkbookLimits::kMaxCells) +
                 " cells (this sheet " + std::to_string(rows) + " rows x " +
                 std::to_string(columns) + " columns); remove the far cells or trim the sheet");
    }
    CheckText(row, column, text.size());
    textBytes_ += text.size();
    rows_.resize(rows);
    columns_ = columns;
    SheetRow& cells = rows_[row];
    if (cells.size() <= column) {
        cells.resize(column + 1);
    }
    cells[column] = std::move(text);
}

Sheet SheetBuilder::Finish() {
    // Store grows only the row it writes to, so shorter rows get their empty cells here.
    for (SheetRow& row : rows_) {
        row.resize(columns_);
    }
    usage_.cells += rows_.size() * columns_;
    usage_.textBytes += textBytes_;
    // The rows are moved out and the totals already added, so call this once per builder.
    return Sheet{name_, std::move(rows_)};
}

}  // namespace TBL
