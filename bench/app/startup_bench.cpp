// The game's start-up to its first frame, headless, against `tycoon --list-scenes` (the
// process start and exit alone), and the peak memory of a headless run. Each command runs
// several times, alternately; the medians are compared.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 10;

std::filesystem::path Tycoon() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" /
           "tycoon";
}

// A fresh data folder per process run, so no save carries over.
std::filesystem::path FreshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tycoon-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a data folder in the temporary folder");
    }
    return pattern;
}

struct ProcessRun {
    double seconds = 0;
    double peakMegabytes = 0;
};

// Runs the game with the arguments, its output discarded; throws when it fails.
ProcessRun RunTycoon(std::vector<std::string> args) {
    const auto data = FreshDataFolder();
    args.insert(args.begin(), Tycoon().string());
    args.insert(args.end(), {"--data-dir", data.string()});
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + args[0] + ": build the target tycoon");
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(data);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(args[0] + " " + args[1] + " failed");
    }
    return {seconds, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    std::vector<double> firstRuns, listRuns;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            listRuns.push_back(RunTycoon({"--list-scenes"}).seconds);
            firstRuns.push_back(RunTycoon({"--headless", "--frames", "1", "--seed", "5"}).seconds);
        }
    }
    const double first = Median(firstRuns), list = Median(listRuns);
    state.counters["first_frame_ms"] = first * 1e3;
    state.counters["list_scenes_ms"] = list * 1e3;
    state.counters["x_list_scenes"] = first / list;
}

void BM_HeadlessPeakMemory(benchmark::State& state) {
    ProcessRun run;
    for (auto _ : state) {
        run = RunTycoon({"--headless", "--seconds", "120", "--seed", "5", "--autoplay"});
    }
    state.counters["peak_RSS_MB"] = run.peakMegabytes;
    state.counters["wall_s"] = run.seconds;
}

}  // namespace

BENCHMARK(BM_StartupToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeadlessPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
