#pragma once

#include "platform/core/component.hpp"
#include "traffic/traffic_system.hpp"

namespace Tycoon {

// Tells the road how many cars per minute its stations should serve at their stored levels
// (the road's capacity model), whenever a level changes, so that the road's stall warning
// waits longer on a road that is slow by design.
class RoadPace : public Engine::Component {
public:
    Engine::Ref<TrafficSimulation::TrafficSystem> traffic;

protected:
    void OnFirstRun() override;

private:
    void Tell();
};

}  // namespace Tycoon
