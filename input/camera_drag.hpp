#pragma once

#include "platform/core/component.hpp"
#include "platform/core/vector3.hpp"

namespace Tycoon {

// Moves its object over the world's x-z plane while the primary pointer button is held, each
// frame in proportion to how far the pointer is from where the press began.
class CameraDrag : public Engine::Component {
public:
    // Scene wiring
    float dragSpeed = 5.0f;

protected:
    void OnFrame() override;

private:
    Engine::Vector3 dragOrigin;
};

}  // namespace Tycoon
