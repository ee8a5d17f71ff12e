#pragma once

#include "game/economy/step_title_base.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Tycoon {

// A station's title floating over the station in the world: name, level, times, price,
// the level-up or open button and the progress of the held car. After each frame it
// follows its target on screen.
class StepTitle : public StepTitleBase {
public:
    // Scene wiring
    Engine::Ref<Engine::Camera> titleCamera;
    Engine::Ref<Engine::RectTransform> rectParent;

protected:
    void OnAfterFrame() override;

    bool WritesName() const override { return true; }
    void ShowOpenLooks(bool /*open*/) override {}
    std::string LevelText(std::int32_t level) const override;
    void ShowPrice(const std::string& price) override;
    float SecondsPerTick() const override { return 1.0f; }
    void OnStepUpgraded() override {}
};

}  // namespace Tycoon
