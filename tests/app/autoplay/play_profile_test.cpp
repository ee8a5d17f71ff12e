/*
 * Checks when each play profile is at the game, first as a plain function of the elapsed seconds,
 * then by letting the scripted player live through whole visits and pauses. The scene tests copy
 * the counters after a visit, run to just before the next one to see them unchanged, then run
 * through that visit to see them grow.
 */
#include "app/autoplay/play_profile.hpp"

#include <gtest/gtest.h>

#include "tests/app/autoplay/autoplay_hub_test.hpp"

namespace Tycoon::Testing {
namespace {

using AutoPlay::PlayProfile;

TEST(PlayProfileTest, EachProfileIsAtTheGameOnItsOwnSchedule) {
    struct Case {
        PlayProfile profile;
        double seconds;
        bool playing;
    };
    // A visit includes its first moment and excludes its end: Casual still plays at 59.9 s but not
    // at 60.0. The pattern repeats, so 7230 s is 30 s into the visit that starts at 12 * 600.
    const Case cases[] = {
        {PlayProfile::Active, 0.0, true},   {PlayProfile::Active, 5000.0, true},
        {PlayProfile::Casual, 0.0, true},   {PlayProfile::Casual, 59.9, true},
        {PlayProfile::Casual, 60.0, false}, {PlayProfile::Casual, 599.9, false},
        {PlayProfile::Casual, 600.0, true}, {PlayProfile::Casual, 7230.0, true},
        {PlayProfile::Idle, 30.0, true},    {PlayProfile::Idle, 60.0, false},
        {PlayProfile::Idle, 600.0, false},  {PlayProfile::Idle, 3600.0, true},
        {PlayProfile::Idle, 3661.0, false}, {PlayProfile::Idle, 11 * 3600.0 + 59, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoPlay::Playing(c.profile, c.seconds), c.playing)
            << AutoPlay::PlayProfileName(c.profile) << " at " << c.seconds << " s";
    }
    EXPECT_TRUE(AutoPlay::Boosts(PlayProfile::Active));
    EXPECT_TRUE(AutoPlay::Boosts(PlayProfile::Casual));
    EXPECT_FALSE(AutoPlay::Boosts(PlayProfile::Idle));
}

TEST(PlayProfileTest, NamesReadBackAndOthersAreRefused) {
    for (const PlayProfile profile :
         {PlayProfile::Active, PlayProfile::Casual, PlayProfile::Idle}) {
        EXPECT_EQ(AutoPlay::ParsePlayProfile(AutoPlay::PlayProfileName(profile)), profile);
    }
    EXPECT_FALSE(AutoPlay::ParsePlayProfile("busy"));
    EXPECT_FALSE(AutoPlay::ParsePlayProfile(""));
}

class CasualPlayerTest : public AutoPlayHubTest {
protected:
    CasualPlayerTest() { profile = PlayProfile::Casual; }
};

TEST_F(CasualPlayerTest, PlaysTheFirstMinuteOfTenAndLeavesTheGameAloneBetween) {
    scene.Start();
    // A second past the visit, so that what it did at its very end is counted.
    scene.RunFor(61.0);
    // Stats() refers to the live counters, so a copy is needed to hold the values of this visit.
    const AutoPlay::AutoPlayStats visit = Stats();
    EXPECT_TRUE(Hub().GameStart);
    EXPECT_GE(visit.freeCoins, 1);
    EXPECT_GT(visit.boostTaps, 0);

    // 61 + 538 = 599 s, one second before the next visit at 600; the run after it ends at 660.
    scene.RunFor(538.0);
    EXPECT_EQ(Stats().freeCoins, visit.freeCoins);
    EXPECT_EQ(Stats().boostTaps, visit.boostTaps);
    EXPECT_EQ(Stats().levelUps + Stats().openings, visit.levelUps + visit.openings);

    scene.RunFor(61.0);
    EXPECT_GT(Stats().freeCoins, visit.freeCoins);
    EXPECT_GT(Stats().boostTaps, visit.boostTaps);
}

class IdlePlayerTest : public AutoPlayHubTest {
protected:
    IdlePlayerTest() { profile = PlayProfile::Idle; }
};

TEST_F(IdlePlayerTest, ChecksInOnceAnHourBuysAndNeverBoosts) {
    scene.Start();
    scene.RunFor(61.0);
    const AutoPlay::AutoPlayStats visit = Stats();
    EXPECT_GE(visit.freeCoins, 1);
    EXPECT_GE(visit.levelUps + visit.openings, 1);

    // 61 + 3538 = 3599 s, one second before the hourly visit begins.
    scene.RunFor(3538.0);
    EXPECT_EQ(Stats().freeCoins, visit.freeCoins);
    EXPECT_EQ(Stats().levelUps + Stats().openings, visit.levelUps + visit.openings);

    scene.RunFor(61.0);
    EXPECT_GT(Stats().freeCoins, visit.freeCoins);
    EXPECT_EQ(Stats().boostTaps, 0);
    EXPECT_EQ(Hub().BoostValue, 0);
}

}  // namespace
}  // namespace Tycoon::Testing
