#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "traffic/stop_checker.hpp"

namespace TrafficSimulation {

// Stands in for a station of the game on the test road: while its checker processes a
// car it counts one second per tick of its own once-per-second clock, and declares the
// car done when the count reaches the checker's StopTime.
class TestStation : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<StopChecker> checker;

    std::int32_t CarsProcessed() const { return processed; }

protected:
    void OnFirstRun() override;

private:
    void Tick();

    bool processing = false;
    float elapsed = 0.0f;
    std::int32_t processed = 0;
};

}  // namespace TrafficSimulation
