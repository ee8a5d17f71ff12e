#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"

namespace TrafficSimulation {

// Starts a steady stream of cars from the pool at its object's position, heading `heading`
// degrees about the vertical axis: the next car as soon as the previous one has left the
// spawn area (the trigger on this object), up to `maxCars` on the road at once (0: no limit).
class CarSpawner : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<Engine::SceneObject> carTemplate;
    std::int32_t maxCars = 0;
    float heading = 0.0f;

    std::int32_t TripsStarted() const { return tripsStarted; }
    std::int32_t CarsOnRoad() const;

protected:
    void OnFrame() override;
    void OnTriggerLeave(Engine::Collider& other) override;

private:
    Engine::Ref<Engine::SceneObject> leaving;
    std::int32_t tripsStarted = 0;
};

}  // namespace TrafficSimulation
