/*
 * Takes an exclusive flock on the data folder's lock file and records the owner's pid in it. The
 * constructor opens the file, checks what it opened, locks it and only then writes, so a file that
 * is linked elsewhere or held by another game is left unchanged. Each failure becomes one of three
 * exception types, with a message for the player.
 */
#include "platform/services/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/services/preference_store.hpp"

namespace Engine {
namespace {

// Gives 0 when the file is empty, unreadable or does not start with a number. The buffer is zeroed
// and its last byte never filled, so the text is always terminated; "4321\n" gives 4321.
pid_t ReadPid(int fd) {
    char text[32] = {};
    const ssize_t read = pread(fd, text, sizeof text - 1, 0);
    return read > 0 ? static_cast<pid_t>(std::strtol(text, nullptr, 10)) : 0;
}

bool Writable(const std::filesystem::path& folder) {
    return access(folder.c_str(), W_OK) == 0;
}

// Why `file` could not be opened (errno `error`), and what to do about it.
[[noreturn]] void FailToOpen(const std::filesystem::path& file, int error) {
    const std::string name = file.string();
    const std::string renew = "; remove it and start again (the game makes a new one)";
    std::error_code missing;
    // symlink_status looks at the link itself, so a dangling link counts as existing.
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(file, missing));
    // A permission error means a read-only folder only when there is no lock file yet and the
    // folder refuses writes. With a lock file present, the fault lies with that file and the
    // switch below explains it.
    if (error == EROFS ||
        ((error == EACCES || error == EPERM) && !exists && !Writable(file.parent_path()))) {
        throw DataFolderReadOnly("the data folder " + file.parent_path().string() +
                                 " is read-only");
    }
    switch (error) {
        // This is what open reports for a symbolic link under O_NOFOLLOW.
        case ELOOP:
            throw DataFolderLockError("the lock file " + name +
                                      " is a symbolic link, which the game does not follow (it "
                                      "would overwrite what it points to)" +
                                      renew);
        case EISDIR:
            throw DataFolderLockError(name + " is a folder where the game keeps its lock file" +
                                      renew);
        case EACCES:
        case EPERM:
            throw DataFolderLockError(
                "cannot open the lock file " + name + ": " + std::strerror(error) +
                "; it belongs to another user or its mode forbids writing: give it back (chown, "
                "chmod 644) or remove it and start again (the game makes a new one)");
        default:
            throw DataFolderLockError("cannot open the lock file " + name + ": " +
                                      std::strerror(error) +
                                      "; check the data folder, or pass --data-dir DIR");
    }
}

}  // namespace

DataFolderBusy::DataFolderBusy(pid_t holder)
    : std::runtime_error("another game is running with this data folder (pid " +
                         std::to_string(holder) + ")"),
      holder_(holder) {}

// If the store in folder A links to one in folder B, both folders give B's lock file. A link that
// cannot be resolved falls back to the given folder.
std::filesystem::path DataFolderLock::LockFile(const std::filesystem::path& folder) {
    const auto store = folder / PreferenceStore::kFileName;
    std::error_code error;
    if (std::filesystem::is_symlink(store, error)) {
        const auto real = std::filesystem::canonical(store, error);
        if (!error) {
            return real.parent_path() / kFileName;
        }
    }
    return folder / kFileName;
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto file = LockFile(folder);
    // Without blocking, so that a FIFO in its place cannot hold the game.
    fd_ =
        open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd_ < 0) {
        FailToOpen(file, errno);
    }
    struct stat status {};
    // Tests the open descriptor, not the path, so the file checked is the one later written. If
    // fstat fails, the zeroed status reads as not a regular file.
    if (fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink > 1) {
        // The destructor does not run when a constructor throws, so every failure path after open
        // closes the descriptor itself.
        close(fd_);
        throw DataFolderLockError("the lock file " + file.string() +
                                  (S_ISREG(status.st_mode)
                                       ? " has other names (hard links), which it would overwrite"
                                       : " is not a regular file") +
                                  "; remove it and start again (the game makes a new one)");
    }
    // flock belongs to the open file, not the process, so a second DataFolderLock on the same file
    // within one process is refused too.
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because reading the pid and closing may overwrite errno.
        const int error = errno;
        const pid_t holder = ReadPid(fd_);
        close(fd_);
        if (error == EWOULDBLOCK) {
            throw DataFolderBusy(holder);
        }
        throw DataFolderLockError("cannot lock " + file.string() + ": " + std::strerror(error) +
                                  "; the data folder's file system may not support locks: pass "
                                  "--data-dir DIR on a local disk");
    }
    // Without the pid the lock still holds; a second game then names pid 0.
    const std::string pid = std::to_string(getpid()) + "\n";
    // Truncating first clears a longer old pid: "99\n" written over "12345\n" would leave "45\n"
    // behind it.
    const bool written =
        ftruncate(fd_, 0) == 0 && pwrite(fd_, pid.data(), pid.size(), 0) == std::ssize(pid);
    static_cast<void>(written);
}

// Closing releases the lock. The file stays on disk with the old pid, which the next owner
// replaces.
DataFolderLock::~DataFolderLock() {
    close(fd_);
}

}  // namespace Engine
