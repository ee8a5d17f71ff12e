#pragma once

#include <cstdint>

#include "game/economy/station_spotlight.hpp"
#include "platform/core/component.hpp"

namespace Tycoon {

// A station's tap area in the world: a solid collider on its own layer over the station,
// so taps find it and nothing else (cars, the parcel and drone taps) meets it.
class StationTapTarget : public Engine::Component {
public:
    // The physics layer of the tap areas.
    static int Layer();

    // Scene wiring
    std::int32_t station = 0;
    Engine::Ref<StationSpotlight> spotlight;

    // A tap on the station: its row is shown on the station menu.
    void Tap();
};

}  // namespace Tycoon
