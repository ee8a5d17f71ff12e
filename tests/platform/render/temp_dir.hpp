/*
 * Ties a scratch folder to the lifetime of one object.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

// A fresh folder under the system temporary folder, removed with its contents.
class TempDir {
public:
    TempDir() {
        // Two random numbers in the name keep parallel test runs apart.
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("tycoon-render-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // Taking an error code keeps remove_all from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Two copies would both delete the same folder, the first while the other still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
