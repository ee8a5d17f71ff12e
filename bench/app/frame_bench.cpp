// Frames the window draws on the software renderer (Xvfb, Mesa llvmpipe), their CPU time
// and their draw calls: the game's title left alone, the game played by the scripted player,
// the game with all nine stations open, and the minute after the idle player's first visit
// (START pressed, then no input), each against the demo scene run by the same binary in the
// same process.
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

// The second of two minutes: a run of two minutes less a run of the first one.
WindowedRun SecondMinute(const WindowedRun& first, const WindowedRun& both) {
    WindowedRun minute;
    minute.framesDrawn = both.framesDrawn - first.framesDrawn;
    minute.seconds = both.seconds - first.seconds;
    minute.framesPerSecond = minute.framesDrawn / minute.seconds;
    const double cpuMs =
        both.cpuMsPerFrame * both.framesDrawn - first.cpuMsPerFrame * first.framesDrawn;
    minute.cpuMsPerFrame = cpuMs / minute.framesDrawn;
    minute.cpuPercent = cpuMs / minute.seconds / 10.0;
    minute.drawCallsPerFrame =
        (both.drawCallsPerFrame * both.framesDrawn - first.drawCallsPerFrame * first.framesDrawn) /
        minute.framesDrawn;
    minute.meshDrawsPerFrame =
        (both.meshDrawsPerFrame * both.framesDrawn - first.meshDrawsPerFrame * first.framesDrawn) /
        minute.framesDrawn;
    return minute;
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

// The idle player presses START and plays its first minute, then leaves the game alone.
void BM_GameIdleAfterStart(benchmark::State& state) {
    const auto idle = [](const char* seconds) {
        return RunGameInWindow(
            {"--autoplay", "--profile", "idle", "--seconds", seconds, "--seed", "5"}, kWidth,
            kHeight);
    };
    for (auto _ : state) {
        const WindowedRun first = idle("60");
        const WindowedRun both = idle("120");
        const WindowedRun minute = SecondMinute(first, both);
        Report(state, minute);
        state.counters["x_demo_cpu_pct"] = minute.cpuPercent / Demo().cpuPercent;
    }
}

}  // namespace

BENCHMARK(BM_DemoScene)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameTitleLeftAlone)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GamePlayed)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameAllStationsOpen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameIdleAfterStart)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
