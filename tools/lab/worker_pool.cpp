/*
 * Plays the planned runs in child processes, at most `jobs` at a time, in a single polling loop.
 * Spawn starts a worker, whose MinuteClock then follows its minutes.csv. A worker leaves the loop
 * when waitpid reports its end or an error, or when its record has not grown for stallSeconds and
 * it is killed. Its outcome is stored at its plan's index, so results come back in the order of
 * the plans, whatever order the runs end in.
 */
#include "tools/lab/worker_pool.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "tools/lab/minute_clock.hpp"

namespace Tycoon::Lab {

namespace fs = std::filesystem;

namespace {

constexpr auto kPollPeriod = std::chrono::milliseconds(50);
constexpr double kProgressPeriod = 0.5;

// A live worker. `plan` is an index into the plans, `started` and `lastGrowth` are readings of the
// pool's clock, and `minutes` is the count at the last look, kept to notice growth.
struct Running {
    std::size_t plan = 0;
    pid_t pid = 0;
    double started = 0.0;
    double lastGrowth = 0.0;
    MinuteClock clock;
    int minutes = 0;
};

// Starts the worker of `plan`; returns its pid, or -1 with errno set when it cannot be forked.
pid_t Spawn(const RunPlan& plan, const PoolSettings& settings) {
    // This also creates plan.folder itself, which must exist before the child opens its log there.
    fs::create_directories(plan.folder / "data");
    std::vector<std::string> args = {settings.worker.string(),
                                     "--headless",
                                     "--autoplay",
                                     "--profile",
                                     plan.profile,
                                     "--seed",
                                     std::to_string(plan.seed),
                                     "--seconds",
                                     std::to_string(settings.gameSeconds),
                                     "--data-dir",
                                     (plan.folder / "data").string(),
                                     "--record",
                                     plan.folder.string()};
    const std::string log = (plan.folder / "worker.log").string();
    const std::string assets = settings.assets.string();
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // The pointers lead into the strings of `args`, which must stay unchanged until execv; the
    // null pointer added afterwards marks the end for it.
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const pid_t pid = settings.fork();
    // Only the child enters this branch, and it never returns from it: it becomes the worker or
    // exits.
    if (pid == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            close(out);
        }
        // Set in the child, so the pool's own environment stays as it was.
        setenv("TYCOON_ASSETS_DIR", assets.c_str(), 1);
        execv(argv[0], argv.data());
        std::fprintf(stderr, "tycoon-lab: cannot start %s: %s\n", argv[0], std::strerror(errno));
        // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent.
        // The parent sees code 127 and reports the run as failed, with the message above in its
        // log.
        _exit(127);
    }
    return pid;
}

// Reads errno, so it must be called before anything else can change it.
std::string Reason(const char* what) {
    return std::string(what) + " failed: " + std::strerror(errno);
}

// Turns a waitpid status into an outcome: death by a signal is a crash, a nonzero exit code a
// failure, and the rest is done. The minute times are left empty for the caller to fill.
RunOutcome Finished(const RunPlan& plan, int status, double wallSeconds) {
    RunOutcome outcome{plan, RunOutcome::Status::Done, "", wallSeconds, {}};
    const std::string log = (plan.folder / "worker.log").string();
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

// The steady clock does not jump when the system time is set; its zero point is arbitrary, so only
// differences between readings mean something.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::vector<RunOutcome> RunWorkers(const std::vector<RunPlan>& plans, const PoolSettings& settings,
                                   const std::function<void(const PoolProgress&)>& progress) {
    const auto now = settings.wallSeconds;
    const double start = now();
    std::vector<RunOutcome> outcomes(plans.size());
    std::vector<Running> running;
    std::size_t next = 0;
    int done = 0;
    int doneMinutes = 0;
    double lastProgress = start;
    const auto report = [&] {
        PoolProgress state{done, static_cast<int>(plans.size()), 0.0,
                           settings.gameSeconds * static_cast<double>(plans.size()), now() - start};
        // Ended runs count with their final minutes and live ones with their last look: 120 ended
        // minutes and two workers at 15 make 150 minutes, or 9000 s. The cap below keeps the sum
        // from passing the planned total.
        int minutes = doneMinutes;
        for (const Running& run : running) {
            minutes += run.minutes;
        }
        state.gameSecondsDone = std::min(state.gameSeconds, minutes * 60.0);
        progress(state);
        lastProgress = now();
    };
    while (next < plans.size() || !running.empty()) {
        bool ended = false;
        // Fills the free places before each poll; `jobs` must be at least 1 for any plan to start.
        while (next < plans.size() && static_cast<int>(running.size()) < settings.jobs) {
            const pid_t pid = Spawn(plans[next], settings);
            if (pid > 0) {
                running.push_back(
                    {next, pid, now(), now(), MinuteClock(plans[next].folder / "minutes.csv"), 0});
            } else {
                // A run that could not start takes no place in `running`, so the loop goes
                // straight on to the next plan.
                outcomes[next] = {plans[next],
                                  RunOutcome::Status::Failed,
                                  "could not be started: " + Reason("fork") +
                                      " (too many processes? try fewer --jobs)",
                                  0.0,
                                  {}};
                ++done;
                ended = true;
            }
            ++next;
        }
        std::this_thread::sleep_for(kPollPeriod);
        // The iterator moves on only where a worker stays; otherwise the erase at the end yields
        // the next one.
        for (auto run = running.begin(); run != running.end();) {
            const RunPlan& plan = plans[run->plan];
            int status = 0;
            const pid_t waited = waitpid(run->pid, &status, WNOHANG);
            if (waited == run->pid) {
                // A last look picks up the rows written since the previous poll, before the times
                // are copied into the outcome.
                run->clock.Look(now() - run->started);
                outcomes[run->plan] = Finished(plan, status, now() - run->started);
                outcomes[run->plan].minuteWall = run->clock.Seen();
            } else if (waited < 0) {
                outcomes[run->plan] = {plan,
                                       RunOutcome::Status::Failed,
                                       "was lost: " + Reason("waitpid"),
                                       now() - run->started,
                                       {}};
            } else if (const int minutes = run->clock.Look(now() - run->started);
                       minutes != run->minutes) {
                // New minutes restart the stall countdown, so a slow worker may run on for as long
                // as its record keeps growing.
                run->minutes = minutes;
                run->lastGrowth = now();
                ++run;
                continue;
            } else if (now() - run->lastGrowth < settings.stallSeconds) {
                ++run;
                continue;
            } else {
                kill(run->pid, SIGKILL);
                // SIGKILL cannot be caught, so this blocking wait ends with the worker's death and
                // leaves no zombie process behind.
                waitpid(run->pid, &status, 0);
                outcomes[run->plan] = {plan,
                                       RunOutcome::Status::Hung,
                                       "recorded nothing for " +
                                           std::to_string(static_cast<int>(settings.stallSeconds)) +
                                           " s and was stopped",
                                       now() - run->started,
                                       {}};
            }
            // Must come before the erase, which destroys the clock; it moves the worker's minutes
            // into the finished total so that progress does not fall back.
            doneMinutes += std::max(run->minutes, run->clock.Look(now() - run->started));
            ++done;
            ended = true;
            run = running.erase(run);
        }
        // The end of a run is reported at once, and otherwise progress is told about twice a
        // second.
        if (ended || now() - lastProgress >= kProgressPeriod) {
            report();
        }
    }
    return outcomes;
}

}  // namespace Tycoon::Lab
