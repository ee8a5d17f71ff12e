#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/coroutine.hpp"
#include "platform/core/object.hpp"
#include "traffic/segment.hpp"
#include "traffic/stall_watch.hpp"

namespace TrafficSimulation {

class Intersection;

// The road: every segment (the one at position i has id i) and every intersection. It
// counts the cars' trips and warns in the log when the road stops serving (StallWatch).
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

    // Told by the cars: one set out, one left the road (at its end or not).
    void TripStarted();
    void TripEnded(bool atRoadEnd);
    std::int32_t CarsOnRoad() const { return carsOnRoad_; }
    // Told by the game whenever its stations change: the cars per minute they should serve,
    // so that a slow road is not taken for a stuck one.
    void ExpectCarsPerMinute(double carsPerMinute) {
        stallWatch_.ExpectCarsPerMinute(carsPerMinute);
    }
    double ExpectedCarsPerMinute() const { return stallWatch_.ExpectedCarsPerMinute(); }
    std::int32_t TripsCompleted() const { return tripsCompleted_; }

protected:
    void OnFirstRun() override { StartCoroutine(WatchForStalls()); }

private:
    Engine::Coroutine WatchForStalls();

    std::int32_t carsOnRoad_ = 0;
    std::int32_t tripsCompleted_ = 0;
    StallWatch stallWatch_;
};

}  // namespace TrafficSimulation
