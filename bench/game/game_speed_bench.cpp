// The game's headless speed: a fixed autoplay run of the game (`tycoon --headless --seconds
// 1800 --seed 5 --autoplay` in a fresh data folder), timed as a whole process, in game
// seconds per wall-clock second and as a share of the goal of 500.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench/support/game_process.hpp"

namespace {

constexpr int kGameSeconds = 1800;
constexpr double kGoalSpeed = 500.0;

void BM_GameAutoplay(benchmark::State& state) {
    double wall = 0.0;
    for (auto _ : state) {
        try {
            const double seconds =
                Tycoon::Bench::RunGame({"--headless", "--seconds", std::to_string(kGameSeconds),
                                        "--seed", "5", "--autoplay"})
                    .seconds;
            state.SetIterationTime(seconds);
            wall += seconds;
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    const double speed = kGameSeconds * static_cast<double>(state.iterations()) / wall;
    state.counters["game_s_per_wall_s"] = speed;
    state.counters["of_goal"] = speed / kGoalSpeed;
}
BENCHMARK(BM_GameAutoplay)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
