/*
 * Holds program-wide state that several threads may touch. One mutex guards the platform override,
 * the data folder, the hidden flag and its listeners, while a multisampling request passes through
 * a single atomic. Listeners run with the mutex released, so they may call back into the same
 * object.
 */
#include "platform/services/application.hpp"

#include <vector>

#include "platform/services/data_folder.hpp"

namespace Engine {
namespace {

// Apple builds report MacOS here; IOS comes only from OverridePlatform.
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

bool Application::Hidden() const {
    std::lock_guard lock(mutex_);
    return hidden_;
}

// Collects the ids under the lock, then looks each one up again just before its call. A listener
// added during the delivery is not told of this change.
void Application::SetHidden(bool hidden) {
    std::vector<int> ids;
    {
        std::lock_guard lock(mutex_);
        if (hidden_ == hidden) {
            return;
        }
        hidden_ = hidden;
        for (const auto& [id, listener] : visibilityListeners_) {
            ids.push_back(id);
        }
    }
    // A listener removed by an earlier one in this delivery is not called.
    for (const int id : ids) {
        VisibilityListener listener;
        {
            std::lock_guard lock(mutex_);
            const auto found = visibilityListeners_.find(id);
            if (found == visibilityListeners_.end()) {
                continue;
            }
            // Calling a copy keeps the function alive even if the listener removes itself while
            // running.
            listener = found->second;
        }
        listener(hidden);
    }
}

int Application::AddVisibilityListener(VisibilityListener listener) {
    // Shared by every Application in the process, hence atomic: the object's own mutex would not
    // protect it.
    static std::atomic<int> nextId = 0;
    const int id = nextId++;
    std::lock_guard lock(mutex_);
    visibilityListeners_.emplace(id, std::move(listener));
    return id;
}

void Application::RemoveVisibilityListener(int id) {
    std::lock_guard lock(mutex_);
    visibilityListeners_.erase(id);
}

std::filesystem::path Application::PersistentDataPath() {
    std::lock_guard lock(mutex_);
    if (!dataPath_) {
        // Resolved while locked, so simultaneous first calls do it once. If it throws, dataPath_
        // stays empty and the next call tries again.
        dataPath_ = ResolveDataFolder(std::nullopt);
    }
    return *dataPath_;
}

void Application::SetPersistentDataPath(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    dataPath_ = ResolveDataFolder(folder);
}

std::optional<bool> Application::TakeMultisamplingRequest() {
    // Reading and clearing in one step means a request arriving meanwhile is kept for the next
    // call. Of several requests before a take, the last wins: on then off yields false.
    const int request = multisamplingRequest_.exchange(-1);
    if (request < 0) {
        return std::nullopt;
    }
    return request == 1;
}

std::string Application::MultisamplingKey() const {
    return std::string(ProductName()) + "Multisampling";
}

}  // namespace Engine
