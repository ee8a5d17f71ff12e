/*
 * Loads a workbook into memory once and then answers queries about its sheets from that copy. Open
 * picks the reader by path, a folder going to the CSV reader and anything else to the xlsx reader,
 * and fills workbook_. The queries by sheet name go through FindSheet, which applies the visible
 * list and the language, and the grid getters share Cut, which copies and trims. SetSheetList has
 * to follow Open, because Open drops the visible list.
 */
#include "tables/excel_importer.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <map>

#include "platform/log/log.hpp"
#include "tables/csv_reader.hpp"
#include "tables/xlsx_reader.hpp"

namespace TBL {

namespace {

// Stands for "no limit": Cut takes the smaller of this and the real size, so the whole sheet
// passes.
constexpr size_t kAll = std::numeric_limits<size_t>::max();

// A negative count becomes 0 and gives an empty grid; a plain cast would turn -1 into the largest
// size_t, which is kAll, and return the whole sheet.
size_t Limit(int32_t count) {
    return count < 0 ? 0 : static_cast<size_t>(count);
}

// The second search runs backwards and stops at `begin`, so a text of white space only gives an
// empty string and not a reversed range.
std::string Trim(const std::string& text) {
    // Takes unsigned char because std::isspace is undefined for negative values, which the bytes
    // of UTF-8 text can be where char is signed.
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), isSpace);
    return std::string(begin, end.base());
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

bool ExcelImporter::Open(const std::string& excelFileName) {
    fileName = excelFileName;
    // The old state goes before reading starts, so after a failed Open the importer holds no
    // sheets and does not still serve the previous workbook.
    workbook_ = {};
    visible_.reset();
    failedSheet_.clear();
    try {
        workbook_ = std::filesystem::is_directory(excelFileName) ? ReadCsvFolder(excelFileName)
                                                                 : ReadXlsx(excelFileName);
        return true;
    } catch (const WorkbookError& error) {
        Engine::Log::Error(std::string("ExcelImporter: ") + error.what());
        failedSheet_ = error.SheetName();
        return false;
    }
}

bool ExcelImporter::ExecSQL(const std::string& sql) {
    Engine::Log::Error("ExcelImporter: workbooks hold data only and do not run SQL; not run: " +
                       sql);
    return false;
}

std::vector<std::string> ExcelImporter::GetSheetList() const {
    std::vector<std::string> names;
    for (const Sheet& sheet : workbook_.sheets) {
        names.push_back(sheet.name);
    }
    if (!visible_) {
        return names;
    }
    // Walks the visible list and not the workbook, so the result keeps the caller's order and
    // leaves out names the workbook does not have.
    std::vector<std::string> listed;
    for (const std::string& name : *visible_) {
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            listed.push_back(name);
        }
    }
    return listed;
}

void ExcelImporter::SetSheetList(const std::vector<std::string>& sheets,
                                 const std::vector<std::string>& checkDupList) {
    // Set before the duplicate check, whose FindSheet calls already obey it: a sheet in
    // checkDupList that is not in `sheets` is skipped without a warning.
    visible_ = sheets;
    for (const std::string& name : checkDupList) {
        const Sheet* sheet = FindSheet(name, "");
        if (!sheet) {
            continue;
        }
        std::map<std::string, size_t> firstRow;
        for (size_t r = 0; r < sheet->rows.size(); ++r) {
            std::string key = sheet->rows[r].empty() ? "" : Trim(sheet->rows[r][0]);
            // Blank keys don't count as duplicates, so spacer rows give no warnings.
            if (key.empty()) {
                continue;
            }
            // emplace keeps the first entry, so each repeat is reported against the first row. A
            // key in rows 2, 5 and 7 gives "2 and 5", then "2 and 7". Rows are counted from 1.
            auto [it, added] = firstRow.emplace(key, r + 1);
            if (!added) {
                std::string warning = "ExcelImporter: sheet ";
                warning += name;
                warning += " has the key ";
                warning += key;
                warning += " in rows ";
                warning += std::to_string(it->second);
                warning += " and ";
                warning += std::to_string(r + 1);
                Engine::Log::Warning(warning);
            }
        }
    }
}

int32_t ExcelImporter::GetSheetRowCount(const std::string& sheetName) const {
    const Sheet* sheet = FindSheet(sheetName, "");
    return sheet ? static_cast<int32_t>(sheet->rows.size()) : -1;
}

int32_t ExcelImporter::GetSheetColumnCount(const std::string& sheetName) const {
    const Sheet* sheet = FindSheet(sheetName, "");
    if (!sheet) {
        return -1;
    }
    // The first row alone gives the width. A sheet without rows has 0 columns, which differs from
    // the -1 of a sheet not found.
    return sheet->rows.empty() ? 0 : static_cast<int32_t>(sheet->rows[0].size());
}

std::vector<std::string> ExcelImporter::GetSheetOneRow(const std::string& sheetName,
                                                       int32_t oneBaseRowIndex) const {
    const Sheet* sheet = FindSheet(sheetName, "");
    // Indexes below 1 are refused first, since Limit would make them 0 and the subtraction below
    // would wrap around. The row is returned untrimmed.
    if (!sheet || oneBaseRowIndex < 1 || Limit(oneBaseRowIndex) > sheet->rows.size()) {
        return {};
    }
    return sheet->rows[Limit(oneBaseRowIndex) - 1];
}

std::optional<SheetGrid> ExcelImporter::GetSheet(const std::string& sheetName) const {
    // An empty language skips the search for a localized sheet.
    return Cut(sheetName, "", kAll, kAll, true);
}

std::optional<SheetGrid> ExcelImporter::GetSheet(const std::string& sheetName,
                                                 const std::string& language) const {
    return Cut(sheetName, language, kAll, kAll, true);
}

std::optional<SheetGrid> ExcelImporter::GetSheet(const std::string& sheetName, int32_t rows,
                                                 const std::string& language) const {
    return Cut(sheetName, language, Limit(rows), kAll, true);
}

std::optional<SheetGrid> ExcelImporter::GetSheet(const std::string& sheetName, int32_t rowCount,
                                                 int32_t colCount,
                                                 const std::string& language) const {
    return Cut(sheetName, language, Limit(rowCount), Limit(colCount), true);
}

std::optional<SheetGrid> ExcelImporter::GetSheetShortCut(const std::string& sheetName,
                                                         const std::string& language) const {
    // Trimming comes before the search for the end, so a first cell of blanks or " eof " also ends
    // the table. With first cells "1", "2", "", "3" two rows remain, and the "3" is dropped too.
    std::optional<SheetGrid> grid = Cut(sheetName, language, kAll, kAll, true);
    if (grid) {
        auto end = std::find_if(grid->begin(), grid->end(), [](const SheetRow& row) {
            return row.empty() || row[0].empty() || Upper(row[0]) == "EOF";
        });
        grid->erase(end, grid->end());
    }
    return grid;
}

std::optional<SheetGrid> ExcelImporter::GetRawSheet(const std::string& sheetName,
                                                    const std::string& language) const {
    return Cut(sheetName, language, kAll, kAll, false);
}

std::optional<SheetGrid> ExcelImporter::GetRawSheet(const std::string& sheetName, int32_t rows,
                                                    const std::string& language) const {
    return Cut(sheetName, language, Limit(rows), kAll, false);
}

std::optional<SheetGrid> ExcelImporter::GetRawSheet(const std::string& sheetName, int32_t rows,
                                                    int32_t cols,
                                                    const std::string& language) const {
    return Cut(sheetName, language, Limit(rows), Limit(cols), false);
}

void ExcelImporter::Dispose() {
    workbook_ = {};
    visible_.reset();
}

const Sheet* ExcelImporter::FindSheet(const std::string& sheetName,
                                      const std::string& language) const {
    // The visible list is matched against the plain name, so listing "Text" also admits "Text_EN"
    // when the language is "EN".
    if (visible_ && std::find(visible_->begin(), visible_->end(), sheetName) == visible_->end()) {
        return nullptr;
    }
    if (!language.empty()) {
        if (const Sheet* localized = workbook_.Find(sheetName + "_" + language)) {
            return localized;
        }
    }
    // Without a localized sheet the plain one serves, so a missing translation is not an error.
    return workbook_.Find(sheetName);
}

std::optional<SheetGrid> ExcelImporter::Cut(const std::string& sheetName,
                                            const std::string& language, size_t rows, size_t cols,
                                            bool trim) const {
    const Sheet* sheet = FindSheet(sheetName, language);
    if (!sheet) {
        return std::nullopt;
    }
    // Copies the rows, so trimming and cutting leave workbook_ as it was read. The min keeps the
    // end iterator inside the sheet: of 5 rows, a limit of 3 gives 3 and a limit of 9 gives 5.
    SheetGrid grid(sheet->rows.begin(), sheet->rows.begin() + static_cast<ptrdiff_t>(std::min(
                                                                  rows, sheet->rows.size())));
    for (SheetRow& row : grid) {
        // Only ever shortens a row; a limit beyond its width adds no cells.
        row.resize(std::min(cols, row.size()));
        if (trim) {
            std::transform(row.begin(), row.end(), row.begin(), Trim);
        }
    }
    return grid;
}

}  // namespace TBL
