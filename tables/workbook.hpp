#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace TBL {

// A sheet's cells as text, indexed row first, zero-based. Rows are padded to the
// same number of columns.
using SheetRow = std::vector<std::string>;
using SheetGrid = std::vector<SheetRow>;

struct Sheet {
    std::string name;
    SheetGrid rows;
};

// The sheets of one workbook in workbook order.
struct Workbook {
    std::vector<Sheet> sheets;

    const Sheet* Find(const std::string& name) const;
};

// A workbook that cannot be read: the message names the file and what is wrong.
class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // The sheet being read when it failed; empty when the workbook as a whole is at fault.
    const std::string& SheetName() const { return sheet_; }
    // This error as raised while reading the sheet `name`, unless it names one already.
    WorkbookError InSheet(const std::string& name) const;

private:
    std::string sheet_;
};

// What one workbook may hold. Balance sheets hold a few thousand cells; the limits
// keep a hostile or broken file within tens of megabytes however it is packed.
struct WorkbookLimits {
    static constexpr size_t kMaxRows = 1048576;
    static constexpr size_t kMaxColumns = 16384;
    // Rows x columns of every sheet once padded, all sheets together.
    static constexpr size_t kMaxCells = size_t{1} << 19;
    // The bytes of every cell's text, all sheets together.
    static constexpr size_t kMaxTextBytes = size_t{16} << 20;
};

// What the sheets read so far have used of the workbook's limits.
struct WorkbookUsage {
    size_t cells = 0;
    size_t textBytes = 0;
};

// Collects the cells of one sheet. Every limit is checked before anything is stored
// for a cell, and a breach throws WorkbookError naming the sheet, row and column.
class SheetBuilder {
public:
    SheetBuilder(std::string source, std::string sheetName, WorkbookUsage& usage);

    // Throws unless `text` more bytes of cell text still fit (for texts being collected).
    void CheckText(size_t row, size_t column, size_t bytes) const;
    void Store(size_t row, size_t column, std::string text);
    // The sheet with every row padded to the widest one.
    Sheet Finish();

    // Throws WorkbookError "SOURCE: sheet "NAME" row R column C: WHAT" (one-based row).
    [[noreturn]] void Fail(size_t row, size_t column, const std::string& what) const;
    // The same without a cell: "SOURCE: sheet "NAME": WHAT".
    [[noreturn]] void Fail(const std::string& what) const;

private:
    std::string source_;
    std::string name_;
    WorkbookUsage& usage_;
    SheetGrid rows_;
    size_t columns_ = 0;
    size_t textBytes_ = 0;
};

}  // namespace TBL
