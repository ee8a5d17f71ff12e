#include "traffic/road_kit/car_spawner.hpp"

#include "platform/core/quaternion.hpp"
#include "platform/physics/collider.hpp"
#include "util/master_pool.hpp"

namespace TrafficSimulation {

using Utilities::MasterPool;

std::int32_t CarSpawner::CarsOnRoad() const {
    return MasterPool::CountSpawned(carTemplate.Get());
}

void CarSpawner::OnFrame() {
    // A car that went back to the pool before it left the area no longer blocks the start.
    if (leaving && !leaving->ActiveInHierarchy()) {
        leaving.Reset();
    }
    if (leaving || !carTemplate || (maxCars > 0 && CarsOnRoad() >= maxCars)) {
        return;
    }
    if (Engine::SceneObject* car = MasterPool::Spawn(carTemplate.Get(), GetTransform().Position(),
                                                     Engine::Quaternion::Euler(0, heading, 0))) {
        car->SetActive(true);
        leaving = car;
        ++tripsStarted;
    }
}

void CarSpawner::OnTriggerLeave(Engine::Collider& other) {
    if (&other.GetSceneObject() == leaving.Get()) {
        leaving.Reset();
    }
}

}  // namespace TrafficSimulation
