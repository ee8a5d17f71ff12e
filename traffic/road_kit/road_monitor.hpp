#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/subscription.hpp"
#include "traffic/car_ai.hpp"
#include "traffic/road_kit/test_road.hpp"

namespace TrafficSimulation {

// What the monitor saw on the road so far.
struct RoadStats {
    std::int32_t tripsStarted = 0;
    std::int32_t tripsCompleted = 0;
    // Cars that went back to the pool anywhere but at the end of the road.
    std::int32_t tripsLost = 0;
    std::int32_t carsOnRoad = 0;
    std::int32_t carsStopped = 0;
    // Times two cars' bodies started touching.
    std::int32_t contacts = 0;
    float highestBody = std::numeric_limits<float>::lowest();
    float lowestBody = std::numeric_limits<float>::max();
    // The least upward tilt of any car (1: level; below 0: on its side or roof).
    float leastUpright = 1.0f;
    // Longest time any car on the road went without reaching a waypoint, in seconds.
    double longestStall = 0.0;
    // Frames in which a car held by a station moved.
    std::int32_t heldCarMoved = 0;
    std::array<std::int32_t, 3> stationCounts{};
    std::array<std::int32_t, 3> stationsProcessed{};
};

// Watches the cars of one test road every frame and keeps its statistics.
class RoadMonitor : public Engine::Component {
public:
    // Scene wiring
    TestRoad road;

    const RoadStats& Stats() const { return stats; }
    void PrintSummary(std::ostream& out) const;

protected:
    void OnFirstRun() override;
    void OnAfterFrame() override;

private:
    struct Tracked {
        Engine::Ref<CarAI> car;
        std::int32_t segment = 0;
        std::int32_t waypoint = 0;
        double progressAt = 0.0;
        bool onRoad = false;
    };
    struct Hold {
        Engine::Ref<CarAI> car;
        Engine::Vector3 position;
    };

    void Sample(Tracked& tracked, double now);
    void WatchStations();

    RoadStats stats;
    std::vector<Tracked> cars;
    std::array<Hold, 3> holds;
    Engine::Subscription touches;
};

}  // namespace TrafficSimulation
