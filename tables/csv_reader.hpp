#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tables/workbook.hpp"

namespace TBL {

// Parses CSV text (comma separated, double-quoted fields with "" for a quote,
// line breaks inside quotes, CRLF or LF line ends, an optional UTF-8 BOM) into
// padded rows within the workbook's limits (WorkbookLimits). `source` names the
// text in error messages, and its stem names the sheet. Throws WorkbookError.
SheetGrid ParseCsv(std::string_view text, const std::string& source);

// A folder of CSV files is a workbook: each file NAME.csv is the sheet NAME,
// sheets in name order, the limits counting all sheets together. Throws WorkbookError.
Workbook ReadCsvFolder(const std::filesystem::path& folder);

}  // namespace TBL
