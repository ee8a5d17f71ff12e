/*
 * Turns a play profile, a seed and a game time into a yes or no on whether the scripted player is
 * at the game. A profile with a schedule gets visits at multiples of its period, each shifted by a
 * hash of seed and visit number; a profile without one plays all the time. Nothing is stored
 * between calls, so the same arguments give the same answer in whatever order they are asked.
 */
#include "app/autoplay/play_profile.hpp"

#include <cstdint>

namespace Tycoon::AutoPlay {

namespace {

struct Schedule {
    double period;  // seconds from one visit to the next, on average
    double visit;   // seconds of each visit
};

constexpr Schedule kCasual{600.0, 60.0};
constexpr Schedule kIdle{3600.0, 60.0};

std::optional<Schedule> ScheduleOf(PlayProfile profile) {
    switch (profile) {
        case PlayProfile::Casual:
            return kCasual;
        case PlayProfile::Idle:
            return kIdle;
        case PlayProfile::Active:
            break;
    }
    return std::nullopt;
}

// A number in [0, 1) that depends only on `seed` and `visit` (splitmix64).
double Uniform(std::uint32_t seed, std::int64_t visit) {
    // The seed fills the upper 32 bits and the visit number the lower ones, so for visits below
    // 2^32 different pairs give different inputs to the mixing.
    std::uint64_t x = (std::uint64_t{seed} << 32) ^ static_cast<std::uint64_t>(visit);
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    x ^= x >> 31;
    // Keeps the top 53 bits, which a double holds exactly, so the result cannot round up to 1.
    return static_cast<double>(x >> 11) * 0x1.0p-53;
}

double StartOf(const Schedule& schedule, std::uint32_t seed, std::int64_t visit) {
    if (visit <= 0) {
        return 0.0;
    }
    // For casual the shift is at most 100 s: visit 1 starts from 500 s up to just under 700 s.
    const double jitter = schedule.period / 6.0;
    return static_cast<double>(visit) * schedule.period +
           jitter * (2.0 * Uniform(seed, visit) - 1.0);
}

}  // namespace

double VisitStart(PlayProfile profile, std::uint32_t seed, std::int64_t visit) {
    const auto schedule = ScheduleOf(profile);
    return schedule ? StartOf(*schedule, seed, visit) : 0.0;
}

bool Playing(PlayProfile profile, std::uint32_t seed, double gameSeconds) {
    const auto schedule = ScheduleOf(profile);
    if (!schedule) {
        return true;
    }
    if (gameSeconds < 0.0) {
        return false;
    }
    // Visits keep their order and never overlap, so only the nearest ones can hold it.
    const auto nearest = static_cast<std::int64_t>(gameSeconds / schedule->period);
    // The next visit is tried too because it may start early: at 1150 s casual has nearest = 1,
    // yet visit 2 can start from 1100 s. StartOf gives 0 for negative numbers, so the loop has to
    // skip them itself.
    for (std::int64_t visit = nearest - 1; visit <= nearest + 1; ++visit) {
        const double start = StartOf(*schedule, seed, visit);
        if (visit >= 0 && gameSeconds >= start && gameSeconds < start + schedule->visit) {
            return true;
        }
    }
    return false;
}

bool Boosts(PlayProfile profile) {
    return profile != PlayProfile::Idle;
}

std::optional<PlayProfile> ParsePlayProfile(std::string_view name) {
    for (const PlayProfile profile :
         {PlayProfile::Active, PlayProfile::Casual, PlayProfile::Idle}) {
        if (name == PlayProfileName(profile)) {
            return profile;
        }
    }
    return std::nullopt;
}

std::string_view PlayProfileName(PlayProfile profile) {
    switch (profile) {
        case PlayProfile::Casual:
            return "casual";
        case PlayProfile::Idle:
            return "idle";
        case PlayProfile::Active:
            break;
    }
    return "active";
}

}  // namespace Tycoon::AutoPlay
