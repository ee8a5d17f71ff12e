#pragma once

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
};

// Pads every row to the widest row. Throws WorkbookError when the sheet would
// hold more cells than a balance sheet ever needs.
void MakeRectangular(Sheet& sheet, const std::string& source);

}  // namespace TBL
