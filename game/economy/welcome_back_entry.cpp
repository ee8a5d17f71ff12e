/*
 * Reads and updates the away entry, with the copy kept beside the save record taking precedence
 * over the preference store. LatestAway copies a stored entry there on first use, and KeepAway
 * replaces that copy, leaving the actual write to the next save. Both go through the save manager;
 * without one, LatestAway can still read the store but KeepAway does nothing.
 */
#include "game/economy/welcome_back_entry.hpp"

#include <algorithm>
#include <chrono>
#include <string>

#include "game/economy/save_access.hpp"
#include "platform/log/log.hpp"
#include "platform/services/services.hpp"

namespace Tycoon {
namespace {

std::function<std::int64_t()>& WallClock() {
    static std::function<std::int64_t()> source;
    return source;
}

const std::string& EntryName() {
    static const std::string name(SaveManager::AWAY_DATA);
    return name;
}

}  // namespace

std::int64_t WallClockNow() {
    if (WallClock()) {
        return WallClock()();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void SetWallClock(std::function<std::int64_t()> source) {
    WallClock() = std::move(source);
}

std::optional<AwayRecord> LatestAway() {
    SaveManager* owner = SaveManager::s_Instance();
    if (owner != nullptr) {
        // A kept entry settles the matter even if it does not decode; the store is then not
        // consulted.
        if (auto kept = owner->BesideRecord(EntryName())) {
            return DecodeAwayRecord(*kept);
        }
    }
    std::optional<std::string> text;
    try {
        text = Engine::Services::Preferences().Find(EntryName());
    } catch (const Engine::PreferenceStoreError& error) {
        Engine::Log::Error(std::string("the time of the last save cannot be read: ") +
                           error.what());
    }
    auto away = text ? DecodeAwayRecord(*text) : std::nullopt;
    if (away) {
        for (const std::string& change : BringIntoRange(*away)) {
            Engine::Log::Warning(change);
        }
        // Read once per run: from now on the entry is the one kept beside the record.
        if (owner != nullptr) {
            owner->KeepBesideRecord(EntryName(), EncodeAwayRecord(*away));
        }
    }
    return away;
}

void KeepAway(AwayRecord away) {
    SaveManager* owner = SaveManager::s_Instance();
    if (owner == nullptr) {
        return;
    }
    if (const auto latest = LatestAway()) {
        // If the latest time is 1000 and the clock now says 900, the entry stays at 1000.
        away.savedAt = std::max(away.savedAt, latest->savedAt);
    }
    BringIntoRange(away);
    owner->KeepBesideRecord(EntryName(), EncodeAwayRecord(away));
}

}  // namespace Tycoon
