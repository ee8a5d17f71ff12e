/*
 * Starts a program as a child process, waits for it to end and returns its wall time and peak
 * memory. RunGame and RunLab only choose the executable and arguments; RunProgram does the
 * spawning, timing and checking for both.
 */
#include "bench/support/game_process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <stdexcept>

#include "tests/support/temp_folder.hpp"

extern char** environ;

namespace Tycoon::Bench {

namespace {

std::string CommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        line += (line.empty() ? "" : " ") + argument;
    }
    return line;
}

}  // namespace

GameRun RunGame(std::vector<std::string> arguments) {
    // Lives until RunProgram has returned, thus until the game has exited, so the folder isn't
    // removed under a running game.
    const Engine::Testing::TempFolder data;
    arguments.insert(arguments.end(), {"--data-dir", data.Path().string()});
    return RunProgram(TYCOON_BINARY, std::move(arguments));
}

GameRun RunLab(std::vector<std::string> arguments) {
    return RunProgram(TYCOON_LAB, std::move(arguments));
}

GameRun RunProgram(const std::string& program, std::vector<std::string> arguments) {
    // Must come before the pointers are taken: argv points into these strings, and a later insert
    // could move them.
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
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
    // Released before the check, so the throwing path frees it too.
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + arguments[0] + ": build it first");
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child, where getrusage would mix in children from earlier
    // runs.
    const pid_t waited = wait4(child, &status, 0, &usage);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (waited != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(CommandLine(arguments) + " failed; run it by hand to see why");
    }
    // Linux gives ru_maxrss in KiB: 204800 becomes 200.
    return {seconds, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

}  // namespace Tycoon::Bench
