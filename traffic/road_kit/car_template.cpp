/*
 * Assembles a car from code as one inactive object tree: the body with its collider, four wheel
 * children, the drive, the ray anchor and the driver. The wheel table decides which wheels steer
 * and pull, and the settings are copied into the drive and the driver at the end of each part.
 */
#include "traffic/road_kit/car_template.hpp"

#include <array>
#include <string>

#include "platform/physics/collider.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "traffic/car_ai.hpp"
#include "traffic/vehicle_physics.hpp"
#include "traffic/vehicle_tag.hpp"

namespace TrafficSimulation {

using Engine::SceneObject;
using Engine::Vector3;

namespace {

// One wheel's object name, its place relative to the car, and whether it belongs to the front
// axle.
struct WheelPlace {
    const char* name;
    Vector3 position;
    bool front;
};

constexpr std::array<WheelPlace, 4> kWheels{{
    {"WheelFrontLeft", {-0.8f, 0.3f, 1.4f}, true},
    {"WheelFrontRight", {0.8f, 0.3f, 1.4f}, true},
    {"WheelRearLeft", {-0.8f, 0.3f, -1.4f}, false},
    {"WheelRearRight", {0.8f, 0.3f, -1.4f}, false},
}};

}  // namespace

SceneObject& BuildCarTemplate(Engine::Scene& scene, TrafficSystem& road, std::uint32_t groundLayers,
                              const CarSettings& settings) {
    SceneObject& car = scene.CreateObject("Car");
    // Switched off before any component is added, so the car is never active while half built.
    car.SetActive(false);
    car.SetTag(std::string(kAutonomousVehicle));
    car.SetLayer(Engine::PhysicsLayers::Define(kAutonomousVehicle));

    car.AddComponent<Engine::RigidBody>().mass = settings.mass;
    auto& box = car.AddComponent<Engine::BoxCollider>();
    box.size = {1.8f, 1.0f, 4.2f};
    // With a height of 1.0 the centre at 0.6 puts the underside at 0.1, leaving the wheels to
    // carry the car.
    box.center = {0.0f, 0.6f, 0.0f};

    auto& drive = car.AddComponent<VehiclePhysics>();
    for (const WheelPlace& place : kWheels) {
        SceneObject& object = scene.CreateObject(place.name, &car);
        object.GetTransform().SetLocalPosition(place.position);
        auto& wheel = object.AddComponent<Engine::WheelCollider>();
        wheel.groundLayers = groundLayers;
        drive.WheelColliders.emplace_back(wheel);
        drive.BrakeWheels.emplace_back(wheel);
        // All four wheels brake, but just the front pair also drives and steers.
        if (place.front) {
            drive.MotorWheels.emplace_back(wheel);
            drive.SteeringWheels.emplace_back(wheel);
        }
    }
    drive.SteerHelper = settings.steerHelper;
    drive.TractionControl = settings.tractionControl;
    drive.FullTorqueOverAllWheels = settings.fullTorque;
    drive.ReverseTorque = settings.reverseTorque;
    drive.SlipLimit = settings.slipLimit;
    drive.BrakeTorque = settings.brakeTorque;
    drive.Downforce = settings.downforce;

    // Just in front of the bumper, so the rays never start inside the car's own body.
    SceneObject& anchor = scene.CreateObject("RaycastAnchor", &car);
    // The box reaches 4.2 / 2 = 2.1 forward of the car's origin, so the anchor sits 0.1 ahead of
    // it; a longer box needs this moved too.
    anchor.GetTransform().SetLocalPosition({0.0f, 0.6f, 2.2f});

    auto& ai = car.AddComponent<CarAI>();
    ai.trafficSystem = &road;
    ai.raycastAnchor = &anchor.GetTransform();
    ai.minTopSpeed = settings.minTopSpeed;
    ai.maxTopSpeed = settings.maxTopSpeed;
    ai.raycastLength = settings.raycastLength;
    ai.raySpacing = settings.raySpacing;
    ai.raysNumber = settings.raysNumber;
    return car;
}

}  // namespace TrafficSimulation
