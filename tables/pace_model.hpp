#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace TBL::DriveUnit {

// What the pace estimate assumes about the road and the player.
struct PaceAssumptions {
    // Seconds a car needs to drive into and out of a station, on top of its processing time.
    double stationOverheadSeconds = 2.0;
    // The spawn area lets a new car onto the road at most this often.
    double secondsPerCar = 3.0;
    // The player takes the free coins (300, then 75 more each time) whenever the
    // 60-second cooldown allows.
    bool takesFreeCoins = true;
    // The estimate gives up after this much play.
    int32_t maxSeconds = 10 * 3600;
};

struct PaceEstimate {
    // The second of play at which each station opened; stations 1, 4 and 7 are open
    // from the start (0); none for a station still closed when the estimate gave up.
    std::array<std::optional<int32_t>, 9> openedAt;
    // Coins per second from the cars when the last station opened (or at the end).
    double coinsPerSecond = 0;
    int32_t freeCoinsTaken = 0;
};

// Estimates, from the loaded Type1..Type3 and Upgrade tables, how fast an active player
// opens the nine stations. The model: every car is served by one station of each office
// in turn and pays the three office types' coins at unlock level 0 plus the exit's; an
// office serves as many cars per second as its open stations together (1 / (processing
// time + overhead) each), and the road as many as its slowest office or the spawn area
// allow. Each second the player buys, as soon as the coins suffice, the opening or
// level-ups (up to the next shorter processing time) that add the most coins per second
// for their price. Boost, bonus boxes and delivery boxes are left out, so the estimate
// errs on the slow side.
PaceEstimate EstimatePace(const PaceAssumptions& assumptions = {});

}  // namespace TBL::DriveUnit
