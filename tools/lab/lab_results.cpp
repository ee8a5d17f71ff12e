/*
 * Turns the summary.json of a finished lab run into one summary per profile and judges those
 * against fixed balance targets. LoadResults loads the played tables first, then parses the
 * summary, reads the record of each run marked done and sums the records up by profile.
 * CheckTargets takes that result and appends one row per target, comparing medians with inclusive
 * or strict bounds. A time or ratio that was not reached is carried as kNever, so the comparisons
 * and the text helpers have to treat it on purpose.
 */
#include "tools/lab/lab_results.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <utility>

#include "tables/drive_unit_loader.hpp"

namespace Tycoon::Lab {

namespace fs = std::filesystem;

namespace {

// The pointer goes into the milestones of `profile` and holds only while that vector is alive and
// unchanged. Null means no milestone has this name.
const MilestoneBand* FindMilestone(const ProfileSummary& profile, const std::string& name) {
    for (const MilestoneBand& milestone : profile.milestones) {
        if (milestone.name == name) {
            return &milestone;
        }
    }
    return nullptr;
}

// Null when the profile was not part of the run; callers then leave its targets out instead of
// failing them.
const ProfileSummary* FindProfile(const LabResults& results, const std::string& name) {
    for (const ProfileSummary& profile : results.profiles) {
        if (profile.profile == name) {
            return &profile;
        }
    }
    return nullptr;
}

// Takes a share of one, not a percentage: 0.853 gives "85.3 %".
std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", 100.0 * share);
    return text;
}

// A ratio of kNever gets words, since a number format would print infinity.
std::string Ratio(double ratio) {
    if (ratio == kNever) {
        return "no free coins";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

// Adds a row that holds when the median lies in [from, to] seconds, so a milestone reached too
// early fails as well. A profile that is absent adds no row, while a missing milestone counts as
// kNever and adds a failing one. With bounds 3600 and 5400, a median of 4500 reads "75.0 min
// (median)" and holds.
void MilestoneTarget(const LabResults& results, std::vector<TargetCheck>& checks,
                     const std::string& profileName, const std::string& milestone,
                     const std::string& target, double from, double to) {
    const ProfileSummary* profile = FindProfile(results, profileName);
    if (profile == nullptr) {
        return;
    }
    const MilestoneBand* band = FindMilestone(*profile, milestone);
    // NOLINTNEXTLINE(bugprone-narrowing-conversions): infinity stays a double
    const double median = band != nullptr ? band->seconds.median : kNever;
    checks.push_back({profileName + ": " + target, FormatSeconds(median) + " (median)",
                      median >= from && median <= to});
}

// The target checks look profiles up by these exact names, so a new profile needs an entry here
// and its own targets there.
bool KnownProfile(const std::string& name) {
    return name == "active" || name == "casual" || name == "idle";
}

// The profile named by `value`; throws for any other text, which is never used further.
std::string CheckedProfile(const nlohmann::json& value, const fs::path& file) {
    // A value that is not a string throws a json exception here, which LoadResults rewords with
    // the file name.
    std::string name = value.get<std::string>();
    if (!KnownProfile(name)) {
        throw std::runtime_error(file.string() +
                                 " names an unknown profile (only active, casual "
                                 "and idle are played); it is not a summary of this lab");
    }
    return name;
}

// The record folder of a run, which must lie inside `out`.
fs::path RunFolder(const nlohmann::json& run, const fs::path& out, const fs::path& file) {
    const fs::path folder = run.at("folder").get<std::string>();
    // The search compares whole path components: "runs/../x" is refused, but a folder called
    // "a..b" is accepted.
    if (folder.is_absolute() || std::find(folder.begin(), folder.end(), "..") != folder.end()) {
        throw std::runtime_error(file.string() + " names a run folder outside " + out.string());
    }
    return out / folder;
}

// Keys are read with at(), which throws on a missing key, so an incomplete summary ends in the
// error LoadResults builds instead of in default values.
LabResults ParseResults(const nlohmann::json& summary, const fs::path& out) {
    const fs::path file = out / kSummaryFile;
    LabResults results;
    results.workbook = summary.at("workbook").get<std::string>();
    results.hours = summary.at("hours").get<double>();
    results.wallSeconds = summary.at("wall_seconds").get<double>();
    results.workerSpeed = summary.at("worker_game_seconds_per_wall_second").get<double>();
    std::vector<std::string> profiles;
    std::map<std::string, std::vector<RunRecord>> byProfile;
    for (const nlohmann::json& profile : summary.at("profiles")) {
        profiles.push_back(CheckedProfile(profile, file));
        byProfile[profiles.back()];
    }
    for (const nlohmann::json& run : summary.at("runs")) {
        const std::string profile = CheckedProfile(run.at("profile"), file);
        const int seed = run.at("seed").get<int>();
        const std::string status = run.at("status").get<std::string>();
        // Only a done run has its record read. The others become a line such as "idle seed 3:
        // failed, ..." and play no part in the medians.
        if (status != "done") {
            std::string missing = profile;
            missing += " seed " + std::to_string(seed);
            missing += ": " + status;
            missing += ", " + run.at("detail").get<std::string>();
            results.missing.push_back(std::move(missing));
            continue;
        }
        byProfile[profile].push_back(ReadRunRecord(RunFolder(run, out, file), profile, seed));
    }
    // Goes through the list rather than the map to keep the order of the summary, as the map would
    // sort by name. A profile without a done run is still summed up, from an empty list.
    for (const std::string& profile : profiles) {
        results.profiles.push_back(Summarize(profile, byProfile[profile]));
    }
    return results;
}

// Both bounds are inclusive and apply to the unrounded median, so the text can look better than
// the verdict: 0.8996 prints as "90.0 %" and still fails a least share of 0.9.
void ShareTarget(std::vector<TargetCheck>& checks, const ProfileSummary& profile,
                 const std::string& target, const Band& share, double least, double most) {
    checks.push_back({profile.profile + ": " + target, Percent(share.median) + " (median)",
                      share.median >= least && share.median <= most});
}

// Adds the targets on long play after those of CheckTargets. Every profile gets the share, last
// purchase and held coins rows; the visit row is left out for active.
void LongPlayTargets(const LabResults& results, std::vector<TargetCheck>& checks) {
    const auto hours = [](double h) { return h * 3600.0; };
    for (const ProfileSummary& profile : results.profiles) {
        ShareTarget(checks, profile, "at least 90 % of purchases raise the modelled income",
                    profile.gainingShare, 0.9, 1.0);
        ShareTarget(checks, profile, "at most 10 % of coins spent while the road is capped",
                    profile.cappedSpendShare, 0.0, 0.1);
        const std::string& name = profile.profile;
        if (name != "active") {
            ShareTarget(checks, profile,
                        std::string("a purchase on at least 80 % of visits through ") +
                            (name == "idle" ? "7 days" : "48 h"),
                        profile.visitsBuyingShare, 0.8, 1.0);
        }
        // The later bound suits how long each profile plays: for casual it is 48 * 3600 = 172800
        // s, shown as "48.00 h" in the target text.
        const double lastAtLeast = name == "active"   ? hours(8)
                                   : name == "casual" ? hours(48)
                                                      : hours(7 * 24);
        // Here a larger value is better, so kNever would pass the lower bound; the second
        // comparison makes a profile without a last purchase fail.
        checks.push_back(
            {name + ": last purchase at " + FormatSeconds(lastAtLeast) + " or later",
             FormatSeconds(profile.lastPurchase.median) + " (median)",
             profile.lastPurchase.median >= lastAtLeast && profile.lastPurchase.median != kNever});
        char held[64];
        std::snprintf(held, sizeof held, "%.0f min of income at most (median)",
                      profile.heldMinutes.median);
        // The limit is strict and uses the unrounded minutes: 119.7 holds although the text says
        // 120.
        checks.push_back({name + ": coins held after a visit below 120 min of income", held,
                          profile.heldMinutes.median < 120.0});
    }
    // The wait must be at most 600 s; kNever is above that and fails.
    if (const ProfileSummary* active = FindProfile(results, "active")) {
        const double wait = active->longestWaitEightHours.median;
        checks.push_back({"active: never more than 10 min to the next purchase through 8 h",
                          FormatSeconds(wait) + " longest (median)", wait <= 600.0});
    }
    MilestoneTarget(results, checks, "casual", "every office look",
                    "every office look within 24-48 h", hours(24), hours(48));
    MilestoneTarget(results, checks, "idle", "every office look",
                    "every office look within 3-7 days", hours(72), hours(168));
}

}  // namespace

// The unit follows the size without its sign, so a negative difference reads like a positive one:
// 45 gives "45 s", 90 gives "1.5 min", -5400 gives "-90.0 min" and 7200 gives "2.00 h". NaN, which
// subtracting infinity from infinity yields, also reads as not reached.
std::string FormatSeconds(double seconds) {
    if (seconds == kNever || std::isnan(seconds)) {
        return "not reached";
    }
    char text[32];
    if (std::abs(seconds) < 90.0) {
        std::snprintf(text, sizeof text, "%.0f s", seconds);
    } else if (std::abs(seconds) < 7200.0) {
        std::snprintf(text, sizeof text, "%.1f min", seconds / 60.0);
    } else {
        std::snprintf(text, sizeof text, "%.2f h", seconds / 3600.0);
    }
    return text;
}

void LoadPlayedTables(const fs::path& out) {
    TBL::DriveUnit::Loader loader;
    loader.Init();
    // Binary mode keeps the bytes unchanged on platforms that translate line ends in text files.
    std::ifstream played(out / "assets" / "Table" / (loader.GetFileName() + ".bytes"),
                         std::ios::binary);
    // A table file that cannot be opened is no error here: the read is skipped and the loader
    // stays as Init left it.
    if (played) {
        loader.ReadStream(played);
    }
}

LabResults LoadResults(const fs::path& out) {
    // Has to come before ParseResults, which sums up the records.
    LoadPlayedTables(out);
    const fs::path file = out / kSummaryFile;
    const std::string rerun = "; run tycoon-lab run -o " + out.string() + " again";
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("no lab run in " + out.string() + " (" + kSummaryFile +
                                 " is missing); run tycoon-lab run -o " + out.string() + " first");
    }
    // Json errors get the file name added; runtime errors from the checks below already say what
    // is wrong and only gain the hint to run again. Either way the caller sees a
    // std::runtime_error.
    try {
        return ParseResults(nlohmann::json::parse(in), out);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("cannot read " + file.string() + " (" + error.what() + ")" +
                                 rerun);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(error.what() + rerun);
    }
}

std::vector<TargetCheck> CheckTargets(const LabResults& results) {
    std::vector<TargetCheck> checks;
    int levelUps = 0;
    int shortened = 0;
    for (const ProfileSummary& profile : results.profiles) {
        levelUps += profile.levelUps;
        shortened += profile.shortened;
    }
    // Without level-ups the row fails as "no data", and the division is not reached. The verdict
    // compares the counts, not the rounded share: 2999 of 3000 prints "100.0 %" but fails.
    checks.push_back({"every level-up shortens the processing time",
                      levelUps == 0
                          ? std::string("no data (no level-up was recorded)")
                          : std::to_string(shortened) + " of " + std::to_string(levelUps) +
                                " level-ups (" + Percent(1.0 * shortened / levelUps) + ")",
                      levelUps > 0 && shortened == levelUps});
    MilestoneTarget(results, checks, "active", "first purchase",
                    "first purchase within 30 s of start", 0.0, 30.0);
    if (const ProfileSummary* active = FindProfile(results, "active")) {
        const double wait = active->longestWaitFirstHour.median;
        checks.push_back({"active: never more than 3 min to the next purchase in the first hour",
                          FormatSeconds(wait) + " longest (median)", wait <= 180.0});
    }
    MilestoneTarget(results, checks, "active", "all nine open", "all nine open within 60-90 min",
                    3600.0, 5400.0);
    MilestoneTarget(results, checks, "casual", "all nine open", "all nine open within 4 h", 0.0,
                    4 * 3600.0);
    MilestoneTarget(results, checks, "idle", "all nine open", "all nine open within 12 h", 0.0,
                    12 * 3600.0);
    // The worst interval decides: medians of 1.4, 0.9 and 1.2 give 0.90 and fail. Starting from
    // kNever leaves it in place when no interval had free coins, which passes; an empty list fails
    // as too short.
    for (const ProfileSummary& profile : results.profiles) {
        double lowest = kNever;
        for (const double ratio : profile.carsOverFreeCoins) {
            lowest = std::min(lowest, ratio);
        }
        checks.push_back(
            {profile.profile + ": cars earn more than free coins after 20 min",
             profile.carsOverFreeCoins.empty()
                 ? std::string("run too short")
                 : "cars / free coins at least " + Ratio(lowest) + " (median, per 10 min)",
             !profile.carsOverFreeCoins.empty() && lowest > 1.0});
    }
    MilestoneTarget(results, checks, "active", "first best-price find",
                    "first best-price find within 30 min", 0.0, 1800.0);
    MilestoneTarget(results, checks, "active", "every office look",
                    "every office look within 2-4 h", 2 * 3600.0, 4 * 3600.0);
    LongPlayTargets(results, checks);
    return checks;
}

}  // namespace Tycoon::Lab
