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

// An advisory lock (flock) on the file "game.lock" in a data folder, which holds the pid
// of its owner. The kernel drops it when the process ends, however it ends, so a killed
// game leaves no stale lock behind.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "game.lock";

    // Takes the lock; throws DataFolderBusy when another process holds it, and
    // std::system_error when the lock file cannot be opened.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace Engine
