/*
 * Turns an SQLite code and a look at the file system into a cause and advice. The checks run in
 * order and the first match wins, so moving one changes the result. The cause matters beyond the
 * message: OpenPreferences moves a damaged store aside and plays on without saving in a read-only
 * folder.
 */
#include "platform/services/store_diagnosis.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>

namespace Engine {
namespace {

using Cause = PreferenceStoreError::Cause;

// The longest path SQLite opens, and the longest name of one folder or file.
std::size_t LongestPath() {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return vfs != nullptr ? static_cast<std::size_t>(vfs->mxPathname) : 512;
}
constexpr std::size_t kLongestName = 255;

bool PathTooLong(const std::filesystem::path& file) {
    if (file.string().size() > LongestPath()) {
        return true;
    }
    // Sizes are in bytes, so a 256-byte name fails even in a short path, while 255 passes.
    for (const auto& part : file) {
        if (part.string().size() > kLongestName) {
            return true;
        }
    }
    return false;
}

}  // namespace

StoreProblem DiagnoseStore(const std::filesystem::path& file, int sqliteCode) {
    std::error_code error;
    // A bare file name has no parent path, so it is made absolute first. The error code keeps a
    // failed lookup from throwing over the store's own error.
    const auto absolute = std::filesystem::absolute(file, error);
    const auto folder = absolute.parent_path();
    if (std::filesystem::is_directory(file, error)) {
        return {Cause::kOther,
                "a folder stands where the store should be: move it away, or pass --data-dir DIR"};
    }
    if (PathTooLong(absolute)) {
        return {Cause::kOther, "the path is too long (" + std::to_string(absolute.string().size()) +
                                   " characters; SQLite opens at most " +
                                   std::to_string(LongestPath()) + ", and a name at most " +
                                   std::to_string(kLongestName) +
                                   "): pass --data-dir or set TYCOON_DATA_DIR to a shorter path"};
    }
    // The low byte of an extended code is its primary code: 1032 is 4 * 256 + 8, which gives 8,
    // SQLITE_READONLY.
    const int primary = sqliteCode & 0xff;
    const auto space = std::filesystem::space(folder, error);
    if (primary == SQLITE_FULL || (!error && space.available == 0)) {
        return {Cause::kDiskFull, "no space is left on the disk: free some space"};
    }
    if (primary == SQLITE_NOTADB) {
        return {Cause::kNotADatabase,
                "the file is not a database: move the file aside to start with empty preferences"};
    }
    if (primary == SQLITE_CORRUPT) {
        return {Cause::kDamaged,
                "the file is damaged: move the file aside to start with empty preferences"};
    }
    // Tested before SQLITE_READONLY, which a read-only folder can also cause: OpenPreferences
    // falls back only for kFolderReadOnly and rethrows kReadOnly.
    if (access(folder.c_str(), W_OK) != 0 && primary != SQLITE_OK) {
        return {Cause::kFolderReadOnly,
                "the data folder " + folder.string() + " is read-only: make it writable to save"};
    }
    if (primary == SQLITE_READONLY) {
        return {Cause::kReadOnly, "the store file is read-only: make it writable to save"};
    }
    return {Cause::kOther, "check that the data folder is writable"};
}

}  // namespace Engine
