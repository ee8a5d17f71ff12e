/*
 * Carries a world point through the first camera's viewport into the second camera's world,
 * handing the viewport result on unchanged.
 */
#include "mathlib/utility/camera_math.hpp"

#include "platform/render/camera.hpp"

namespace GameCore {

Engine::Vector3 CameraMath::CameraToCamera(const Engine::Camera& fromCamera,
                                           const Engine::Camera& toCamera,
                                           Engine::Vector3 position) {
    return toCamera.ViewportToWorldPoint(fromCamera.WorldToViewportPoint(position));
}

}  // namespace GameCore
