#pragma once

#include <cstdint>

#include "platform/core/scene.hpp"
#include "traffic/traffic_system.hpp"

namespace TrafficSimulation {

// The car values of the test road: a 1200 kg front-wheel-drive car tuned to drive
// smoothly at 30 to 36 km/h, to keep its wheels on the road and to stand still in the
// frame its stop flag is set.
struct CarSettings {
    float mass = 1200.0f;
    float minTopSpeed = 30.0f;
    float maxTopSpeed = 36.0f;
    float steerHelper = 0.5f;
    float tractionControl = 1.0f;
    float fullTorque = 1600.0f;
    float reverseTorque = 500.0f;
    float slipLimit = 0.3f;
    float brakeTorque = 2000.0f;
    float downforce = 100.0f;
    // A fan of 7 rays 4 degrees apart (25 in a curve), 8 m long: wide enough to keep seeing
    // a car ahead while heading off to another lane.
    float raycastLength = 8.0f;
    std::int32_t raySpacing = 4;
    std::int32_t raysNumber = 6;
};

// An inactive car template tagged and layered "AutonomousVehicle": body, box collider,
// four wheel colliders standing on `groundLayers`, a ray anchor at the front bumper, a
// VehiclePhysics and a CarAI on `road`.
Engine::SceneObject& BuildCarTemplate(Engine::Scene& scene, TrafficSystem& road,
                                      std::uint32_t groundLayers, const CarSettings& settings = {});

}  // namespace TrafficSimulation
