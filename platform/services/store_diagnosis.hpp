#pragma once

#include <filesystem>
#include <string>

#include "platform/services/preference_store.hpp"

namespace Engine {

// What stopped the preference store at `file`, from SQLite's extended result code and a
// look at the file system, with what the player can do about it.
struct StoreProblem {
    PreferenceStoreError::Cause cause;
    std::string advice;
};

StoreProblem DiagnoseStore(const std::filesystem::path& file, int sqliteCode);

}  // namespace Engine
