// The game's headless speed: a fixed autoplay run of the game (`tycoon --headless --seconds
// 600 --seed 5 --autoplay` in a fresh data folder), timed as a whole process, in game
// seconds per wall-clock second and as a share of the goal of 100.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kGameSeconds = 600;
constexpr double kGoalSpeed = 100.0;

// Runs the game with these arguments, its output dropped; the wall time in seconds.
double RunGame(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), TYCOON_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1.0;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_GameAutoplay(benchmark::State& state) {
    char pattern[] = "/tmp/tycoon-speed-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (folder == nullptr) {
        state.SkipWithError("cannot make a data folder in /tmp");
        return;
    }
    double wall = 0.0;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        const double seconds = RunGame({"--headless", "--seconds", std::to_string(kGameSeconds),
                                        "--seed", "5", "--autoplay", "--data-dir", folder});
        if (seconds < 0) {
            state.SkipWithError("the game run failed; run it by hand to see why");
            break;
        }
        state.SetIterationTime(seconds);
        wall += seconds;
    }
    std::filesystem::remove_all(folder);
    const double speed = kGameSeconds * static_cast<double>(state.iterations()) / wall;
    state.counters["game_s_per_wall_s"] = speed;
    state.counters["of_goal"] = speed / kGoalSpeed;
}
BENCHMARK(BM_GameAutoplay)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
