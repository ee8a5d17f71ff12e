#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"

namespace TrafficSimulation {

class CarAI;
class Segment;

enum class IntersectionType : std::int32_t { STOP = 0, TRAFFIC_LIGHT = 1, Curve = 2 };

// A trigger volume where segments meet or bend. By the rules of its kind it stops arriving
// cars (through their stop flag) and lets waiting cars go:
//   STOP           cars on a priority segment always pass; others pass only into an empty
//                  intersection and otherwise queue, released one at a time as it empties
//   TRAFFIC_LIGHT  two light groups of segments switch every lightsDuration seconds; cars
//                  arriving on red queue and move orangeLightDuration after the switch
//   Curve          one car at a time, the others wait in arrival order
class Intersection : public Engine::Component {
public:
    using Vehicles = std::vector<Engine::Ref<Engine::SceneObject>>;

    // Scene wiring
    IntersectionType intersectionType = IntersectionType::STOP;
    std::int32_t id = 0;
    std::vector<Engine::Ref<Segment>> prioritySegments;
    float lightsDuration = 8.0f;
    float orangeLightDuration = 2.0f;
    std::vector<Engine::Ref<Segment>> lightsNbr1;
    std::vector<Engine::Ref<Segment>> lightsNbr2;
    // The light group that is red now, 1 or 2.
    std::int32_t curLightRed = 1;

    Intersection();

    void TriggerStop(Engine::SceneObject& vehicle);
    void ExitStop(Engine::SceneObject& vehicle);
    void TriggerLight(Engine::SceneObject& vehicle);
    void ExitLight(Engine::SceneObject& vehicle);
    void TriggerCurveAdd(Engine::SceneObject& vehicle);
    void TriggerCurveDelete(Engine::SceneObject& vehicle);

    bool IsOnPrioritySegment(const CarAI& car) const;
    bool IsRedLightSegment(std::int32_t segmentId) const;

    // Run by the intersection's own timers.
    void SwitchLights();
    void MoveVehiclesQueue();

    const Vehicles& VehiclesInIntersection() const { return vehiclesInIntersection; }
    const Vehicles& VehiclesQueue() const { return vehiclesQueue; }
    const std::vector<Engine::Ref<CarAI>>& CarAIs() const { return carAIs; }

protected:
    void OnFirstRun() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerLeave(Engine::Collider& other) override;

private:
    Vehicles vehiclesInIntersection;
    std::vector<Engine::Ref<CarAI>> carAIs;
    Vehicles vehiclesQueue;
};

}  // namespace TrafficSimulation
