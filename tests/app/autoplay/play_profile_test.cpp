/*
 * Checks when a scripted player is at the game and what it does there. The first tests call the
 * schedule functions directly, with a profile, a seed and a time in seconds, and need no scene.
 * The fixtures below play the hub game instead: a derived fixture sets the profile, the scene runs
 * past the opening visit, through the gap and over the second visit, and the counters are compared
 * at each stop. Both halves rest on VisitStart(), so the scene tests must ask it with the scene's
 * own seed.
 */
#include "app/autoplay/play_profile.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "tests/app/autoplay/autoplay_hub_test.hpp"

namespace Tycoon::Testing {
namespace {

using AutoPlay::PlayProfile;

TEST(PlayProfileTest, EachProfileIsAtTheGameOnItsOwnSchedule) {
    struct Case {
        PlayProfile profile;
        double period;
    };
    for (const Case c : {Case{PlayProfile::Casual, 600.0}, Case{PlayProfile::Idle, 3600.0}}) {
        const auto name = AutoPlay::PlayProfileName(c.profile);
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            // The opening visit begins at 0 for each seed tried; the later ones are shifted by the
            // seed.
            EXPECT_TRUE(AutoPlay::Playing(c.profile, seed, 0.0)) << name;
            EXPECT_TRUE(AutoPlay::Playing(c.profile, seed, 59.9)) << name;
            EXPECT_FALSE(AutoPlay::Playing(c.profile, seed, 60.0)) << name;
            for (const std::int64_t visit : {1, 2, 7, 40}) {
                const double start = AutoPlay::VisitStart(c.profile, seed, visit);
                // A visit may stray by a sixth of the period: 100 s for Casual, so visit 2 begins
                // between 1100 and 1300 s, and 600 s for Idle.
                EXPECT_NEAR(start, visit * c.period, c.period / 6.0) << name << " visit " << visit;
                EXPECT_FALSE(AutoPlay::Playing(c.profile, seed, start - 0.1)) << name;
                EXPECT_TRUE(AutoPlay::Playing(c.profile, seed, start)) << name;
                EXPECT_TRUE(AutoPlay::Playing(c.profile, seed, start + 59.9)) << name;
                // A visit is half-open: its first instant counts as playing, the instant 60 s
                // later does not.
                EXPECT_FALSE(AutoPlay::Playing(c.profile, seed, start + 60.0)) << name;
            }
        }
    }
    EXPECT_TRUE(AutoPlay::Playing(PlayProfile::Active, 3, 0.0));
    EXPECT_TRUE(AutoPlay::Playing(PlayProfile::Active, 3, 5000.0));
    EXPECT_TRUE(AutoPlay::Boosts(PlayProfile::Active));
    EXPECT_TRUE(AutoPlay::Boosts(PlayProfile::Casual));
    EXPECT_FALSE(AutoPlay::Boosts(PlayProfile::Idle));
}

TEST(PlayProfileTest, SeedsSpreadTheVisitsAndEachSeedRepeatsItsOwn) {
    std::set<long> minutes;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        const double start = AutoPlay::VisitStart(PlayProfile::Idle, seed, 5);
        minutes.insert(std::lround(start / 60.0));
        // Exact equality is meant: the start is computed from its arguments, with no state carried
        // between calls.
        EXPECT_EQ(AutoPlay::VisitStart(PlayProfile::Idle, seed, 5), start);
    }
    // Starts are compared in whole minutes, and eight seeds may share a minute twice at most.
    EXPECT_GE(minutes.size(), 6u);
}

TEST(PlayProfileTest, NamesReadBackAndOthersAreRefused) {
    for (const PlayProfile profile :
         {PlayProfile::Active, PlayProfile::Casual, PlayProfile::Idle}) {
        EXPECT_EQ(AutoPlay::ParsePlayProfile(AutoPlay::PlayProfileName(profile)), profile);
    }
    EXPECT_FALSE(AutoPlay::ParsePlayProfile("busy"));
    EXPECT_FALSE(AutoPlay::ParsePlayProfile(""));
}

// A player who comes and goes; NextVisit() is when its second visit begins.
class VisitingPlayerTest : public AutoPlayHubTest {
protected:
    // Visits are numbered from 0, so index 1 is the second one.
    double NextVisit() { return AutoPlay::VisitStart(profile, scene.Random().CurrentSeed(), 1); }
};

class CasualPlayerTest : public VisitingPlayerTest {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp() and the test body.
    CasualPlayerTest() { profile = PlayProfile::Casual; }
};

TEST_F(CasualPlayerTest, PlaysAMinuteAboutEveryTenAndLeavesTheGameAloneBetween) {
    scene.Start();
    // A second past the visit, so that what it did at its very end is counted.
    scene.RunFor(61.0);
    const AutoPlay::AutoPlayStats visit = Stats();
    EXPECT_TRUE(Hub().GameStart);
    EXPECT_GE(visit.freeCoins, 1);
    EXPECT_GT(visit.boostTaps, 0);

    const double next = NextVisit();
    // 61 s have been played, so this stops one second short of the visit: for a start at 600 s it
    // runs 538 s, to 599 s.
    scene.RunFor(next - 61.0 - 1.0);
    EXPECT_EQ(Stats().freeCoins, visit.freeCoins);
    EXPECT_EQ(Stats().boostTaps, visit.boostTaps);
    EXPECT_EQ(Stats().levelUps + Stats().openings, visit.levelUps + visit.openings);

    // From one second before the visit to one second after its 60 s.
    scene.RunFor(62.0);
    EXPECT_GT(Stats().freeCoins, visit.freeCoins);
    EXPECT_GT(Stats().boostTaps, visit.boostTaps);
}

class IdlePlayerTest : public VisitingPlayerTest {
protected:
    IdlePlayerTest() { profile = PlayProfile::Idle; }
};

TEST_F(IdlePlayerTest, ChecksInAboutOnceAnHourBuysAndNeverBoosts) {
    // Plenty of coins, so that a purchase within the first minute does not depend on what the cars
    // earn.
    Record().Coin.SetValue(1'000'000);
    scene.Start();
    scene.RunFor(61.0);
    const AutoPlay::AutoPlayStats visit = Stats();
    EXPECT_GE(visit.freeCoins, 1);
    EXPECT_GE(visit.levelUps + visit.openings, 1);

    const double next = NextVisit();
    scene.RunFor(next - 61.0 - 1.0);
    EXPECT_EQ(Stats().freeCoins, visit.freeCoins);
    EXPECT_EQ(Stats().levelUps + Stats().openings, visit.levelUps + visit.openings);

    scene.RunFor(62.0);
    EXPECT_GT(Stats().freeCoins, visit.freeCoins);
    EXPECT_EQ(Stats().boostTaps, 0);
    EXPECT_EQ(Hub().BoostValue, 0);
}

}  // namespace
}  // namespace Tycoon::Testing
