// The test road under the frame lengths of a window drawn in software: every frame of its
// own length, now and then a stall, while physics keeps its fixed step.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

#include "platform/core/scene.hpp"
#include "tests/traffic/watched_road.hpp"
#include "traffic/road_kit/road_monitor.hpp"
#include "traffic/road_kit/unsteady_frames.hpp"

namespace TrafficSimulation {
namespace {

using Testing::BuildWatchedRoad;
using Testing::ExpectTrafficFlowedSafely;

class UnsteadyFramesTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(UnsteadyFramesTest, TrafficFlowsAsSafelyAsAtTheFixedStep) {
    constexpr int kMinutes = TYCOON_UNSTEADY_MINUTES;
    Engine::Scene scene;
    RoadMonitor& monitor = BuildWatchedRoad(scene, GetParam());
    UnsteadyFrames frames(GetParam());
    while (scene.Time().TimeSinceStart() < kMinutes * 60.0) {
        scene.RunFrame(frames.Next());
    }
    std::ostringstream summary;
    monitor.PrintSummary(summary);
    SCOPED_TRACE(summary.str());
    ExpectTrafficFlowedSafely(monitor.Stats(), kMinutes);
}

INSTANTIATE_TEST_SUITE_P(Seeds, UnsteadyFramesTest, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
}  // namespace TrafficSimulation
