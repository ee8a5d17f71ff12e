/*
 * Counts trips and passes their times to the stall watch, logging the lines it returns; a
 * coroutine polls the watch because a stuck road completes no trip that could trigger the check.
 */
#include "traffic/traffic_system.hpp"

#include "platform/core/clock.hpp"
#include "platform/log/log.hpp"

namespace TrafficSimulation {
namespace {

// How often the road looks for a stall; the watch's quiet time is minutes.
constexpr double kStallCheckSeconds = 10.0;

}  // namespace

void TrafficSystem::TripStarted() {
    ++carsOnRoad_;
    stallWatch_.TripStarted(Time().TimeSinceStart());
}

void TrafficSystem::TripEnded(bool atRoadEnd) {
    if (carsOnRoad_ > 0) {
        --carsOnRoad_;
    }
    // A car lost on the way lowers the count but leaves the quiet time running, so it cannot hide
    // a stall.
    if (!atRoadEnd) {
        return;
    }
    ++tripsCompleted_;
    if (const auto line = stallWatch_.TripCompleted(Time().TimeSinceStart())) {
        Engine::Log::Info(*line);
    }
}

Engine::Coroutine TrafficSystem::WatchForStalls() {
    while (true) {
        co_await Engine::Wait(kStallCheckSeconds);
        if (const auto line = stallWatch_.Check(Time().TimeSinceStart(), carsOnRoad_)) {
            Engine::Log::Warning(*line);
        }
    }
}

}  // namespace TrafficSimulation
