#pragma once

#include <sys/types.h>
#include <filesystem>
#include <stdexcept>

namespace Engine {

// Another process holds the data folder's lock.
class DataFolderBusy : public std::runtime_error {
public:
    explicit DataFolderBusy(pid_t holder);
    pid_t Holder() const { return holder_; }

private:
    pid_t holder_;
};

// The data folder is read-only, so it cannot hold a lock file; no game can write there
// either.
class DataFolderReadOnly : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A lock file that cannot be used (a link, a folder, another user's file, ...); the
// message says what to do.
class DataFolderLockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An advisory lock (flock) on the file "game.lock", which holds the pid of its owner. The
// kernel drops it when the process ends, however it ends, so a killed game leaves no
// stale lock behind. The lock file lies beside the preference store's real file, so a
// store reached from two data folders through a symbolic link has one lock.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "game.lock";

    // Takes the lock; throws DataFolderBusy when another process holds it,
    // DataFolderReadOnly for a read-only folder and DataFolderLockError when the lock file
    // cannot be used. A lock file that is a symbolic link is never followed.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // The lock file for the data folder `folder`.
    static std::filesystem::path LockFile(const std::filesystem::path& folder);

private:
    int fd_ = -1;
};

}  // namespace Engine
