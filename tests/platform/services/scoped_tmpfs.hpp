#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace Engine::Testing {

// A small tmpfs mounted on `folder` for the lifetime of this object: a disk that fills up
// and can be made read-only. Mounting needs root; otherwise Mounted() is false and the
// test says why it skips.
class ScopedTmpfs {
public:
    ScopedTmpfs(std::filesystem::path folder, std::size_t bytes)
        : folder_(std::move(folder)), options_("size=" + std::to_string(bytes)) {
        std::filesystem::create_directories(folder_);
        mounted_ =
            geteuid() == 0 && mount("tmpfs", folder_.c_str(), "tmpfs", 0, options_.c_str()) == 0;
    }
    ~ScopedTmpfs() {
        if (mounted_) {
            umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    ScopedTmpfs(const ScopedTmpfs&) = delete;
    ScopedTmpfs& operator=(const ScopedTmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    static constexpr const char* kSkipReason =
        "needs root to mount a small tmpfs (a full or read-only disk); skipped";

    bool MakeReadOnly() {
        return mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, options_.c_str()) ==
               0;
    }

private:
    std::filesystem::path folder_;
    std::string options_;
    bool mounted_ = false;
};

}  // namespace Engine::Testing
