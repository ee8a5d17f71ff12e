/*
 * Reduces the recorded runs of one profile to medians and bands across its seeds. Summarize cuts
 * all runs to the length of the shortest, builds the bands of each row through MinuteOf, then
 * collects one value per run for each whole-run measure and turns each list into a band. Where
 * something did not happen or has no limit, kNever is passed on into the bands rather than
 * filtered out.
 */
#include "tools/lab/aggregate.hpp"

#include <algorithm>

#include "tools/lab/long_play.hpp"

namespace Tycoon::Lab {

namespace {

constexpr int kFirstComparedMinute = 20;
constexpr int kWindowMinutes = 10;

// Gives one value per run, in run order. Columns are added up within a run before a band is taken,
// because the median of sums is not the sum of medians.
std::vector<double> Across(const std::vector<RunRecord>& runs, std::size_t row,
                           const std::vector<std::string>& columns) {
    std::vector<double> values;
    for (const RunRecord& run : runs) {
        double sum = 0.0;
        for (const std::string& column : columns) {
            sum += run.minutes.At(row, column);
        }
        values.push_back(sum);
    }
    return values;
}

// `runs` must not be empty and each run must have `row`. The minute number comes from the first
// run and is taken to hold for the others.
MinuteBands MinuteOf(const std::vector<RunRecord>& runs, std::size_t row) {
    MinuteBands bands;
    bands.minute = static_cast<int>(runs.front().minutes.At(row, "minute"));
    bands.coins = BandOf(Across(runs, row, {"coins"}));
    bands.income = BandOf(Across(
        runs, row,
        {"earned_cars", "earned_free_coins", "earned_bonus_boxes", "earned_delivery_boxes"}));
    bands.stationsOpen = BandOf(Across(runs, row, {"stations_open"}));
    bands.cars = BandOf(Across(runs, row, {"earned_cars"}));
    bands.freeCoins = BandOf(Across(runs, row, {"earned_free_coins"}));
    bands.boxes = BandOf(Across(runs, row, {"earned_bonus_boxes", "earned_delivery_boxes"}));
    std::vector<double> shares;
    for (const RunRecord& run : runs) {
        const ShortenedCount count = ShortenedUpTo(run, bands.minute * 60.0);
        // A run without level-ups so far counts as 1, which also avoids a division by zero; 3
        // shortened out of 4 give 0.75.
        shares.push_back(count.levelUps > 0 ? static_cast<double>(count.shortened) / count.levelUps
                                            : 1.0);
    }
    bands.shortenedShare = BandOf(shares);
    for (int office = 0; office < RoadModel::kOffices; ++office) {
        std::vector<double> capacities;
        for (const RunRecord& run : runs) {
            const double cars = RoadModel::CapacityAt(LevelsAt(run.minutes, row))
                                    .officeCarsPerMinute[static_cast<std::size_t>(office)];
            // An unlimited office becomes kNever, which the report writes as a gap instead of a
            // huge finite number.
            capacities.push_back(cars >= RoadModel::kUnlimited ? kNever : cars);
        }
        bands.officeCapacity[static_cast<std::size_t>(office)] = BandOf(capacities);
    }
    return bands;
}

// Divides the totals over rows `first` up to but not including `end`, so single minutes without
// free coins do no harm as long as the window has some.
double WindowRatio(const RunRecord& run, std::size_t first, std::size_t end) {
    double cars = 0.0;
    double freeCoins = 0.0;
    for (std::size_t row = first; row < end; ++row) {
        cars += run.minutes.At(row, "earned_cars");
        freeCoins += run.minutes.At(row, "earned_free_coins");
    }
    return freeCoins > 0.0 ? cars / freeCoins : kNever;
}

}  // namespace

double VisitHorizon(const std::string& profile) {
    return (profile == "idle" ? 7 * 24 : 48) * 3600.0;
}

ProfileSummary Summarize(const std::string& profile, const std::vector<RunRecord>& runs) {
    ProfileSummary summary;
    summary.profile = profile;
    summary.seeds = static_cast<int>(runs.size());
    // Keeps front() below valid. `seeds` stays 0, by which the report recognises a profile without
    // a finished run.
    if (runs.empty()) {
        return summary;
    }
    std::size_t rows = runs.front().minutes.rows.size();
    for (const RunRecord& run : runs) {
        rows = std::min(rows, run.minutes.rows.size());
    }
    for (std::size_t row = 0; row < rows; ++row) {
        summary.minutes.push_back(MinuteOf(runs, row));
    }
    std::vector<std::vector<double>> milestoneSeconds;
    std::vector<double> waits;
    std::vector<double> waitsEightHours, gaining, capped, buying, last, held;
    for (const RunRecord& run : runs) {
        const LongPlay play = LongPlayOf(run, VisitHorizon(profile));
        // A run with nothing to divide by still adds a value, so each list keeps one entry per
        // run.
        gaining.push_back(play.purchases > 0 ? 1.0 * play.gaining / play.purchases : 1.0);
        capped.push_back(play.spent > 0.0 ? play.spentCapped / play.spent : 0.0);
        buying.push_back(play.visits > 0 ? 1.0 * play.visitsBuying / play.visits : 0.0);
        last.push_back(play.lastPurchase);
        held.push_back(play.heldMinutes);
        waitsEightHours.push_back(LongestWaitForPurchase(run, 8 * 3600.0));
        const std::vector<Milestone> milestones = MilestonesOf(run);
        // Index i stands for the same milestone in each run, so the runs have to yield the same
        // list in the same order; the names are taken from the first.
        milestoneSeconds.resize(milestones.size());
        if (summary.milestones.empty()) {
            for (const Milestone& milestone : milestones) {
                summary.milestones.push_back({milestone.name, {}, 0});
            }
        }
        for (std::size_t i = 0; i < milestones.size(); ++i) {
            milestoneSeconds[i].push_back(milestones[i].seconds);
            summary.milestones[i].reached += milestones[i].seconds != kNever ? 1 : 0;
        }
        waits.push_back(LongestWaitForPurchase(run, 3600.0));
        const ShortenedCount count = ShortenedUpTo(run, kNever);
        summary.levelUps += count.levelUps;
        summary.shortened += count.shortened;
    }
    for (std::size_t i = 0; i < summary.milestones.size(); ++i) {
        summary.milestones[i].seconds = BandOf(milestoneSeconds[i]);
    }
    summary.longestWaitFirstHour = BandOf(waits);
    summary.longestWaitEightHours = BandOf(waitsEightHours);
    summary.gainingShare = BandOf(gaining);
    summary.cappedSpendShare = BandOf(capped);
    summary.visitsBuyingShare = BandOf(buying);
    summary.lastPurchase = BandOf(last);
    summary.heldMinutes = BandOf(held);
    // Row r holds minute r: row 0 is the start, row m what minute m earned.
    for (std::size_t first = kFirstComparedMinute + 1; first + kWindowMinutes <= rows;
         first += kWindowMinutes) {
        // With 61 rows the windows start at rows 21, 31, 41 and 51, the last one ending with row
        // 60. A remainder shorter than ten rows is dropped.
        std::vector<double> ratios;
        ratios.reserve(runs.size());
        for (const RunRecord& run : runs) {
            ratios.push_back(WindowRatio(run, first, first + kWindowMinutes));
        }
        summary.carsOverFreeCoins.push_back(Quantile(ratios, 0.5));
    }
    return summary;
}

}  // namespace Tycoon::Lab
