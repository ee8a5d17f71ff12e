#pragma once

#include "platform/core/vector3.hpp"

namespace Engine {
class Camera;
}

namespace GameCore {

struct CameraMath {
    // The world point that toCamera shows at the viewport position where fromCamera shows
    // position.
    static Engine::Vector3 CameraToCamera(const Engine::Camera& fromCamera,
                                          const Engine::Camera& toCamera, Engine::Vector3 position);
};

}  // namespace GameCore
