#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace TrafficSimulation {

class Waypoint;

// A stretch of road: waypoints in driving order and the segments that may follow it.
class Segment : public Engine::Component {
public:
    // Scene wiring
    // Followers in preference order; empty at the end of the road.
    std::vector<Engine::Ref<Segment>> nextSegments;
    // Whether a car at a fork may be routed here.
    bool Open = true;
    // Cars routed here that have not left yet.
    std::int32_t CurrentCount = 0;
    // Position in TrafficSystem::segments.
    std::int32_t id = 0;
    std::vector<Engine::Ref<Waypoint>> waypoints;
};

}  // namespace TrafficSimulation
