#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace TrafficSimulation {

// Notices a road that has stopped serving. Once a car has set out, a stretch of
// `quietSeconds` in which no car reaches the end of the road is a stall; each stall and
// its end are told once, as a line for the log. A road expected to serve slowly may stay
// quiet for kQuietCarIntervals of its expected car intervals, when that is longer.
class StallWatch {
public:
    static constexpr double kDefaultQuietSeconds = 300.0;
    static constexpr double kQuietCarIntervals = 4.0;

    explicit StallWatch(double quietSeconds = kDefaultQuietSeconds) : quietSeconds_(quietSeconds) {}

    void TripStarted(double now);
    // The line telling that the road serves again, when it had stalled.
    std::optional<std::string> TripCompleted(double now);
    // The line telling that the road has stalled, the first time it is seen.
    std::optional<std::string> Check(double now, std::int32_t carsOnRoad);

    // The cars per minute the road is expected to serve now; 0 when nobody knows.
    void ExpectCarsPerMinute(double carsPerMinute) { expectedCarsPerMinute_ = carsPerMinute; }
    double ExpectedCarsPerMinute() const { return expectedCarsPerMinute_; }
    // How long the road may stay quiet before it counts as stalled.
    double QuietSeconds() const;

    bool Stalled() const { return stalled_; }

private:
    double quietSeconds_;
    double expectedCarsPerMinute_ = 0.0;
    bool inService_ = false;
    bool stalled_ = false;
    double lastServed_ = 0.0;
};

}  // namespace TrafficSimulation
