/*
 * Plays every requested profile with every seed in worker processes and records the outcome in
 * summary.json. RunLab prepares the assets, loads the tables from them, clears the run folders,
 * and hands the plans to the pool. RunEntry then turns each outcome into a json entry, and may
 * still mark a run that ended as done as failed after reading its record. The entries feed the
 * summary, the medians and the exit code.
 */
#include "tools/lab/lab_run.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "tools/lab/band.hpp"
#include "tools/lab/lab_results.hpp"
#include "tools/lab/lab_workbook.hpp"
#include "tools/lab/milestones.hpp"
#include "tools/lab/minute_clock.hpp"
#include "tools/lab/progress_line.hpp"
#include "tools/lab/road_stall.hpp"
#include "tools/lab/worker_pool.hpp"

namespace Tycoon::Lab {

namespace fs = std::filesystem;

namespace {

// The span at the end of a run whose cost per game second is set against its first 30
// minutes.
constexpr double kLateHours = 3.0;

// Writes `json` to `file`; throws when it cannot be written whole.
void WriteJson(const fs::path& file, const nlohmann::json& json) {
    // Stream writes do not throw by default, so failures gather in the stream state. Closing
    // before the check matters, because a full disk may only show when the buffer is flushed; a
    // failed open is caught there too.
    std::ofstream out(file);
    out << json.dump(2) << "\n";
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + file.string() +
                                 " (is the disk full or read-only?)");
    }
}

// Builds the summary entry of one run. The folder is stored relative to `out`, because LoadResults
// joins it to its own folder and refuses absolute paths.
nlohmann::json RunEntry(const RunOutcome& outcome, const fs::path& out, double gameSeconds) {
    nlohmann::json entry = {{"profile", outcome.plan.profile},
                            {"seed", outcome.plan.seed},
                            {"status", StatusName(outcome.status)},
                            {"detail", outcome.detail},
                            {"wall_seconds", outcome.wallSeconds},
                            {"folder", fs::relative(outcome.plan.folder, out).string()}};
    // A run that did not finish has no speed, cost or milestones in its entry.
    if (outcome.status != RunOutcome::Status::Done) {
        return entry;
    }
    // Guards the division. A run of 28800 game seconds in 60 s of wall time gives 480.
    entry["game_seconds_per_wall_second"] =
        outcome.wallSeconds > 0.0 ? gameSeconds / outcome.wallSeconds : 0.0;
    // The key is absent when no cost can be given, so readers must test for it, as RunLab does.
    if (const auto cost = RunCostOf(outcome.minuteWall, kLateHours)) {
        entry["cost"] = {{"first_30_min_wall_s_per_game_h", cost->earlyWallPerGameHour},
                         {"last_hours", cost->lateHours},
                         {"last_hours_wall_s_per_game_h", cost->lateWallPerGameHour},
                         {"late_over_early", cost->Ratio()}};
    }
    // An exception from reading the record or writing the entry fails this run alone, and the
    // summary of the others is still written.
    try {
        const RunRecord record =
            ReadRunRecord(outcome.plan.folder, outcome.plan.profile, outcome.plan.seed);
        nlohmann::json milestones = nlohmann::json::object();
        // JSON has no infinity, so an unreached milestone is kept under its name with null.
        for (const Milestone& milestone : MilestonesOf(record)) {
            milestones[milestone.name] = milestone.seconds == kNever
                                             ? nlohmann::json(nullptr)
                                             : nlohmann::json(milestone.seconds);
        }
        entry["milestones"] = milestones;
        // A road stall overrules the done status, so RunLab lists the run as missing and
        // LoadResults skips its record.
        if (const auto stall = RoadStallOf(record)) {
            entry["status"] = "failed";
            entry["detail"] = *stall + " in " + (outcome.plan.folder / "worker.log").string();
        }
        // Comes after the stall check so that the copy in the run's folder carries the final
        // status.
        WriteJson(outcome.plan.folder / kSummaryFile, entry);
    } catch (const std::exception& error) {
        entry["status"] = "failed";
        entry["detail"] = error.what();
    }
    return entry;
}

}  // namespace

// Returns 0 when every run is done, 1 when at least one is missing, and 2 when the workbook is
// refused, in which case no run starts. Other exceptions pass to the caller. Messages about single
// runs go to `progress`, the closing figures to `out`.
int RunLab(const RunRequest& request, std::ostream& out, std::ostream& progress, bool terminal) {
    try {
        PrepareAssets(request.workbook, request.shippedAssets, request.out / "assets");
    } catch (const WorkbookRefused& refused) {
        progress << "tycoon-lab: " << refused.what() << "\n";
        return 2;
    }
    // Must follow PrepareAssets, as it reads from the assets folder passed to that call.
    LoadPlayedTables(request.out);
    std::vector<RunPlan> plans;
    for (const std::string& profile : request.profiles) {
        for (int seed = 1; seed <= request.seeds; ++seed) {
            const fs::path folder =
                request.out / "runs" / (profile + "-seed" + std::to_string(seed));
            // Removes what an earlier run left under the same name, such as "idle-seed3", so that
            // old records cannot be read as new ones.
            fs::remove_all(folder);
            plans.push_back({profile, seed, folder});
        }
    }
    const double gameSeconds = request.hours * 3600.0;
    PoolSettings settings;
    settings.worker = request.worker;
    settings.assets = request.out / "assets";
    settings.gameSeconds = gameSeconds;
    settings.jobs = request.jobs;
    settings.stallSeconds = request.stallSeconds;
    progress << "tycoon-lab: " << plans.size() << " runs of " << request.hours << " game hours on "
             << request.jobs << " workers\n";
    ProgressPrinter printer(progress, terminal);
    const auto start = std::chrono::steady_clock::now();
    // std::ref passes this very printer instead of a copy, so Finish() acts on the object that
    // received the progress.
    const std::vector<RunOutcome> outcomes = RunWorkers(plans, settings, std::ref(printer));
    printer.Finish();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The arrays are created even when empty, because ParseResults requires the "runs" key.
    nlohmann::json summary = {{"workbook", fs::absolute(request.workbook).string()},
                              {"hours", request.hours},
                              {"seeds", request.seeds},
                              {"profiles", request.profiles},
                              {"jobs", request.jobs},
                              {"wall_seconds", wall},
                              {"runs", nlohmann::json::array()},
                              {"missing", nlohmann::json::array()}};
    std::vector<double> speeds;
    std::vector<double> costRatios;
    for (const RunOutcome& outcome : outcomes) {
        nlohmann::json entry = RunEntry(outcome, request.out, gameSeconds);
        // Tests the status in the entry, not in the outcome, since RunEntry may have changed it to
        // failed.
        if (entry["status"] == "done") {
            speeds.push_back(entry["game_seconds_per_wall_second"].get<double>());
            if (entry.contains("cost")) {
                costRatios.push_back(entry["cost"]["late_over_early"].get<double>());
            }
        } else {
            summary["missing"].push_back({{"profile", outcome.plan.profile},
                                          {"seed", outcome.plan.seed},
                                          {"status", entry["status"]},
                                          {"detail", entry["detail"]}});
            progress << "tycoon-lab: " << outcome.plan.profile << " seed " << outcome.plan.seed
                     << " " << entry["status"].get<std::string>() << ": "
                     << entry["detail"].get<std::string>() << "\n";
        }
        summary["runs"].push_back(entry);
    }
    summary["worker_game_seconds_per_wall_second"] = Quantile(speeds, 0.5);
    if (!costRatios.empty()) {
        summary["cost_late_over_early"] = Quantile(costRatios, 0.5);
    }
    // Throws when the file cannot be written, so the closing lines appear only after the summary
    // was stored.
    WriteJson(request.out / kSummaryFile, summary);
    out << "tycoon-lab: " << speeds.size() << " of " << outcomes.size() << " runs finished in "
        << static_cast<int>(wall) << " s of wall time; one worker ran "
        << static_cast<int>(Quantile(speeds, 0.5)) << " game seconds per wall second; "
        << (request.out / kSummaryFile).string() << "\n";
    // Quantiles 0.0 and 1.0 give the spread around the median, showing whether a single run stands
    // out.
    if (!costRatios.empty()) {
        const auto ratio = [](double value) {
            std::ostringstream text;
            text << std::fixed << std::setprecision(2) << value;
            return text.str();
        };
        out << "tycoon-lab: a game second of the last " << kLateHours << " game hours cost "
            << ratio(Quantile(costRatios, 0.5)) << " times one of the first 30 minutes (median of "
            << costRatios.size() << " runs, from " << ratio(Quantile(costRatios, 0.0)) << " to "
            << ratio(Quantile(costRatios, 1.0)) << ")\n";
    }
    return summary["missing"].empty() ? 0 : 1;
}

}  // namespace Tycoon::Lab
