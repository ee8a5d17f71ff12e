/*
 * Turns CSV text into sheets, either one text at a time or every CSV file of a folder as one
 * workbook. A file is read whole into memory, then a single forward pass cuts it into fields and
 * hands each to a SheetBuilder by row and column. Syntax errors leave as WorkbookError with the
 * source and line. In a folder load the first WorkbookError ends everything, so no partial
 * workbook is returned.
 */
#include "tables/csv_reader.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace TBL {

namespace {

// A sheet file larger than this cannot stay within the workbook's limits.
constexpr std::uintmax_t kMaxFileSize = std::uintmax_t{64} << 20;

// Holds only a view of the text and references to the source name and the builder, so all three
// must outlive the parser. `pos_` only moves forward.
class CsvParser {
public:
    CsvParser(std::string_view text, const std::string& source, SheetBuilder& sheet)
        : text_(text), source_(source), sheet_(sheet) {
        // Left in place, the UTF-8 byte order mark would join the first cell, and a quoted first
        // cell would be rejected as an unquoted field containing a quote.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
            text_.remove_prefix(3);
        }
    }

    void Parse() {
        while (pos_ < text_.size()) {
            ParseRow();
        }
    }

private:
    void ParseRow() {
        for (size_t column = 0;; ++column) {
            // The field is stored before the end check, so text ending in "a," still gives two
            // cells, the second empty. An empty line gives a row with one empty cell.
            sheet_.Store(row_, column, ParseField());
            if (pos_ >= text_.size()) {
                break;
            }
            char c = text_[pos_++];
            if (c == ',') {
                continue;
            }
            // Takes CR LF as one row end; otherwise the LF would produce an extra row. A CR or LF
            // alone also ends a row.
            if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') {
                ++pos_;
            }
            break;
        }
        // Line and row are counted apart because line breaks inside quoted fields advance `line_`
        // but not `row_`.
        ++line_;
        ++row_;
    }

    std::string ParseField() {
        if (pos_ < text_.size() && text_[pos_] == '"') {
            return ParseQuoted();
        }
        size_t end = text_.find_first_of(",\r\n", pos_);
        if (end == std::string_view::npos) {
            end = text_.size();
        }
        std::string_view field = text_.substr(pos_, end - pos_);
        if (field.find('"') != std::string_view::npos) {
            Fail(
                "a double quote inside an unquoted field; quote the field and write \"\" for a "
                "quote");
        }
        pos_ = end;
        return std::string(field);
    }

    std::string ParseQuoted() {
        const size_t startLine = line_;
        std::string field;
        ++pos_;
        while (true) {
            if (pos_ >= text_.size()) {
                // Reports the line where the quote opened, since the search has run to the end of
                // the text by now.
                line_ = startLine;
                Fail("a quoted field is not closed; add the closing double quote");
            }
            char c = text_[pos_++];
            if (c == '"') {
                // A doubled quote stands for one: "a""b" is read as a"b.
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    field.push_back('"');
                    ++pos_;
                    continue;
                }
                break;
            }
            if (c == '\n') {
                ++line_;
            }
            field.push_back(c);
        }
        // Only a comma, a line break or the end of the text may follow the closing quote.
        if (pos_ < text_.size() && text_.find_first_of(",\r\n", pos_) != pos_) {
            Fail("text after a closing double quote; put the whole field inside the quotes");
        }
        return field;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw WorkbookError(source_ + " line " + std::to_string(line_) + ": " + what);
    }

    std::string_view text_;
    const std::string& source_;
    SheetBuilder& sheet_;
    size_t pos_ = 0;
    size_t line_ = 1;
    size_t row_ = 0;
};

Sheet ParseSheet(std::string_view text, const std::string& source, const std::string& name,
                 WorkbookUsage& usage) {
    SheetBuilder sheet(source, name, usage);
    CsvParser(text, source, sheet).Parse();
    return sheet.Finish();
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw WorkbookError(path.string() +
                            ": cannot open the file; check that it exists and is readable");
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // If the size cannot be determined, the limit is skipped and the file is still read.
    if (!error && size > kMaxFileSize) {
        throw WorkbookError(path.string() + ": the file is larger than " +
                            std::to_string(kMaxFileSize >> 20) +
                            " MiB; a balance sheet never needs that much");
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw WorkbookError(path.string() + ": reading the file failed");
    }
    return text.str();
}

bool IsCsvFile(const std::filesystem::directory_entry& entry) {
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return entry.is_regular_file() && extension == ".csv";
}

}  // namespace

SheetGrid ParseCsv(std::string_view text, const std::string& source) {
    WorkbookUsage usage;
    // The sheet is named after the source's file name without extension: "data/Unit.csv" gives
    // "Unit".
    return ParseSheet(text, source, std::filesystem::path(source).stem().string(), usage).rows;
}

Workbook ReadCsvFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) {
        throw WorkbookError(folder.string() + ": cannot list the folder (" + error.message() + ")");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : it) {
        if (IsCsvFile(entry)) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting fixes the sheet order and which faulty file is
    // reported first.
    std::sort(files.begin(), files.end());
    Workbook workbook;
    // One usage object is passed along for all the files, not a new one per sheet.
    WorkbookUsage usage;
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        try {
            workbook.sheets.push_back(ParseSheet(ReadWholeFile(file), file.string(), name, usage));
        } catch (const WorkbookError& sheetError) {
            throw sheetError.InSheet(name);
        }
    }
    return workbook;
}

}  // namespace TBL
