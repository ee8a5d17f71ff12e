#include <gtest/gtest.h>

#include "platform/services/headless_analytics.hpp"
#include "platform/services/headless_haptics.hpp"
#include "platform/services/headless_sound_player.hpp"
#include "platform/services/preference_store.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using Engine::HapticPulse;
using Engine::HeadlessHaptics;
using Engine::HeadlessSoundPlayer;
using Engine::PreferenceStore;
using Engine::Testing::TempFolder;

// Hello: the headless player records what was asked of it, and whether it was heard.
TEST(SoundPlayer, HelloRecordsPlaysAndMuting) {
    HeadlessSoundPlayer sound;
    sound.Play("button", 0.5f);
    sound.SetEffectsMuted(true);
    sound.SetMusicMuted(true);
    // Played after muting: the call is still recorded, but marked as not audible.
    sound.Play("coin", 1.0f);

    ASSERT_EQ(sound.Plays().size(), 2u);
    EXPECT_EQ(sound.Plays()[0].name, "button");
    EXPECT_FLOAT_EQ(sound.Plays()[0].volume, 0.5f);
    EXPECT_TRUE(sound.Plays()[0].audible);
    EXPECT_FALSE(sound.Plays()[1].audible);
    EXPECT_TRUE(sound.MusicMuted());
}

TEST(SoundPlayer, KeepsItsMuteStateAcrossRuns) {
    TempFolder dir;
    // Declared outside the inner block because both players are given a pointer to it and it has
    // to outlive them.
    PreferenceStore prefs(dir / PreferenceStore::kFileName);
    {
        HeadlessSoundPlayer firstRun(&prefs);
        EXPECT_FALSE(firstRun.MusicMuted());
        firstRun.SetMusicMuted(true);
    }
    HeadlessSoundPlayer nextRun(&prefs);
    EXPECT_TRUE(nextRun.MusicMuted());
    // Only music was muted, so this shows that the two switches are saved separately.
    EXPECT_FALSE(nextRun.EffectsMuted());
}

TEST(Haptics, PulsesOnlyWhileSwitchedOn) {
    HeadlessHaptics haptics;
    haptics.Selection();
    haptics.SetEnabled(false);
    // A pulse asked for while haptics are off is dropped, not held back: it does not appear once
    // they are on again.
    haptics.Medium();
    haptics.SetEnabled(true);
    haptics.Success();
    EXPECT_EQ(haptics.Pulses(), (std::vector{HapticPulse::Selection, HapticPulse::Success}));
}

TEST(Analytics, CountsGameStarted) {
    Engine::HeadlessAnalytics analytics;
    analytics.GameStarted();
    EXPECT_EQ(analytics.GameStartedCount(), 1);
}

}  // namespace
