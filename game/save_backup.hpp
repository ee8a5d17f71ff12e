#pragma once

#include <optional>
#include <string>

namespace Tycoon {

// Copies the stored save entry, exactly as it is in the preference store, to the first
// free entry "savedata.backup.N", before a stored record is overwritten (one that could
// not be decoded, or one that an import replaces). Returns the backup's name, or nothing
// when there is no stored entry.
std::optional<std::string> KeepStoredRecordAside();

}  // namespace Tycoon
