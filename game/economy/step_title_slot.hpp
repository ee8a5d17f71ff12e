#pragma once

#include "game/economy/step_title_base.hpp"

namespace Tycoon {

// A slot's own widgets: the opening price and the slot's root, shown by the office tabs.
struct StepTitleSlotWidgets {
    Engine::Ref<Engine::Text> _OpenPrice;
    Engine::Ref<Engine::SceneObject> BaseRoot;
};

// The station's looks in the world that the slot switches.
struct StepTitleSlotLooks {
    Engine::Ref<Engine::SceneObject> _OfficeObject;
    Engine::Ref<Engine::SceneObject> _OpenObject;
    Engine::Ref<Engine::SceneObject> _CloseObject;
};

// The station panel that the game runs, one per station in the hub's station menu. Beside
// what a title does it switches the station's open and closed looks in the world, shows
// the opening price, and lets the hub's boost meter speed up the processing.
class StepTitleSlot : public StepTitleBase, public StepTitleSlotWidgets, public StepTitleSlotLooks {
public:
    // Scene wiring: all four parts in one call.
    void Wire(StepTitleWidgets widgets, StepTitleSlotWidgets slot, StepTitleLinks links,
              StepTitleSlotLooks looks);

    // Seconds a tick adds on top of 1 for each step of the boost.
    static constexpr float kBoostSecondsPerStep = 0.2f;

protected:
    bool WritesName() const override { return false; }
    void ShowOpenLooks(bool open) override;
    std::string LevelText(std::int32_t level) const override;
    void ShowPrice(const std::string& price) override;
    float SecondsPerTick() const override;
    void OnStepUpgraded() override;
};

}  // namespace Tycoon
