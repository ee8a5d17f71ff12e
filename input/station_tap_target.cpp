/*
 * Supplies the layer that taps are cast against and passes a tapped station to its spotlight, if
 * wired.
 */
#include "input/station_tap_target.hpp"

#include "platform/physics/physics_layers.hpp"

namespace Tycoon {

int StationTapTarget::Layer() {
    return Engine::PhysicsLayers::Define("StationTap");
}

void StationTapTarget::Tap() {
    if (auto* s = spotlight.Get()) {
        s->Spotlight(station);
    }
}

}  // namespace Tycoon
