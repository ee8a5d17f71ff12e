/*
 * Counts each autonomous vehicle that leaves the trigger and has the label pay for it.
 */
#include "game/economy/exit_car.hpp"

#include "game/economy/exit_title.hpp"
#include "game/economy/saturating.hpp"
#include "game/economy/save_access.hpp"
#include "traffic/vehicle_tag.hpp"

namespace Tycoon {

void ExitCar::OnTriggerLeave(Engine::Collider& other) {
    if (!TrafficSimulation::IsAutonomousVehicle(other)) {
        return;
    }
    if (SaveData* record = LiveRecord()) {
        // Counted before AddCoin, whose save then includes this car.
        AddSaturating(record->Car, 1);
    }
    if (auto* label = _ExitTitle.Get()) {
        label->AddCoin();
    }
}

}  // namespace Tycoon
