// The frame cost of the traffic on the test road with 10, 50, 200 and 400 cars, beside the
// same number of Bullet's own raycast vehicles driving the same frames (the reference).
// One road holds about 15 cars at most, so the larger counts share the scene among several
// copies of the road, 10 cars each, all on one walkable surface and in one physics world.
// After the runs it prints each count's cost per car against the reference and how the
// cost per car at 400 cars compares with 50.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/traffic/plain_vehicles.hpp"
#include "platform/core/scene.hpp"
#include "traffic/road_kit/test_road.hpp"

namespace {

using TrafficSimulation::TestRoad;

constexpr int kCarsPerRoad = 10;
constexpr int kRoadsPerRow = 5;
constexpr float kRoadSpacingX = 100.0f;
constexpr float kRoadSpacingZ = 300.0f;
constexpr float kFrame = 1.0f / 60.0f;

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
        const int row = i / kRoadsPerRow;
        options.origin = {kRoadSpacingX * static_cast<float>(i % kRoadsPerRow), 0.0f,
                          kRoadSpacingZ * static_cast<float>(row)};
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

void CountPerCar(benchmark::State& state, int cars, float frameSeconds) {
    state.counters["per_car"] = benchmark::Counter(
        static_cast<double>(cars),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["game_seconds"] = benchmark::Counter(
        static_cast<double>(frameSeconds), benchmark::Counter::kIsIterationInvariantRate);
}

// One frame (1/60 s of game time). Counters: per_car is the frame time per car, and
// game_seconds the game time simulated per second of wall-clock time (the headless speed).
void BM_TestRoadFrame(benchmark::State& state) {
    Engine::Scene scene;
    scene.Time().SetFixedStep(kFrame);
    const int cars = static_cast<int>(state.range(0));
    const Traffic traffic = Populate(scene, cars);
    for (auto _ : state) {
        scene.RunFrame();
    }
    state.counters["cars"] = traffic.Cars();
    CountPerCar(state, cars, kFrame);
}
BENCHMARK(BM_TestRoadFrame)->Arg(10)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

// The reference: plain Bullet vehicles, after the same 30 s of driving.
void BM_PlainBulletVehicles(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    TrafficBench::PlainVehicles vehicles(cars);
    for (int frame = 0; frame < 30 * 60; ++frame) {
        vehicles.RunFrame(kFrame);
    }
    for (auto _ : state) {
        vehicles.RunFrame(kFrame);
    }
    state.counters["cars"] = vehicles.CarsDriving();
    CountPerCar(state, cars, kFrame);
}
BENCHMARK(BM_PlainBulletVehicles)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond);

// Keeps each run's cost per car (µs) by benchmark and car count, then prints the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto perCar = run.counters.find("per_car");
            if (run.error_occurred || perCar == run.counters.end() ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")) {
                continue;
            }
            const std::string name = run.run_name.function_name;
            const int cars = std::stoi(run.run_name.args);
            costs_[name][cars] = perCar->second.value * 1e6;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto& road = costs_["BM_TestRoadFrame"];
        const auto& plain = costs_["BM_PlainBulletVehicles"];
        std::printf("\nus per car per frame: test road / plain Bullet vehicles (goal <= 10 us)\n");
        for (const auto& [cars, cost] : road) {
            const auto reference = plain.find(cars);
            if (reference != plain.end()) {
                std::printf("  %3d cars: %6.2f / %6.2f = %.2fx\n", cars, cost, reference->second,
                            cost / reference->second);
            }
        }
        if (road.count(400) != 0 && road.count(50) != 0) {
            std::printf("per car at 400 cars / at 50 cars: %.2fx (goal <= 1.3x)\n",
                        road.at(400) / road.at(50));
        }
    }

private:
    std::map<std::string, std::map<int, double>> costs_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
