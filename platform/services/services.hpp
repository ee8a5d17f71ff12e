#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/services/analytics_service.hpp"
#include "platform/services/application.hpp"
#include "platform/services/haptics_service.hpp"
#include "platform/services/preference_store.hpp"
#include "platform/services/resource_loader.hpp"
#include "platform/services/settings.hpp"
#include "platform/services/sound_player.hpp"

namespace Engine {

// The process's services. Each is created on first use: the preference store in the
// application's data folder, resources from the default assets folder, and headless
// sound, haptics and analytics until a backend installs its own.
class Services {
public:
    static Application& App();
    // A store file that is not a database is moved aside to "preferences.db.damaged-N"
    // (never deleted, logged as an error) and a fresh store is opened in its place.
    static PreferenceStore& Preferences();
    // Where this process moved a damaged store, if it did.
    static std::optional<std::filesystem::path> PreferencesMovedAside();
    static ResourceLoader& Resources();
    // The settings of the config file in the data folder (read once) and the environment.
    static const Settings& Config();
    static SoundPlayer& Sound();
    static HapticsService& Haptics();
    static AnalyticsService& Analytics();

    // Moves the data folder (created when missing); the preference store, the settings
    // and the sound player are reopened there on next use.
    static void UseDataFolder(const std::filesystem::path& folder);
    static void UseAssetsFolder(const std::filesystem::path& folder);

    static void Install(std::unique_ptr<PreferenceStore> preferences);
    static void Install(std::unique_ptr<SoundPlayer> sound);
    static void Install(std::unique_ptr<HapticsService> haptics);
    static void Install(std::unique_ptr<AnalyticsService> analytics);

    // Closes every service; the next use starts from the defaults (tests).
    static void Reset();
};

// A visibility listener of the process's application (Services::App()), registered for
// the lifetime of this object; a copy listens to nothing until it is given a listener.
class VisibilitySubscription {
public:
    VisibilitySubscription() = default;
    VisibilitySubscription(const VisibilitySubscription&) {}
    VisibilitySubscription& operator=(const VisibilitySubscription&) { return *this; }
    ~VisibilitySubscription() { Reset(); }

    // Replaces the listener this object holds.
    void Listen(Application::VisibilityListener listener);
    void Reset();

private:
    std::optional<int> id_;
};

}  // namespace Engine
