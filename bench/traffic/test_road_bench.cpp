// The frame cost of the traffic on the test road with 10, 50 and 200 cars. One road holds
// about 15 cars at most, so the larger counts share the scene among several copies of the
// road, 10 cars each, all on one walkable surface and in one physics world.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/core/scene.hpp"
#include "traffic/road_kit/test_road.hpp"
#include "util/master_pool.hpp"

namespace {

using TrafficSimulation::TestRoad;

constexpr int kCarsPerRoad = 10;
constexpr int kRoadsPerRow = 5;
constexpr float kRoadSpacingX = 100.0f;
constexpr float kRoadSpacingZ = 300.0f;

struct Traffic {
    std::vector<TestRoad> roads;

    int Cars() const {
        int cars = 0;
        for (const TestRoad& road : roads) {
            cars += road.spawner->CarsOnRoad();
        }
        return cars;
    }
};

// Builds enough roads for `cars` cars and runs until they are all on the road and have
// spread out along it.
Traffic Populate(Engine::Scene& scene, int cars) {
    Traffic traffic;
    const int roads = (cars + kCarsPerRoad - 1) / kCarsPerRoad;
    for (int i = 0; i < roads; ++i) {
        TrafficSimulation::TestRoadOptions options;
        options.origin = {kRoadSpacingX * static_cast<float>(i % kRoadsPerRow), 0.0f,
                          kRoadSpacingZ * static_cast<float>(i / kRoadsPerRow)};
        options.maxCars = std::min(kCarsPerRoad, cars - i * kCarsPerRoad);
        traffic.roads.push_back(TrafficSimulation::BuildTestRoad(scene, options));
    }
    scene.Random().Seed(1);
    scene.Start();
    while (traffic.Cars() < cars) {
        scene.RunFor(1.0);
    }
    scene.RunFor(30.0);
    return traffic;
}

// One frame (1/60 s of game time). Counters: per_car is the frame time per car, and
// game_seconds the game time simulated per second of wall-clock time (the headless speed).
void BM_TestRoadFrame(benchmark::State& state) {
    Engine::Scene scene;
    const int cars = static_cast<int>(state.range(0));
    const Traffic traffic = Populate(scene, cars);
    for (auto _ : state) {
        scene.RunFrame();
    }
    state.counters["cars"] = traffic.Cars();
    state.counters["per_car"] = benchmark::Counter(
        static_cast<double>(cars),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["game_seconds"] =
        benchmark::Counter(static_cast<double>(scene.Time().FixedStep()),
                           benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TestRoadFrame)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
