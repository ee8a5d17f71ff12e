#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/vector3.hpp"

namespace Tycoon {

// A drone that flies straight ahead once play has started, and every two minutes is put
// 50 units to the negative-x side of one of its boxes, at height 0, facing it.
class Drone : public Engine::Component {
public:
    static constexpr float kStartOffsetX = 50.0f;

    // Scene wiring
    float speed = 0.01f;
    float rotateSpeed = 5.0f;
    std::vector<Engine::Ref<Engine::SceneObject>> BoxObjects;

    // The world position and index of the box chosen last (-1 before the first choice).
    Engine::Vector3 newPosition;
    std::int32_t selectIndex = -1;

    void PositionChange();
    // Turns part of the way toward the target angle of a point in the horizontal plane.
    void LookAt2D(Engine::Vector3 lookAtPosition);

protected:
    void OnFirstRun() override;
    void OnFrame() override;
};

}  // namespace Tycoon
