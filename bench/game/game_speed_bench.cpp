// The game's headless speed:
// - a fixed autoplay run of the game (`tycoon --headless --seconds 1800 --seed 5 --autoplay`
//   in a fresh data folder), timed as a whole process, in game seconds per wall-clock second
//   and as a share of the goal of 500;
// - the idle player over a game week (TYCOON_BENCH_IDLE_HOURS to play another length),
//   played by the balance lab, which times each game minute as the record grows: the cost
//   of a game second over the last 3 game hours against the first 30 minutes of the same
//   run (goal: at most 1).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bench/support/game_process.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

constexpr int kGameSeconds = 1800;
constexpr double kGoalSpeed = 500.0;
constexpr const char* kIdleWeekHours = "168";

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

void BM_IdleWeekCost(benchmark::State& state) {
    const char* hours = std::getenv("TYCOON_BENCH_IDLE_HOURS");
    hours = hours != nullptr ? hours : kIdleWeekHours;
    for (auto _ : state) {
        const Engine::Testing::TempFolder out;
        try {
            const double seconds =
                Tycoon::Bench::RunLab({"run", "--hours", hours, "--seeds", "1", "--profile", "idle",
                                       "--jobs", "1", "-o", out.Path().string()})
                    .seconds;
            state.SetIterationTime(seconds);
            const auto summary = nlohmann::json::parse(std::ifstream(out.Path() / "summary.json"));
            const nlohmann::json& cost = summary.at("runs").at(0).at("cost");
            state.counters["first_30_min_wall_s_per_game_h"] =
                cost.at("first_30_min_wall_s_per_game_h").get<double>();
            state.counters["last_3_h_wall_s_per_game_h"] =
                cost.at("last_hours_wall_s_per_game_h").get<double>();
            state.counters["late_over_early"] = cost.at("late_over_early").get<double>();
        } catch (const std::exception& error) {
            state.SkipWithError((std::string("the idle run gave no cost: ") + error.what() +
                                 " (it needs at least 6.5 game hours)")
                                    .c_str());
            break;
        }
    }
}
BENCHMARK(BM_IdleWeekCost)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
