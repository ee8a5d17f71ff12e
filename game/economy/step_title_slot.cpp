/*
 * Fills in the hooks of the station panel for one slot: which world looks are shown, how a level
 * and a price are written, and how long a tick is. It keeps no copy of the boost but reads it from
 * the hub on each call.
 */
#include "game/economy/step_title_slot.hpp"

#include <utility>

#include "game/economy/scene_widgets.hpp"
#include "game/economy/ui_manager.hpp"
#include "platform/services/services.hpp"

namespace Tycoon {

void StepTitleSlot::Wire(StepTitleWidgets widgets, StepTitleSlotWidgets slot, StepTitleLinks links,
                         StepTitleSlotLooks looks) {
    static_cast<StepTitleWidgets&>(*this) = std::move(widgets);
    static_cast<StepTitleSlotWidgets&>(*this) = std::move(slot);
    static_cast<StepTitleLinks&>(*this) = std::move(links);
    static_cast<StepTitleSlotLooks&>(*this) = std::move(looks);
}

void StepTitleSlot::ShowOpenLooks(bool open) {
    // A slot without a block object leaves all three looks as they are.
    if (!_BlockObject) {
        return;
    }
    Show(_OpenObject, open);
    Show(_OfficeObject, open);
    Show(_CloseObject, !open);
}

std::string StepTitleSlot::LevelText(std::int32_t level) const {
    // Levels count from 0 but are shown from 1, so level 0 reads "LEVEL.1"; the 64-bit sum cannot
    // overflow.
    return "LEVEL." + std::to_string(static_cast<std::int64_t>(level) + 1);
}

void StepTitleSlot::ShowPrice(const std::string& price) {
    Write(_Price, price);
    Write(_OpenPrice, price);
}

float StepTitleSlot::SecondsPerTick() const {
    // With no hub the boost counts as 0, giving 1 second; boost 10 gives 3.
    const UiManager* hub = UiManager::s_Instance();
    const int boost = hub != nullptr ? hub->BoostValue : 0;
    return 1.0f + kBoostSecondsPerStep * static_cast<float>(boost);
}

void StepTitleSlot::OnStepUpgraded() {
    Engine::Services::Haptics().Selection();
}

}  // namespace Tycoon
