#pragma once

#include <filesystem>

#include "tables/workbook.hpp"

namespace TBL {

// Reads every worksheet of an .xlsx workbook: the workbook part and its
// relationships, shared strings, inline strings, numbers, booleans and formula
// results. Whole numbers are given without a decimal point. Throws WorkbookError.
Workbook ReadXlsx(const std::filesystem::path& file);

}  // namespace TBL
