#include "tables/workbook.hpp"

#include <algorithm>

namespace TBL {

namespace {
constexpr size_t kMaxCells = size_t{1} << 24;
}

const Sheet* Workbook::Find(const std::string& name) const {
    auto it = std::find_if(sheets.begin(), sheets.end(),
                           [&](const Sheet& sheet) { return sheet.name == name; });
    return it == sheets.end() ? nullptr : &*it;
}

void MakeRectangular(Sheet& sheet, const std::string& source) {
    size_t columns = 0;
    for (const SheetRow& row : sheet.rows) {
        columns = std::max(columns, row.size());
    }
    if (columns != 0 && sheet.rows.size() > kMaxCells / columns) {
        throw WorkbookError(source + ": sheet \"" + sheet.name + "\" is too large (" +
                            std::to_string(sheet.rows.size()) + " rows x " +
                            std::to_string(columns) + " columns); trim the unused cells");
    }
    for (SheetRow& row : sheet.rows) {
        row.resize(columns);
    }
}

}  // namespace TBL
