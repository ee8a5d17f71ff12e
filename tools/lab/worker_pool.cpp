#include "tools/lab/worker_pool.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace Tycoon::Lab {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollPeriod = std::chrono::milliseconds(50);
constexpr auto kProgressPeriod = std::chrono::milliseconds(500);

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Game minutes a running worker has recorded so far (rows after the first, minute 0).
int RecordedMinutes(const fs::path& folder) {
    std::ifstream in(folder / "minutes.csv");
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        ++lines;
    }
    return std::max(0, lines - 2);
}

struct Running {
    std::size_t spec = 0;
    pid_t pid = 0;
    Clock::time_point started;
    Clock::time_point lastGrowth;
    int minutes = 0;
};

pid_t Spawn(const RunSpec& spec, const PoolSettings& settings) {
    fs::create_directories(spec.folder / "data");
    std::vector<std::string> args = {settings.worker.string(),
                                     "--headless",
                                     "--autoplay",
                                     "--profile",
                                     spec.profile,
                                     "--seed",
                                     std::to_string(spec.seed),
                                     "--seconds",
                                     std::to_string(settings.gameSeconds),
                                     "--data-dir",
                                     (spec.folder / "data").string(),
                                     "--record",
                                     spec.folder.string()};
    const std::string log = (spec.folder / "worker.log").string();
    const std::string assets = settings.assets.string();
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            close(out);
        }
        setenv("TYCOON_ASSETS_DIR", assets.c_str(), 1);
        execv(argv[0], argv.data());
        std::fprintf(stderr, "tycoon-lab: cannot start %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    return pid;
}

RunOutcome Finished(const RunSpec& spec, int status, double wallSeconds) {
    RunOutcome outcome{spec, RunOutcome::Status::Done, "", wallSeconds};
    const std::string log = (spec.folder / "worker.log").string();
    if (WIFSIGNALED(status)) {
        outcome.status = RunOutcome::Status::Crashed;
        outcome.detail = std::string("stopped by signal ") + std::to_string(WTERMSIG(status)) +
                         " (" + strsignal(WTERMSIG(status)) + "); its output is in " + log;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        outcome.status = RunOutcome::Status::Failed;
        outcome.detail =
            "exited with code " + std::to_string(WEXITSTATUS(status)) + "; its output is in " + log;
    }
    return outcome;
}

}  // namespace

const char* StatusName(RunOutcome::Status status) {
    switch (status) {
        case RunOutcome::Status::Failed:
            return "failed";
        case RunOutcome::Status::Crashed:
            return "crashed";
        case RunOutcome::Status::Hung:
            return "hung";
        case RunOutcome::Status::Done:
            break;
    }
    return "done";
}

std::vector<RunOutcome> RunWorkers(const std::vector<RunSpec>& specs, const PoolSettings& settings,
                                   const std::function<void(const PoolProgress&)>& progress) {
    const Clock::time_point start = Clock::now();
    std::vector<RunOutcome> outcomes(specs.size());
    std::vector<Running> running;
    std::size_t next = 0;
    int done = 0;
    int doneMinutes = 0;
    Clock::time_point lastProgress = start;
    const auto report = [&] {
        PoolProgress state{done, static_cast<int>(specs.size()), 0.0,
                           settings.gameSeconds * static_cast<double>(specs.size()),
                           SecondsSince(start)};
        int minutes = doneMinutes;
        for (const Running& run : running) {
            minutes += run.minutes;
        }
        state.gameSecondsDone = std::min(state.gameSeconds, minutes * 60.0);
        progress(state);
        lastProgress = Clock::now();
    };
    while (next < specs.size() || !running.empty()) {
        while (next < specs.size() && static_cast<int>(running.size()) < settings.jobs) {
            const Clock::time_point now = Clock::now();
            running.push_back({next, Spawn(specs[next], settings), now, now, 0});
            ++next;
        }
        std::this_thread::sleep_for(kPollPeriod);
        bool ended = false;
        for (auto run = running.begin(); run != running.end();) {
            const RunSpec& spec = specs[run->spec];
            int status = 0;
            if (waitpid(run->pid, &status, WNOHANG) == run->pid) {
                outcomes[run->spec] = Finished(spec, status, SecondsSince(run->started));
            } else if (const int minutes = RecordedMinutes(spec.folder); minutes != run->minutes) {
                run->minutes = minutes;
                run->lastGrowth = Clock::now();
                ++run;
                continue;
            } else if (SecondsSince(run->lastGrowth) < settings.stallSeconds) {
                ++run;
                continue;
            } else {
                kill(run->pid, SIGKILL);
                waitpid(run->pid, &status, 0);
                outcomes[run->spec] = {spec, RunOutcome::Status::Hung,
                                       "recorded nothing for " +
                                           std::to_string(static_cast<int>(settings.stallSeconds)) +
                                           " s and was stopped",
                                       SecondsSince(run->started)};
            }
            doneMinutes += std::max(run->minutes, RecordedMinutes(spec.folder));
            ++done;
            ended = true;
            run = running.erase(run);
        }
        if (ended || Clock::now() - lastProgress >= kProgressPeriod) {
            report();
        }
    }
    return outcomes;
}

}  // namespace Tycoon::Lab
