/*
 * Judges from the caller's clock whether cars still reach the end of the road: the first start
 * begins the quiet time, each completed trip restarts it, and the stalled flag keeps a stall from
 * being told twice.
 */
#include "traffic/stall_watch.hpp"

#include <algorithm>
#include <cmath>

namespace TrafficSimulation {
namespace {

std::string Minutes(double seconds) {
    const long minutes = std::lround(seconds / 60.0);
    return std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
}

}  // namespace

double StallWatch::QuietSeconds() const {
    if (expectedCarsPerMinute_ <= 0.0) {
        return quietSeconds_;
    }
    // At 0.5 cars per minute this gives 4 * 60 / 0.5 = 480 s, above the default 300; at 2 it gives
    // 120, so 300 stands.
    return std::max(quietSeconds_, kQuietCarIntervals * 60.0 / expectedCarsPerMinute_);
}

void StallWatch::TripStarted(double now) {
    // Later starts leave the time alone, or cars entering a blocked road would hide the stall.
    if (!inService_) {
        inService_ = true;
        lastServed_ = now;
    }
}

std::optional<std::string> StallWatch::TripCompleted(double now) {
    const double quiet = now - lastServed_;
    lastServed_ = now;
    if (!stalled_) {
        return std::nullopt;
    }
    stalled_ = false;
    return "road: cars reach the end of the road again, after " + Minutes(quiet) + " without any";
}

std::optional<std::string> StallWatch::Check(double now, std::int32_t carsOnRoad) {
    if (!inService_ || stalled_ || now - lastServed_ < QuietSeconds()) {
        return std::nullopt;
    }
    stalled_ = true;
    return "road: no car has reached the end of the road for " + Minutes(now - lastServed_) + " (" +
           std::to_string(carsOnRoad) + " cars on the road); the traffic is stuck";
}

}  // namespace TrafficSimulation
