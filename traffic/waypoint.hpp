#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "traffic/segment.hpp"

namespace TrafficSimulation {

// A marker a car drives to; its position in its segment's list is its id.
class Waypoint : public Engine::Component {
public:
    // Scene wiring
    std::int32_t id = 0;
    Engine::Ref<Segment> segment;

    // Route editing: numbers the waypoint, names and tags its object "Waypoint-<id>" /
    // "Waypoint" on the editor-only layer, and gives it a marker sphere.
    void Refresh(std::int32_t newId, Segment* newSegment);
    // Adds a sphere collider to the object when it has none.
    void SetCollider();
};

}  // namespace TrafficSimulation
