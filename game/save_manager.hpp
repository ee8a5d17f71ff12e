#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/save_data.hpp"
#include "game/singleton_class.hpp"
#include "platform/reactive/observable_value.hpp"

namespace Tycoon {

// Owns the game's save record: creates it with its defaults, loads the stored record once
// during creation and writes the record back, encrypted, on request.
//
// Creation: register as the single instance, run the start-up hooks in the order they
// were added (work that must be done before the record loads, such as loading the balance
// tables), then LoadData().
class SaveManager : public Utilities::SingletonClass<SaveManager> {
public:
    // The name of the record's entry in the encrypted store.
    static constexpr std::string_view SAVE_DATA = "savedata";
    // The plain entry beside the record with the time and earning rate of the last save,
    // which the welcome-back reward pays from.
    static constexpr std::string_view AWAY_DATA = "savedata.away";

    Tycoon::SaveData saveData;

    // What the run started from.
    enum class Start { kFreshRecord, kSavedRecord, kUndecodableRecord };

    // Empty while saves succeed; after a save that failed, the short sentence that tells
    // the player (e.g. "Progress is not being saved: the disk is full").
    Engine::ObservableValue<std::string> saveProblem{std::string()};

    // Writes the whole record under "savedata". Failures are logged, never thrown.
    void SaveData();
    // Keeps a plain preference entry beside the record: from now on every SaveData()
    // writes it in the same store transaction as the record, so a crash never leaves one
    // without the other. A later call for the same name replaces the value.
    void KeepBesideRecord(const std::string& name, std::string value);
    // The value kept beside the record under `name` in this run, if any.
    std::optional<std::string> BesideRecord(const std::string& name) const;
    // Loads the stored record, if there is one, into saveData; a record that cannot be
    // decoded is logged and leaves the defaults. Each loaded value outside what the game
    // can use (see RecordDomain) is brought into range with a warning line.
    void LoadData();
    Start StartedFrom() const { return start_; }

    // Adds (or replaces, by name) work run by every save owner during creation, before
    // LoadData. A hook that throws is logged and the next one runs.
    static void AddStartupHook(std::string name, std::function<void()> hook);
    // Drops every hook, as in a fresh process.
    static void ResetStartupHooks();

protected:
    void OnCreate() override;

private:
    // The stored record could not be decoded: keep it aside before the first overwrite.
    bool keepStoredAside_ = false;
    std::map<std::string, std::string> besideRecord_;
    Start start_ = Start::kFreshRecord;
};

}  // namespace Tycoon
