#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Tycoon::Lab {

// One run of the game: a profile, a seed and the folder its record goes to.
struct RunPlan {
    std::string profile;
    int seed = 0;
    std::filesystem::path folder;
};

struct RunOutcome {
    enum class Status { Done, Failed, Crashed, Hung };
    RunPlan plan;
    Status status = Status::Done;
    std::string detail;  // what went wrong, for the runs that did not finish
    double wallSeconds = 0.0;
    // Wall seconds after the start at which each game minute's row was seen (minute 0 on).
    std::vector<double> minuteWall;
};

const char* StatusName(RunOutcome::Status status);

// Seconds of the steady clock since an arbitrary start.
double SteadySeconds();

struct PoolSettings {
    std::filesystem::path worker;  // the game executable
    std::filesystem::path assets;  // the assets folder it loads from
    double gameSeconds = 0.0;      // length of every run
    int jobs = 1;
    // A worker whose record has not grown for this many wall seconds is stopped as hung.
    double stallSeconds = 300.0;
    // How workers are forked and wall time is read; tests replace them.
    std::function<pid_t()> fork = [] { return ::fork(); };
    std::function<double()> wallSeconds = SteadySeconds;
};

struct PoolProgress {
    int runsDone = 0;
    int runs = 0;
    double gameSecondsDone = 0.0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
};

// Runs every plan as its own worker process, at most `jobs` at a time:
//   WORKER --headless --autoplay --profile P --seed S --seconds T --data-dir F/data --record F
// with TYCOON_ASSETS_DIR set to the assets folder and the worker's output in F/worker.log.
// A worker that crashes, fails or hangs is reported in its outcome; the others go on.
// `progress` is called about twice a second and whenever a run ends.
std::vector<RunOutcome> RunWorkers(const std::vector<RunPlan>& plans, const PoolSettings& settings,
                                   const std::function<void(const PoolProgress&)>& progress);

}  // namespace Tycoon::Lab
