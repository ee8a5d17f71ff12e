/*
 * Decides from the game time alone whether a scripted player is present, and turns profiles into
 * names and back. Casual and Idle follow a Schedule through Visiting, while Active needs none.
 */
#include "app/autoplay/play_profile.hpp"

#include <cmath>

namespace Tycoon::AutoPlay {

namespace {

struct Schedule {
    double period;  // seconds from one visit to the next
    double visit;   // seconds of each visit
};

constexpr Schedule kCasual{600.0, 60.0};
constexpr Schedule kIdle{3600.0, 60.0};

bool Visiting(const Schedule& schedule, double gameSeconds) {
    // The remainder is the time since the latest visit began. For kCasual, 630 s leaves 30, which
    // is within the visit, while 660 s leaves 60, which is just past it.
    return gameSeconds >= 0.0 && std::fmod(gameSeconds, schedule.period) < schedule.visit;
}

}  // namespace

bool Playing(PlayProfile profile, double gameSeconds) {
    switch (profile) {
        case PlayProfile::Casual:
            return Visiting(kCasual, gameSeconds);
        case PlayProfile::Idle:
            return Visiting(kIdle, gameSeconds);
        case PlayProfile::Active:
            break;
    }
    return true;
}

bool Boosts(PlayProfile profile) {
    return profile != PlayProfile::Idle;
}

std::optional<PlayProfile> ParsePlayProfile(std::string_view name) {
    // A new profile must join this list as well, or its name will not parse. The match is exact,
    // including case.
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
