#pragma once

#include <optional>
#include <string>

namespace Tycoon {

// Copies the stored save entry, exactly as it is in the preference store, to the first
// free entry "savedata.backup.N" and writes an error log line that names it. Used before
// overwriting a stored record that could not be decoded. Returns the backup's name, or
// nothing when there is no stored entry.
std::optional<std::string> KeepStoredRecordAside();

}  // namespace Tycoon
