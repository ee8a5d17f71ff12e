#pragma once

#include <cstdint>

#include "platform/core/vector3.hpp"
#include "traffic/road_kit/road_layout.hpp"

namespace TrafficSimulation {

// The segments of the sample road, by id.
enum TestRoadSegment : std::int32_t {
    kStartSegment = 0,
    kStationLeft = 1,
    kStationMain = 2,  // the main road: it has priority at the merge
    kStationRight = 3,
    kLightRoad = 4,
    kCurveSegment = 5,
    kExitSegment = 6,
    kCrossStreet = 7,  // the crossing's other light group; no car is routed onto it
    kTestRoadSegmentCount = 8,
};

// The sample road, starting at `origin` and running along +z, then turning right toward +x:
// a start segment, a fork (taken one car at a time) into three parallel station lanes, a
// merge with a STOP intersection whose priority segment is the main road, a traffic-light
// crossing with lamps, a curve and the exit back to segment 0. Its stations are the left,
// main and right lane, in that order.
RoadLayout SampleRoadLayout(Engine::Vector3 origin = {});

}  // namespace TrafficSimulation
