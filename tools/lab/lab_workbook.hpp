#pragma once

#include <filesystem>
#include <stdexcept>

namespace Tycoon::Lab {

// A workbook the lab will not play: the message is the check's, with what to do.
class WorkbookRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks `workbook` (a folder of CSV sheets or an .xlsx file) as `tycoon-tables check`
// does and builds it into `assets`/Table/DriveUnit.bytes; every other entry of `assets` is
// a link to the same entry of `shippedAssets`, so the game loads its usual pictures and
// sounds with the lab's tables. Throws WorkbookRefused when the check fails or the
// workbook cannot be read.
void PrepareAssets(const std::filesystem::path& workbook,
                   const std::filesystem::path& shippedAssets, const std::filesystem::path& assets);

}  // namespace Tycoon::Lab
