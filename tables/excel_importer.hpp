#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/workbook.hpp"

namespace TBL {

// The spreadsheet access of the authoring side. Opens an .xlsx workbook or a
// folder of CSV files named after their sheets, and hands out sheets as grids of
// text. A language picks the sheet NAME_LANGUAGE when the workbook has one.
class ExcelImporter {
public:
    // The workbook opened last.
    std::string fileName;

    // Loads the workbook; false (and an error line in the log) when it cannot be read.
    bool Open(const std::string& excelFileName);
    // The sheet at fault when the last Open failed on one; empty otherwise.
    const std::string& FailedSheet() const { return failedSheet_; }
    // Workbooks hold data only: logs that SQL is not run and returns false.
    bool ExecSQL(const std::string& sql);
    std::string GetFileName() const { return fileName; }

    std::vector<std::string> GetSheetList() const;
    // Limits the visible sheets to `sheets`, in that order, and logs a warning for
    // every key of column A that repeats in one of the sheets of `checkDupList`.
    void SetSheetList(const std::vector<std::string>& sheets,
                      const std::vector<std::string>& checkDupList);

    // -1 when there is no such sheet.
    int32_t GetSheetRowCount(const std::string& sheetName) const;
    int32_t GetSheetColumnCount(const std::string& sheetName) const;
    // Empty when the sheet or the row does not exist.
    std::vector<std::string> GetSheetOneRow(const std::string& sheetName,
                                            int32_t oneBaseRowIndex) const;

    // Cells with surrounding white space removed; none when there is no such sheet.
    std::optional<SheetGrid> GetSheet(const std::string& sheetName) const;
    std::optional<SheetGrid> GetSheet(const std::string& sheetName,
                                      const std::string& language) const;
    std::optional<SheetGrid> GetSheet(const std::string& sheetName, int32_t rows,
                                      const std::string& language) const;
    std::optional<SheetGrid> GetSheet(const std::string& sheetName, int32_t rowCount,
                                      int32_t colCount, const std::string& language) const;
    // The rows before the first row whose first cell is empty or "EOF" (any case).
    std::optional<SheetGrid> GetSheetShortCut(const std::string& sheetName,
                                              const std::string& language) const;
    // Cells exactly as stored.
    std::optional<SheetGrid> GetRawSheet(const std::string& sheetName,
                                         const std::string& language) const;
    std::optional<SheetGrid> GetRawSheet(const std::string& sheetName, int32_t rows,
                                         const std::string& language) const;
    std::optional<SheetGrid> GetRawSheet(const std::string& sheetName, int32_t rows, int32_t cols,
                                         const std::string& language) const;

    // Releases the loaded sheets; `fileName` stays.
    void Dispose();

private:
    const Sheet* FindSheet(const std::string& sheetName, const std::string& language) const;
    std::optional<SheetGrid> Cut(const std::string& sheetName, const std::string& language,
                                 size_t rows, size_t cols, bool trim) const;

    Workbook workbook_;
    std::optional<std::vector<std::string>> visible_;
    std::string failedSheet_;
};

}  // namespace TBL
