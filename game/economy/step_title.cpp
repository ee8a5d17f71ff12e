/*
 * Keeps the title over its target plus offset after each frame, and formats its level and price.
 */
#include "game/economy/step_title.hpp"

#include "game/economy/scene_widgets.hpp"
#include "game/economy/world_label_placement.hpp"

namespace Tycoon {

void StepTitle::OnAfterFrame() {
    if (auto* followed = target.Get()) {
        PlaceOverWorldPoint(GetTransform(), followed->Position() + offset, rectParent.Get(),
                            titleCamera.Get());
    }
}

std::string StepTitle::LevelText(std::int32_t level) const {
    // Level 0 reads "Lv.1"; the 64-bit sum cannot overflow at the largest int32.
    return "Lv." + std::to_string(static_cast<std::int64_t>(level) + 1);
}

void StepTitle::ShowPrice(const std::string& price) {
    Write(_Price, price);
}

}  // namespace Tycoon
