#pragma once

#include "platform/core/quaternion.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"

namespace Tycoon::Testing {

// The main camera where the game places it as it starts: tilted 55 degrees, 92 units back
// from the first office.
inline Engine::Camera& AddGameCamera(Engine::Scene& scene) {
    auto& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    const Engine::Quaternion look = Engine::Quaternion::Euler(55.0f, 0.0f, 0.0f);
    object.GetTransform().SetPositionAndRotation(
        Engine::Vector3{-22.0f, 0.0f, 62.0f} - look * Engine::Vector3::Forward() * 92.0f, look);
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.fieldOfView = 60.0f;
    return camera;
}

}  // namespace Tycoon::Testing
