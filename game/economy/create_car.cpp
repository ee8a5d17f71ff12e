/*
 * Keeps cars coming: when an autonomous vehicle leaves this object's trigger, a random template is
 * spawned from the pool at the road's start. One departure leads to one attempt, and a failed
 * attempt is not repeated here, so the next one waits for another departure or a direct call to
 * Create.
 */
#include "game/economy/create_car.hpp"

#include "game/economy/effect_manager.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/random_source.hpp"
#include "platform/log/log.hpp"
#include "traffic/road_kit/game_road_layout.hpp"
#include "traffic/vehicle_tag.hpp"
#include "util/master_pool_extensions.hpp"

namespace Tycoon {

void CreateCar::Create() {
    EffectManager* effects = EffectManager::s_Instance();
    if (effects == nullptr || effects->Cars.empty()) {
        Engine::Log::Error("CreateCar: no car templates in EffectManager.Cars; no car spawned");
        return;
    }
    // The upper bound is exclusive, so the size itself is never drawn; the empty list was ruled
    // out above.
    const int pick = Random().Range(0, static_cast<int>(effects->Cars.size()));
    Engine::SceneObject* carTemplate = effects->Cars[static_cast<std::size_t>(pick)].Get();
    // A list entry can outlive the object it refers to, so the drawn one is checked before use.
    if (carTemplate == nullptr) {
        Engine::Log::Error("CreateCar: car template " + std::to_string(pick) +
                           " is gone; no car spawned");
        return;
    }
    const TrafficSimulation::RoadLayout& road = TrafficSimulation::GameRoadLayout();
    Engine::SceneObject* car = Utilities::MasterPoolExtensions::Spawn(
        carTemplate, road.spawn, Engine::Quaternion::Euler(0, road.spawnYaw, 0));
    if (car != nullptr) {
        car->SetActive(true);
    }
}

void CreateCar::OnTriggerLeave(Engine::Collider& other) {
    if (TrafficSimulation::IsAutonomousVehicle(other)) {
        Create();
    }
}

}  // namespace Tycoon
