#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/save_data.hpp"
#include "game/save_manager.hpp"

namespace Tycoon::Bonus {

// The save record of the registered save owner, or null when there is none.
inline SaveData* Record() {
    SaveManager* owner = SaveManager::s_Instance();
    return owner != nullptr ? &owner->saveData : nullptr;
}

// Writes the record back when there is a save owner.
inline void Save() {
    if (SaveManager* owner = SaveManager::s_Instance()) {
        owner->SaveData();
    }
}

// Adds to a coin or counter field; a sum past the int32 maximum stops at the maximum
// instead of wrapping to a negative value.
inline void AddTo(SaveData::Field& field, std::int32_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(field.Value()) + amount;
    field.SetValue(static_cast<std::int32_t>(
        std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())));
}

}  // namespace Tycoon::Bonus
