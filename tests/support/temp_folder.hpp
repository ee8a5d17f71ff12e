#pragma once

#include <filesystem>
#include <string>

namespace Engine::Testing {

// A fresh folder below the system's temporary folder, removed with its contents.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& child) const {
        return path_ / child;
    }
    // Writes `content` to the file `name` below the folder (making its folders) and returns
    // its path.
    std::filesystem::path Write(const std::filesystem::path& name,
                                const std::string& content) const;

private:
    std::filesystem::path path_;
};

// The whole content of `file`, or an empty string when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// Sets an environment variable (or unsets it, for a null value) for the lifetime of this
// object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::string old_;
    bool hadOld_ = false;
};

}  // namespace Engine::Testing
