#pragma once

#include <string>
#include <vector>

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
};

// The runs of one profile, summed up; `runs` must all be of `profile`.
ProfileSummary Summarize(const std::string& profile, const std::vector<RunRecord>& runs);

}  // namespace Tycoon::Lab
