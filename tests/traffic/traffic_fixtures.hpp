#pragma once

#include <string>

#include "platform/core/scene.hpp"
#include "traffic/car_ai.hpp"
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

inline Segment& MakeSegment(Engine::Scene& scene, std::int32_t id) {
    Segment& segment = scene.CreateObject("segment " + std::to_string(id)).AddComponent<Segment>();
    segment.id = id;
    return segment;
}

}  // namespace TrafficSimulation::Testing
