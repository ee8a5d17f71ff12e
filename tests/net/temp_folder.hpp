/*
 * Gives each instance a directory of its own for as long as it lives: the process id separates
 * test programs running side by side, and the shared counter separates folders within one program.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace NetTest {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> serial{0};
        path_ = std::filesystem::temp_directory_path() /
                ("tycoon-net-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
        // Process ids get reused, so an earlier run that died may have left files under this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The overload with an error_code reports failure instead of throwing, which would end the
        // program in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace NetTest
