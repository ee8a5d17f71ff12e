#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/economy/road_capacity.hpp"
#include "tools/lab/band.hpp"
#include "tools/lab/milestones.hpp"
#include "tools/lab/run_record.hpp"

namespace Tycoon::Lab {

// One game minute of a profile, across its seeds.
struct MinuteBands {
    int minute = 0;
    Band coins;
    Band income;  // coins earned in that minute, all sources
    Band stationsOpen;
    Band cars;  // earned by cars, free coins, bonus and delivery boxes (median only is drawn)
    Band freeCoins;
    Band boxes;
    Band shortenedShare;  // level-ups so far that shortened a processing time, 0 to 1
    // Each office's modelled capacity, cars per minute (median only is drawn).
    std::array<Band, RoadModel::kOffices> officeCapacity;
};

struct MilestoneBand {
    std::string name;
    Band seconds;
    int reached = 0;  // seeds that got there
};

// What a profile's runs have in common.
struct ProfileSummary {
    std::string profile;
    int seeds = 0;
    std::vector<MinuteBands> minutes;  // up to the shortest run's last minute
    std::vector<MilestoneBand> milestones;
    Band longestWaitFirstHour;  // seconds
    // Per window of ten minutes from minute 20 on, the median over seeds of the cars'
    // income divided by the free coins' (kNever when no free coins came in).
    std::vector<double> carsOverFreeCoins;
    int levelUps = 0;
    int shortened = 0;
    // Past the first hour, across seeds (see LongPlay).
    Band gainingShare;
    Band cappedSpendShare;
    Band visitsBuyingShare;
    Band lastPurchase;  // seconds after start
    Band heldMinutes;
    Band longestWaitEightHours;  // seconds
};

// Seconds after start up to which a profile's visits are counted: casual two days, idle
// a week.
double VisitHorizon(const std::string& profile);

// The runs of one profile, summed up; `runs` must all be of `profile`.
ProfileSummary Summarize(const std::string& profile, const std::vector<RunRecord>& runs);

}  // namespace Tycoon::Lab
