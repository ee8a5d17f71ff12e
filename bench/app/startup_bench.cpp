// The game's start-up to its first frame, headless, against `tycoon --list-scenes` (the
// process start and exit alone), and the peak memory of a headless run. Each command runs
// several times, alternately; the medians are compared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/support/game_process.hpp"
#include "bench/support/median.hpp"

namespace {

using Tycoon::Bench::GameRun;
using Tycoon::Bench::Median;
using Tycoon::Bench::RunGame;

constexpr int kRounds = 10;

void BM_StartupToFirstFrame(benchmark::State& state) {
    std::vector<double> firstRuns, listRuns;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            listRuns.push_back(RunGame({"--list-scenes"}).seconds);
            firstRuns.push_back(RunGame({"--headless", "--frames", "1", "--seed", "5"}).seconds);
        }
    }
    const double first = Median(firstRuns), list = Median(listRuns);
    state.counters["first_frame_ms"] = first * 1e3;
    state.counters["list_scenes_ms"] = list * 1e3;
    state.counters["x_list_scenes"] = first / list;
}

void BM_HeadlessPeakMemory(benchmark::State& state) {
    GameRun run;
    for (auto _ : state) {
        run = RunGame({"--headless", "--seconds", "120", "--seed", "5", "--autoplay"});
    }
    state.counters["peak_RSS_MB"] = run.peakMegabytes;
    state.counters["wall_s"] = run.seconds;
}

}  // namespace

BENCHMARK(BM_StartupToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeadlessPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
