/*
 * Feeds SoundMixer short clips of known sample values and reads back the mix, so volume, muting,
 * looping and clipping show up as exact numbers. AddClip stores a clip under a name, Play starts a
 * voice of it on a channel, and Mix writes interleaved left and right samples and moves the voices
 * on. Time passes only inside Mix, so the tests count frames to know where a clip stands.
 */
#include "platform/sdl/sound_mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <thread>
#include <vector>

namespace {

using Engine::SoundChannel;
using Engine::SoundMixer;

// The number of samples of `frames` stereo frames, or the index of a frame's left sample.
constexpr std::size_t Stereo(std::size_t frames) {
    return 2 * frames;
}

float Peak(const std::vector<float>& buffer) {
    float peak = 0;
    for (float s : buffer) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

TEST(SoundMixer, HelloPlaysANamedClipAtItsVolumeThenFallsSilent) {
    SoundMixer mixer(1000);
    mixer.AddClip("beep", {std::vector<float>(10, 0.8f)});
    EXPECT_TRUE(mixer.Play("beep", 0.5f, SoundChannel::Effects));
    EXPECT_FALSE(mixer.Play("nothing", 1.0f, SoundChannel::Effects));

    std::vector<float> out(Stereo(16));
    mixer.Mix(out.data(), 16);
    // The one-channel clip goes to both sides: 0.8 * 0.5 = 0.4 for frames 0 to 9, silence from
    // frame 10 on.
    EXPECT_FLOAT_EQ(out[0], 0.4f);
    EXPECT_FLOAT_EQ(out[1], 0.4f);
    EXPECT_FLOAT_EQ(out[Stereo(9)], 0.4f);
    EXPECT_FLOAT_EQ(out[Stereo(10)], 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(SoundMixer, MutedEffectsDoNotStartAndMutedMusicKeepsItsPlace) {
    SoundMixer mixer(1000);
    mixer.AddClip("click", {std::vector<float>(4, 1.0f)});
    mixer.AddClip("song", {{0.1f, 0.2f, 0.3f}});
    mixer.SetMuted(SoundChannel::Effects, true);
    mixer.Play("click", 1.0f, SoundChannel::Effects);
    mixer.Play("song", 1.0f, SoundChannel::Music);
    mixer.SetMuted(SoundChannel::Music, true);

    std::vector<float> out(Stereo(2));
    mixer.Mix(out.data(), 2);
    EXPECT_EQ(Peak(out), 0.0f);
    mixer.SetMuted(SoundChannel::Music, false);
    // The muted mix used up 0.1 and 0.2, so this one starts at 0.3 and wraps round to 0.1 in its
    // second frame, whose left sample is out[2].
    mixer.Mix(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.3f);  // the song went on while muted, and loops
    EXPECT_FLOAT_EQ(out[2], 0.1f);
}

TEST(SoundMixer, OverlappingSoundsAreClippedToFullScale) {
    SoundMixer mixer(1000);
    mixer.AddClip("loud", {std::vector<float>(4, 0.9f)});
    mixer.Play("loud", 1.0f, SoundChannel::Effects);
    mixer.Play("loud", 1.0f, SoundChannel::Effects);
    std::vector<float> out(Stereo(4));
    mixer.Mix(out.data(), 4);
    // 0.9 + 0.9 = 1.8 is held at 1.
    EXPECT_FLOAT_EQ(Peak(out), 1.0f);
}

TEST(SoundMixer, ABurstOfOneSoundKeepsOnlyItsNewestCopies) {
    SoundMixer mixer(1000);
    mixer.AddClip("tap", {{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}});
    mixer.AddClip("coin", {std::vector<float>(6, 0.05f)});
    mixer.Play("tap", 1.0f, SoundChannel::Effects);
    mixer.Play("coin", 1.0f, SoundChannel::Effects);
    std::vector<float> out(Stereo(2));
    mixer.Mix(out.data(), 2);  // the first tap is two samples in
    for (int i = 0; i < SoundMixer::kMaxVoicesPerClip; ++i) {
        mixer.Play("tap", 1.0f, SoundChannel::Effects);
    }
    // The limit is per clip, so the coin is the one voice above it.
    EXPECT_EQ(mixer.ActiveVoices(), SoundMixer::kMaxVoicesPerClip + 1);
    // An old tap kept in place of a new one would add its third sample, 0.3, instead of 0.1. The
    // sum must stay below full scale to show this: a limit of ten voices would already reach 1.05
    // and be clipped.
    mixer.Mix(out.data(), 1);
    // The newest taps from their start and the other sound: the oldest tap was ended.
    EXPECT_FLOAT_EQ(out[0], SoundMixer::kMaxVoicesPerClip * 0.1f + 0.05f);
}

TEST(SoundMixer, TheButtonClickIsShortAudibleAndDecays) {
    const auto click = Engine::MakeButtonClick(48000);
    EXPECT_EQ(click.samples.size(), 48000u * 70 / 1000);
    const auto quarter = click.samples.size() / 4;
    float head = 0, tail = 0;
    for (size_t i = 0; i < quarter; ++i) {
        head = std::max(head, std::fabs(click.samples[i]));
        // Walks back from the last sample, so head and tail each cover 840 of the 3360.
        tail = std::max(tail, std::fabs(click.samples[click.samples.size() - 1 - i]));
    }
    EXPECT_GT(head, 0.2f);
    EXPECT_LT(tail, head * 0.1f);
    EXPECT_LE(head, 1.0f);
}

// The frame thread plays while the audio thread mixes.
TEST(SoundMixer, PlayAndMixFromTwoThreads) {
    SoundMixer mixer(1000);
    mixer.AddClip("tick", {std::vector<float>(8, 0.1f)});
    std::thread audio([&] {
        std::vector<float> out(Stereo(32));
        for (int i = 0; i < 500; ++i) {
            mixer.Mix(out.data(), 32);
        }
    });
    for (int i = 0; i < 500; ++i) {
        mixer.Play("tick", 0.5f, SoundChannel::Effects);
    }
    audio.join();
    std::vector<float> out(Stereo(32));
    // The audio thread may finish before the last Play; these 32 frames outlast the 8-sample clip
    // and let any leftover voice end.
    mixer.Mix(out.data(), 32);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

}  // namespace
