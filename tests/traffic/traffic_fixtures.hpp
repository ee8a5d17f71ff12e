#pragma once

#include <string>

#include "platform/core/scene.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/physics/rigid_body.hpp"
#include "traffic/car_ai.hpp"
#include "traffic/road_kit/car_template.hpp"
#include "traffic/segment.hpp"
#include "traffic/vehicle_tag.hpp"

namespace TrafficSimulation::Testing {

// A car as the road's rules see it: an object tagged "AutonomousVehicle" with a CarAI
// that has no road, so it only carries its stop flag and its segment id.
inline CarAI& StandInCar(Engine::Scene& scene, std::int32_t segment, const char* name = "car") {
    Engine::SceneObject& object = scene.CreateObject(name);
    object.SetTag(std::string(kAutonomousVehicle));
    CarAI& car = object.AddComponent<CarAI>();
    car.curSeg = segment;
    return car;
}

// Gives the object a gravity-free body with a unit box, placed at `at` and moving at
// `velocity`, so it drives through the triggers in its way.
inline void MakeMovingBody(Engine::SceneObject& object, Engine::Vector3 at,
                           Engine::Vector3 velocity) {
    object.GetTransform().SetPosition(at);
    auto& body = object.AddComponent<Engine::RigidBody>();
    body.useGravity = false;
    body.SetVelocity(velocity);
    object.AddComponent<Engine::BoxCollider>();
}

inline Segment& MakeSegment(Engine::Scene& scene, std::int32_t id) {
    Segment& segment = scene.CreateObject("segment " + std::to_string(id)).AddComponent<Segment>();
    segment.id = id;
    return segment;
}

// A test-road car at rest on open ground, without a road: only its drive component acts.
inline Engine::SceneObject& CarOnOpenGround(Engine::Scene& scene) {
    Engine::SceneObject& ground = scene.CreateObject("ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<Engine::BoxCollider>().size = {400, 1, 400};
    TrafficSystem& road = scene.CreateObject("road").AddComponent<TrafficSystem>();
    Engine::SceneObject& prefab = BuildCarTemplate(scene, road, Engine::PhysicsLayers::AllLayers);
    prefab.GetComponent<CarAI>()->trafficSystem = nullptr;
    Engine::SceneObject& car = scene.CreateFromTemplate(prefab);
    car.GetTransform().SetPosition({0, 0.3f, 0});
    car.SetActive(true);
    return car;
}

}  // namespace TrafficSimulation::Testing
