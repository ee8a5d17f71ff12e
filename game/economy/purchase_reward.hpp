#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Tycoon {

struct PurchaseRewardWidgets {
    Engine::Ref<Engine::SceneObject> slotBurst;
    // The world burst's holder follows `building` on screen; the burst pops inside it.
    Engine::Ref<Engine::SceneObject> worldHolder;
    Engine::Ref<Engine::SceneObject> worldBurst;
    Engine::Ref<Engine::Transform> building;
    Engine::Ref<Engine::RectTransform> worldCanvas;
};

// What a bought step gives to see: each opening and level-up of its station pops a coin
// burst on the station's slot and another over its building in the world.
class PurchaseReward : public Engine::Component, public PurchaseRewardWidgets {
public:
    // Scene wiring
    std::int32_t station = 0;

    void Wire(std::int32_t forStation, PurchaseRewardWidgets widgets);

    std::int32_t Rewards() const { return rewards_; }

protected:
    void OnFirstRun() override;
    void OnAfterFrame() override;

private:
    std::int32_t level_ = 0;
    std::int32_t rewards_ = 0;
};

}  // namespace Tycoon
