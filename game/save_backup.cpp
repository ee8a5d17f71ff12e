/*
 * Finds the save entry by its SafePrefs name, but files the copy under a plain name with the text
 * still in its stored form.
 */
#include "game/save_backup.hpp"

#include "game/safe_prefs.hpp"
#include "game/save_manager.hpp"
#include "platform/services/services.hpp"

namespace Tycoon {

std::optional<std::string> KeepStoredRecordAside() {
    auto& store = Engine::Services::Preferences();
    auto stored = store.Find(SafePrefs::StoredName(SaveManager::SAVE_DATA));
    if (!stored) {
        return std::nullopt;
    }
    std::string name;
    // The empty name forces the first pass; with backups 1 and 2 present the loop ends at 3.
    for (int n = 1; name.empty() || store.HasKey(name); ++n) {
        name = std::string(SaveManager::SAVE_DATA) + ".backup." + std::to_string(n);
    }
    store.SetString(name, *stored);
    return name;
}

}  // namespace Tycoon
