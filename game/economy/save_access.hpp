#pragma once

#include <array>
#include <cstdint>

#include "game/save_data.hpp"
#include "game/save_manager.hpp"

namespace Tycoon {

// The live save record of the registered save owner, or null when there is none.
inline SaveData* LiveRecord() {
    SaveManager* owner = SaveManager::s_Instance();
    return owner != nullptr ? &owner->saveData : nullptr;
}

// Writes the live record back, when there is a save owner.
inline void SaveRecord() {
    if (SaveManager* owner = SaveManager::s_Instance()) {
        owner->SaveData();
    }
}

// The level field Step1 ... Step9 of station `stepIndex` 0 ... 8; null for other indices.
inline SaveData::Field* StepLevel(SaveData& record, std::int32_t stepIndex) {
    static constexpr std::array<SaveData::Field SaveData::*, 9> kLevels = {
        &SaveData::Step1, &SaveData::Step2, &SaveData::Step3, &SaveData::Step4, &SaveData::Step5,
        &SaveData::Step6, &SaveData::Step7, &SaveData::Step8, &SaveData::Step9};
    if (stepIndex < 0 || stepIndex >= static_cast<std::int32_t>(kLevels.size())) {
        return nullptr;
    }
    return &(record.*kLevels[static_cast<std::size_t>(stepIndex)]);
}

}  // namespace Tycoon
