// Frames the window draws on the software renderer (Xvfb, Mesa llvmpipe), their CPU time
// and their draw calls: the game's title left alone, the game played by the scripted player,
// and the game with all nine stations open, each against the demo scene run by the same
// binary in the same process.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/support/windowed_game.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using Tycoon::Bench::RunGameInWindow;
using Tycoon::Bench::WindowedRun;

constexpr int kWidth = 540, kHeight = 960;
const std::vector<std::string> kLength = {"--seconds", "20", "--seed", "5"};

std::vector<std::string> With(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), kLength.begin(), kLength.end());
    return arguments;
}

const WindowedRun& Demo() {
    static const WindowedRun demo = RunGameInWindow(With({"--scene", "demo"}), kWidth, kHeight);
    return demo;
}

void Report(benchmark::State& state, const WindowedRun& run) {
    state.counters["frames_per_s"] = run.framesPerSecond;
    state.counters["cpu_ms_per_frame"] = run.cpuMsPerFrame;
    state.counters["cpu_pct"] = run.cpuPercent;
    state.counters["draws_per_frame"] = run.drawCallsPerFrame;
    state.counters["mesh_draws_per_frame"] = run.meshDrawsPerFrame;
    const WindowedRun& demo = Demo();
    state.counters["x_demo_frames_per_s"] = run.framesPerSecond / demo.framesPerSecond;
    state.counters["x_demo_cpu_ms_per_frame"] = run.cpuMsPerFrame / demo.cpuMsPerFrame;
    state.counters["x_demo_draws_per_frame"] = run.drawCallsPerFrame / demo.drawCallsPerFrame;
}

// A save record with every station open.
std::filesystem::path AllStationsOpen(const std::filesystem::path& folder) {
    std::filesystem::path path = folder / "all-open.json";
    std::ofstream out(path);
    out << "{";
    const std::pair<const char*, int> members[] = {
        {"Coin", 5000},        {"Car", 40},           {"AdCount", 0},       {"Step1", 3},
        {"Step2", 2},          {"Step3", 2},          {"Step4", 1},         {"Step5", 1},
        {"Step6", 1},          {"Step7", 0},          {"Step8", 0},         {"Step9", 0},
        {"Step1Up", 1},        {"Step2Up", 1},        {"Step3Up", 0},       {"BestPrice", 0},
        {"OfficeChange01", 0}, {"OfficeChange02", 0}, {"OfficeChange03", 0}};
    const char* comma = "";
    for (const auto& [name, value] : members) {
        out << comma << "\"" << name << "\":{\"Value\":" << value << ",\"HasValue\":true}";
        comma = ",";
    }
    out << "}";
    return path;
}

void BM_DemoScene(benchmark::State& state) {
    for (auto _ : state) {
        Report(state, Demo());
    }
}

void BM_GameTitleLeftAlone(benchmark::State& state) {
    for (auto _ : state) {
        Report(state, RunGameInWindow(With({}), kWidth, kHeight));
    }
}

void BM_GamePlayed(benchmark::State& state) {
    for (auto _ : state) {
        Report(state, RunGameInWindow(With({"--autoplay"}), kWidth, kHeight));
    }
}

void BM_GameAllStationsOpen(benchmark::State& state) {
    const Engine::Testing::TempFolder folder;
    const auto save = AllStationsOpen(folder.Path());
    for (auto _ : state) {
        Report(state, RunGameInWindow(With({"--autoplay"}), kWidth, kHeight, save));
    }
}

}  // namespace

BENCHMARK(BM_DemoScene)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameTitleLeftAlone)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GamePlayed)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameAllStationsOpen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
