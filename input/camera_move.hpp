#pragma once

#include "platform/core/component.hpp"
#include "platform/core/vector3.hpp"

namespace Tycoon {

// Pans the main camera along its own axes while the secondary pointer button is held, each
// frame in proportion to how far the pointer is from where the press began.
class CameraMove : public Engine::Component {
public:
    // Scene wiring
    float panSpeed = 4.0f;

protected:
    void OnFrame() override;

private:
    Engine::Vector3 mouseOrigin;
    bool isPanning = false;
};

}  // namespace Tycoon
