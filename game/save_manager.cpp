/*
 * Loads the save record at start-up and writes it back, logging failures instead of passing them
 * on. OnCreate runs the registered hooks and then LoadData, which reads the text through
 * SafePrefs, parses it and corrects its ranges before it replaces saveData. SaveData writes the
 * record together with the entries in besideRecord_. The two share keepStoredAside_: a record that
 * could not be decoded is copied by the next save before being overwritten.
 */
#include "game/save_manager.hpp"

#include <utility>
#include <vector>

#include "game/safe_prefs.hpp"
#include "game/save_backup.hpp"
#include "game/save_data_json.hpp"
#include "game/save_domain.hpp"
#include "platform/log/log.hpp"
#include "platform/services/preference_store.hpp"
#include "platform/services/services.hpp"

namespace Tycoon {
namespace {

std::vector<std::pair<std::string, std::function<void()>>>& StartupHooks() {
    // A function-local static is built on first use, so hooks can be registered during static
    // initialisation in another source file.
    static std::vector<std::pair<std::string, std::function<void()>>> hooks;
    return hooks;
}

std::string ProblemSentence(Engine::PreferenceStoreError::Cause cause) {
    using Cause = Engine::PreferenceStoreError::Cause;
    const std::string start = "Progress is not being saved: ";
    switch (cause) {
        case Cause::kDiskFull:
            return start + "the disk is full";
        case Cause::kReadOnly:
            return start + "the save file is read-only";
        case Cause::kFolderReadOnly:
            return start + "the data folder is read-only";
        default:
            return start + "the save file cannot be written";
    }
}

}  // namespace

void SaveManager::AddStartupHook(std::string name, std::function<void()> hook) {
    for (auto& [existing, action] : StartupHooks()) {
        // Registering a name again replaces its action but keeps its place in the running order.
        if (existing == name) {
            action = std::move(hook);
            return;
        }
    }
    StartupHooks().emplace_back(std::move(name), std::move(hook));
}

void SaveManager::ResetStartupHooks() {
    StartupHooks().clear();
}

void SaveManager::OnCreate() {
    SingletonClass::OnCreate();
    // The loop runs over a copy, since a hook that registers or clears hooks could otherwise
    // invalidate the iteration. Hooks added meanwhile are not run in this pass.
    auto hooks = StartupHooks();
    for (auto& [name, hook] : hooks) {
        try {
            hook();
        } catch (const std::exception& e) {
            Engine::Log::Error("start-up hook \"" + name + "\" failed: " + e.what());
        }
    }
    LoadData();
}

void SaveManager::LoadData() {
    try {
        if (!SafePrefs::HasKey(SAVE_DATA)) {
            return;
        }
        // The record is built and corrected in a local, so a failure up to there leaves saveData
        // as it was and its subscribers do not see values outside their range.
        Tycoon::SaveData loaded = SaveDataFromJson(SafePrefs::GetString(SAVE_DATA, ""));
        for (const std::string& change : BringIntoDomain(loaded, RecordDomain())) {
            Engine::Log::Warning(change);
        }
        saveData = std::move(loaded);
        start_ = Start::kSavedRecord;
    } catch (const Engine::PreferenceStoreError& e) {
        // A store that cannot be read says nothing about the record, so this case is caught first
        // and does not mark it as undecodable.
        Engine::Log::Error(std::string("LoadData: the save record cannot be read: ") + e.what() +
                           "; the game starts with the default record");
    } catch (const std::exception& e) {
        keepStoredAside_ = true;
        start_ = Start::kUndecodableRecord;
        Engine::Log::Error(std::string("LoadData: the stored save record cannot be decoded (") +
                           e.what() + "); the game starts with the default record");
    }
}

void SaveManager::SaveData() {
    try {
        std::string text = SaveDataToJson(saveData);
        if (keepStoredAside_) {
            if (const auto backup = KeepStoredRecordAside()) {
                Engine::Log::Error("The stored save record could not be decoded; it is kept as \"" +
                                   *backup + "\" in the preference store " +
                                   Engine::Services::Preferences().File().string() +
                                   " before being overwritten");
            }
            // Cleared only after the copy: if copying throws, the record is not written and the
            // next save tries again.
            keepStoredAside_ = false;
        }
        std::vector<Engine::PreferenceStore::Change> changes{
            {SafePrefs::StoredName(SAVE_DATA), SafePrefs::StoredValue(text)}};
        // These names and values go in as given, without SafePrefs encryption, in the same Apply
        // call as the record. They stay in the map, so the next save writes them again.
        for (const auto& [name, value] : besideRecord_) {
            changes.push_back({name, value});
        }
        Engine::Services::Preferences().Apply(changes);
        saveProblem.SetValue(std::string());
    } catch (const std::exception& e) {
        // An error from elsewhere, such as encryption, carries no store cause and gets the general
        // sentence.
        const auto* storeError = dynamic_cast<const Engine::PreferenceStoreError*>(&e);
        saveProblem.SetValue(ProblemSentence(storeError != nullptr
                                                 ? storeError->GetCause()
                                                 : Engine::PreferenceStoreError::Cause::kOther));
        Engine::Log::Error(std::string("SaveData: the save record was not written (") + e.what() +
                           "); the last stored record stays");
    }
}

// Only memory changes here; the value goes to the store with the next SaveData.
void SaveManager::KeepBesideRecord(const std::string& name, std::string value) {
    besideRecord_[name] = std::move(value);
}

// Looks in memory alone, so an entry that is only in the store gives nothing.
std::optional<std::string> SaveManager::BesideRecord(const std::string& name) const {
    const auto kept = besideRecord_.find(name);
    return kept != besideRecord_.end() ? std::optional(kept->second) : std::nullopt;
}

}  // namespace Tycoon
