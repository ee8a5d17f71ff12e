/*
 * Answers which platform the program runs on and where its persistent files live. One mutex guards
 * both optional values: an override hides the platform fixed at build time, and the data folder is
 * resolved once, then cached. Both ways of setting the folder go through ResolveDataFolder, so a
 * stored path is absolute and its folder existed at that moment.
 */
#include "platform/services/application.hpp"

#include "platform/services/data_folder.hpp"

namespace Engine {
namespace {

constexpr RuntimePlatform kBuildPlatform =
#if defined(_WIN32)
    RuntimePlatform::Windows;
#elif defined(__APPLE__)
    RuntimePlatform::MacOS;
#elif defined(__ANDROID__)
    RuntimePlatform::Android;
#else
    RuntimePlatform::Linux;
#endif

}  // namespace

std::string_view PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Linux:
            return "Linux";
        case RuntimePlatform::Windows:
            return "Windows";
        case RuntimePlatform::MacOS:
            return "macOS";
        case RuntimePlatform::IOS:
            return "iOS";
        case RuntimePlatform::Android:
            return "Android";
    }
    return "unknown";
}

RuntimePlatform Application::Platform() const {
    std::lock_guard lock(mutex_);
    return platform_.value_or(kBuildPlatform);
}

void Application::OverridePlatform(RuntimePlatform platform) {
    std::lock_guard lock(mutex_);
    platform_ = platform;
}

std::filesystem::path Application::PersistentDataPath() {
    std::lock_guard lock(mutex_);
    // When resolving throws, dataPath_ stays empty and the next call tries again.
    if (!dataPath_) {
        dataPath_ = ResolveDataFolder(std::nullopt);
    }
    return *dataPath_;
}

void Application::SetPersistentDataPath(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    // Assigned only after resolving succeeds, so a refused folder leaves the earlier one in place.
    dataPath_ = ResolveDataFolder(folder);
}

}  // namespace Engine
