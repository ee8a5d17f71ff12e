#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class RuntimePlatform { Linux, Windows, MacOS, IOS, Android };

std::string_view PlatformName(RuntimePlatform platform);

// What the program knows about itself: its product name, the platform it runs on,
// whether a quit was requested, and the folder for its persistent files.
class Application {
public:
    static constexpr std::string_view kProductName = "Roadside Tycoon";

    std::string_view ProductName() const { return kProductName; }

    RuntimePlatform Platform() const;
    // Makes Platform() report another platform (tests of platform-specific behaviour).
    void OverridePlatform(RuntimePlatform platform);

    // Asks the frame loop to stop after the current frame; callable from any thread.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // The frame rate the frame loop aims for; -1 (the default) lets the backend choose.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // Smoothed edges (multisampling) of the window: the option panel asks for them on or
    // off, the window applies the request at its next frame (taking it) and says what it
    // draws with. The player's choice is kept as "On" or "Off" under MultisamplingKey();
    // without one the window decides (off on a software renderer).
    void RequestMultisampling(bool on) { multisamplingRequest_ = on ? 1 : 0; }
    std::optional<bool> TakeMultisamplingRequest();
    bool Multisampled() const { return multisampled_; }
    void SetMultisampled(bool on) { multisampled_ = on; }
    std::string MultisamplingKey() const;

    // Whether the player cannot see the program: a backend reports its window hidden or
    // minimised (desktop) or its page hidden (web) with SetHidden(true), and shown again
    // with SetHidden(false). Each change, and only a change, calls every listener with the
    // new state, on the thread that reported it (the frame thread).
    bool Hidden() const;
    void SetHidden(bool hidden);
    using VisibilityListener = std::function<void(bool hidden)>;
    // Returns the id that RemoveVisibilityListener takes; ids are never reused in the
    // process, so removing one twice, or from another Application, does nothing.
    int AddVisibilityListener(VisibilityListener listener);
    void RemoveVisibilityListener(int id);

    // The data folder; resolved from the environment on first use unless set before.
    std::filesystem::path PersistentDataPath();
    // Uses `folder` (created when missing) as the data folder; throws DataFolderError.
    void SetPersistentDataPath(const std::filesystem::path& folder);

private:
    std::atomic<bool> quitRequested_ = false;
    std::atomic<int> targetFrameRate_ = -1;
    // -1: no request waiting; 0 off; 1 on.
    std::atomic<int> multisamplingRequest_ = -1;
    std::atomic<bool> multisampled_ = false;
    std::optional<RuntimePlatform> platform_;
    std::optional<std::filesystem::path> dataPath_;
    bool hidden_ = false;
    std::map<int, VisibilityListener> visibilityListeners_;
    mutable std::mutex mutex_;
};

}  // namespace Engine
