#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tables/workbook.hpp"

namespace TBL {

// Reads every worksheet of an .xlsx workbook: the workbook part and its
// relationships, shared strings, inline strings, numbers, booleans and formula
// results. Whole numbers are given without a decimal point; cells without a value
// add nothing. Every part is parsed as a stream, and the workbook's limits
// (WorkbookLimits) are checked before a cell is stored. Throws WorkbookError.
Workbook ReadXlsx(const std::filesystem::path& file);
// The same from the bytes of a workbook file; `source` names it in error messages.
Workbook ReadXlsx(std::string_view bytes, const std::string& source);

}  // namespace TBL
