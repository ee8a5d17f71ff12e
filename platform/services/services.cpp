/*
 * Keeps one instance of each service in a shared state and builds it through Lazy when it is first
 * asked for. Building one can pull in others: Sound asks for Preferences, which asks App for the
 * data folder. The mutex guards the slots, not the use of a service, so a returned reference is
 * valid only until UseDataFolder, UseAssetsFolder, Install or Reset replaces that service.
 */
#include "platform/services/services.hpp"

#include <mutex>

#include "platform/log/log.hpp"
#include "platform/services/headless_analytics.hpp"
#include "platform/services/headless_haptics.hpp"
#include "platform/services/headless_sound_player.hpp"

namespace Engine {
namespace {

// The mutex is recursive because a factory calls other accessors while Lazy holds it: Sound,
// Preferences and App lock it three times on one thread. Members are destroyed in reverse order,
// so sound goes before the preferences it points to.
struct ServiceState {
    std::recursive_mutex mutex;
    std::unique_ptr<Application> app;
    std::unique_ptr<PreferenceStore> preferences;
    std::optional<std::filesystem::path> movedAside;
    std::unique_ptr<ResourceLoader> resources;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<SoundPlayer> sound;
    std::unique_ptr<HapticsService> haptics;
    std::unique_ptr<AnalyticsService> analytics;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

template <typename T, typename Make>
T& Lazy(std::unique_ptr<T>& slot, Make make) {
    std::lock_guard lock(State().mutex);
    // If make throws, the slot stays empty and the next call tries again.
    if (!slot) {
        slot = make();
    }
    return *slot;
}

// Closes what lives in the data folder. The sound player keeps a pointer to the
// preference store, so it goes first.
void CloseDataFolder(ServiceState& s) {
    s.sound.reset();
    s.preferences.reset();
    s.settings.reset();
    s.movedAside.reset();
}

// Renames `file` to the first free "FILE.damaged-N", with its journal files beside it.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::filesystem::path aside;
    std::error_code error;
    // The empty path forces a first pass. If "preferences.db.damaged-1" is taken, the loop goes on
    // to "preferences.db.damaged-2".
    for (int n = 1; aside.empty() || std::filesystem::exists(aside, error); ++n) {
        aside = file;
        aside += ".damaged-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside);
    // The journal may hold committed changes that the main file lacks, so it keeps the store's new
    // name. A missing one is normal, hence the ignored error.
    for (const char* journal : {"-wal", "-shm"}) {
        std::filesystem::path from = file;
        from += journal;
        std::filesystem::path to = aside;
        to += journal;
        std::filesystem::rename(from, to, error);
    }
    return aside;
}

}  // namespace

Application& Services::App() {
    return Lazy(State().app, [] { return std::make_unique<Application>(); });
}

namespace {

// The store at `file`. One that cannot be read is moved aside and a fresh one opens in its
// place; in a read-only folder the store is read as it is (or is empty) and every save
// fails, so the game plays without saving.
std::unique_ptr<PreferenceStore> OpenPreferences(const std::filesystem::path& file) {
    using Cause = PreferenceStoreError::Cause;
    try {
        return std::make_unique<PreferenceStore>(file);
    } catch (const PreferenceStoreError& error) {
        if (error.GetCause() == Cause::kNotADatabase || error.GetCause() == Cause::kDamaged) {
            // Recorded before the second open, so PreferencesMovedAside reports the move even if
            // that open throws.
            State().movedAside = MoveAside(file);
            Log::Error(std::string(error.what()) + "; it is kept as " +
                       State().movedAside->string() +
                       " and the game starts with empty preferences");
            return std::make_unique<PreferenceStore>(file);
        }
        // Other causes, such as a full disk, reach the caller, and a later call to Preferences
        // tries again.
        if (error.GetCause() != Cause::kFolderReadOnly) {
            throw;
        }
        Log::Error(std::string(error.what()) + "; the game plays without saving");
        std::error_code missing;
        return std::filesystem::exists(file, missing)
                   ? std::make_unique<PreferenceStore>(file, PreferenceStore::Access::kReadOnly)
                   : PreferenceStore::EmptyReadOnly(file);
    }
}

}  // namespace

PreferenceStore& Services::Preferences() {
    return Lazy(State().preferences, [] {
        return OpenPreferences(App().PersistentDataPath() / PreferenceStore::kFileName);
    });
}

std::optional<std::filesystem::path> Services::PreferencesMovedAside() {
    std::lock_guard lock(State().mutex);
    // Empty until Preferences has run, because the move happens while the store is being opened.
    return State().movedAside;
}

ResourceLoader& Services::Resources() {
    return Lazy(State().resources,
                [] { return std::make_unique<ResourceLoader>(ResourceLoader::DefaultRoot()); });
}

const Settings& Services::Config() {
    return Lazy(State().settings, [] {
        return std::make_unique<Settings>(App().PersistentDataPath() / Settings::kFileName);
    });
}

SoundPlayer& Services::Sound() {
    return Lazy(State().sound,
                [] { return std::make_unique<HeadlessSoundPlayer>(&Preferences()); });
}

HapticsService& Services::Haptics() {
    return Lazy(State().haptics, [] { return std::make_unique<HeadlessHaptics>(); });
}

AnalyticsService& Services::Analytics() {
    return Lazy(State().analytics, [] { return std::make_unique<HeadlessAnalytics>(); });
}

void Services::UseDataFolder(const std::filesystem::path& folder) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The path is set first: if that throws, the services of the old folder stay open.
    App().SetPersistentDataPath(folder);
    CloseDataFolder(s);
}

void Services::UseAssetsFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(State().mutex);
    State().resources = std::make_unique<ResourceLoader>(folder);
}

void Services::Install(std::unique_ptr<PreferenceStore> preferences) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The player points to the old store, so it must go first. This also drops an installed
    // player, so install the store before the sound player; otherwise the next Sound call builds a
    // headless one.
    s.sound.reset();
    s.preferences = std::move(preferences);
}

void Services::Install(std::unique_ptr<SoundPlayer> sound) {
    std::lock_guard lock(State().mutex);
    State().sound = std::move(sound);
}

void Services::Install(std::unique_ptr<HapticsService> haptics) {
    std::lock_guard lock(State().mutex);
    State().haptics = std::move(haptics);
}

void Services::Install(std::unique_ptr<AnalyticsService> analytics) {
    std::lock_guard lock(State().mutex);
    State().analytics = std::move(analytics);
}

void VisibilitySubscription::Listen(Application::VisibilityListener listener) {
    Reset();
    id_ = Services::App().AddVisibilityListener(std::move(listener));
}

void VisibilitySubscription::Reset() {
    if (id_) {
        Services::App().RemoveVisibilityListener(*id_);
        // Clearing the id makes a second Reset, or the destructor after it, do nothing.
        id_.reset();
    }
}

void Services::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The lock is held until the last slot is cleared, so accessors on other threads wait. Folders
    // chosen earlier are forgotten too.
    CloseDataFolder(s);
    s.resources.reset();
    s.haptics.reset();
    s.analytics.reset();
    s.app.reset();
}

}  // namespace Engine
