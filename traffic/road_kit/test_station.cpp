/*
 * Times the car that the linked checker is processing: CheckStart turning true restarts the count,
 * and the tick that reaches StopTime calls ClearCheck, which makes the checker end the hold and
 * set CheckStart back to false.
 */
#include "traffic/road_kit/test_station.hpp"

#include "platform/reactive/interval.hpp"

namespace TrafficSimulation {

void TestStation::OnFirstRun() {
    if (!checker) {
        return;
    }
    checker->CheckStart
        .Subscribe([this](bool started) {
            if (started) {
                elapsed = 0.0f;
            } else if (processing) {
                // Counts a car only when a running hold ends; a false that arrives while idle adds
                // nothing.
                ++processed;
            }
            processing = started;
        })
        .TieTo(*this);
    Engine::Every(GetScene(), 1.0).Subscribe([this](std::int64_t) { Tick(); }).TieTo(*this);
}

void TestStation::Tick() {
    if (!processing || !checker) {
        return;
    }
    elapsed += 1.0f;
    if (elapsed >= checker->StopTime) {
        checker->ClearCheck();
    }
}

}  // namespace TrafficSimulation
