#pragma once

#include <map>
#include <string>

namespace TBL::Testing {

// Part name → content, e.g. {"xl/worksheets/sheet1.xml", "<worksheet>…"}.
using XlsxParts = std::map<std::string, std::string>;

// The parts of a one-sheet workbook named `sheetName` whose sheet part is `sheetXml`.
XlsxParts OneSheetParts(const std::string& sheetName, const std::string& sheetXml);

// The bytes of a zip archive holding `parts`, deflated.
std::string ZipParts(const XlsxParts& parts);

}  // namespace TBL::Testing
