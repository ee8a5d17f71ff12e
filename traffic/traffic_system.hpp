#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "traffic/segment.hpp"

namespace TrafficSimulation {

class Intersection;

// The road: every segment (the one at position i has id i) and every intersection.
class TrafficSystem : public Engine::Component {
public:
    // Scene wiring
    // Settings of the route-editing aid; the running game does not read them.
    bool hideGuizmos = false;
    float segDetectThresh = 0.1f;
    Engine::Ref<Segment> curSegment;

    std::vector<Engine::Ref<Segment>> segments;
    std::vector<Engine::Ref<Intersection>> intersections;

    // The segment with that id, or null when there is none.
    Segment* SegmentAt(int id) const {
        return id >= 0 && id < static_cast<int>(segments.size()) ? segments[id].Get() : nullptr;
    }
};

}  // namespace TrafficSimulation

// The road and its intersections refer to each other; including either header gives both.
#include "traffic/intersection.hpp"
