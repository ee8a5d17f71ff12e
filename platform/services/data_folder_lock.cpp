/*
 * Lets one game at a time use a data folder, by holding an flock on a file inside it. The
 * constructor opens the file, tries the lock without waiting, and writes its pid only once it owns
 * the lock. A game that is turned away reads that pid to name the holder.
 */
#include "platform/services/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Engine {
namespace {

pid_t ReadPid(int fd) {
    // The last byte stays zero to end the string for strtol, which stops at the newline: "4321\n"
    // gives 4321.
    char text[32] = {};
    const ssize_t read = pread(fd, text, sizeof text - 1, 0);
    return read > 0 ? static_cast<pid_t>(std::strtol(text, nullptr, 10)) : 0;
}

}  // namespace

DataFolderBusy::DataFolderBusy(pid_t holder)
    : std::runtime_error("another game is running with this data folder (pid " +
                         std::to_string(holder) + ")"),
      holder_(holder) {}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto file = folder / kFileName;
    // Opened without O_TRUNC, which would erase the pid of a game that holds the lock.
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot open the lock file " + file.string());
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because the calls below can overwrite errno.
        const int error = errno;
        const pid_t holder = ReadPid(fd_);
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(fd_);
        if (error == EWOULDBLOCK) {
            throw DataFolderBusy(holder);
        }
        throw std::system_error(error, std::generic_category(), "cannot lock " + file.string());
    }
    // Without the pid the lock still holds; a second game then names pid 0.
    const std::string pid = std::to_string(getpid()) + "\n";
    const bool written =
        ftruncate(fd_, 0) == 0 && pwrite(fd_, pid.data(), pid.size(), 0) == std::ssize(pid);
    static_cast<void>(written);
}

DataFolderLock::~DataFolderLock() {
    close(fd_);
}

}  // namespace Engine
